// The bench on the simulated Mac: a machine with the app's process started and nothing of the app
// in it, so the suite alone drives the platform. This is the one file of the suite that knows the
// simulation.

#include <memory>

#include "Plataforma/Simulada/SimulatedMac.h"
#include "tests/conformidade/Bancada.h"

namespace conformidade {

namespace {
std::unique_ptr<plataforma::simulada::SimulatedMac> mac;
std::unique_ptr<plataforma::PlatformScope> escopo;
}  // namespace

void montarBancada() {
    mac = std::make_unique<plataforma::simulada::SimulatedMac>();
    escopo = std::make_unique<plataforma::PlatformScope>(*mac);
    mac->launch(nullptr);
}

void desmontarBancada() {
    escopo.reset();
    mac.reset();
}

}  // namespace conformidade
