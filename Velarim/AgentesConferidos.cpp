#include "Velarim/AgentesConferidos.h"

#include <csignal>

#include "Plataforma/Platform.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"

namespace velarim::AgentesConferidos {

namespace {

// The owners of the system's icons that Control Center's agent shows or leaves out.
const std::vector<std::string> donosDosIcones = {"com.apple.controlcenter", "com.apple.Spotlight",
                                                 "com.apple.TextInputMenuAgent"};

Escrita escritaPara(const char* agente, const std::vector<std::string>& ids, bool tira) {
    Escrita escrita{agente, processosDe(ids), 0, tira, plataforma::now()};
    escrita.antes = aVista(escrita.processos);
    return escrita;
}

}  // namespace

std::set<int> processosDe(const std::vector<std::string>& ids) {
    std::set<int> processos;
    for (const auto& id : ids)
        for (const auto& app : plataforma::sharedWorkspace().runningApplicationsWithBundleIdentifier(id))
            processos.insert(app->processIdentifier());
    return processos;
}

long aVista(const std::set<int>& processos) {
    auto janelas = plataforma::windowList().copyWindowInfo(true);
    if (!janelas || processos.empty()) return 0;
    const long camada = plataforma::windowList().statusWindowLevel();
    long n = 0;
    for (const auto& janela : *janelas) {
        const auto* nivel = janela.find("kCGWindowLayer");
        const auto* dono = janela.find("kCGWindowOwnerPID");
        if (!nivel || !dono || nivel->integer() != camada || !dono->integer()) continue;
        if (processos.contains(static_cast<int>(*dono->integer()))) ++n;
    }
    return n;
}

Escrita daLista(const std::vector<std::string>& ids, bool tira) {
    return escritaPara("MenuBarAgent", ids, tira);
}

Escrita dosIcones(bool tira) { return escritaPara("ControlCenter", donosDosIcones, tira); }

bool naoAplicada(const Escrita& escrita) {
    if (escrita.processos.empty()) return false;
    const long agora = aVista(escrita.processos);
    return escrita.tira ? escrita.antes > 0 && agora >= escrita.antes : agora <= escrita.antes;
}

bool conferir(const Escrita& escrita) {
    auto processos = CentralDeControle::processosDoUsuario({escrita.agente});
    auto agente = processos.find(escrita.agente);
    // Ended meanwhile, or started since the write: it reads the write as it starts.
    if (agente == processos.end() || !(agente->second.inicio < escrita.quando)) return false;
    if (!naoAplicada(escrita)) return false;
    diario().log("a barra não mudou depois da escrita: reiniciando %{public}s", escrita.agente.c_str());
    CentralDeControle::anotarReconexao();
    plataforma::systemCalls().kill(agente->second.pid, SIGTERM);
    return true;
}

}  // namespace velarim::AgentesConferidos
