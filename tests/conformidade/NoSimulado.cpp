// The bench on the simulated Mac: a machine with the app's process started and nothing of the app
// in it, so the suite alone drives the platform. This is the one file of the suite that knows the
// simulation.

#include <memory>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "tests/conformidade/Bancada.h"

namespace conformidade {

namespace {
std::unique_ptr<plataforma::simulada::SimulatedMac> mac;
std::unique_ptr<plataforma::PlatformScope> escopo;
}  // namespace

void montarBancada() {
    mac = std::make_unique<plataforma::simulada::SimulatedMac>();
    escopo = std::make_unique<plataforma::PlatformScope>(mac->platform());
    // Granted, as the person running the suite on a Mac grants it to the terminal.
    mac->privacyGrants().setAccessibilityTrusted(true);
    mac->launch(nullptr);
}

void desmontarBancada() {
    escopo.reset();
    mac.reset();
}

void manterOProximoMenuAberto(double segundos) {
    // In short waits, so that the case's cancelTracking closes the menu within one of them, as
    // on a Mac, where nothing holds it open.
    auto& sessao = mac->menuTracking().scriptNextMenu();
    for (double passado = 0; passado < segundos; passado += 0.05) sessao.wait(0.05);
}

void responderAoProximoAlerta(long resposta, double segundosLendo) {
    mac->answerNextAlert(resposta, segundosLendo);
}

}  // namespace conformidade
