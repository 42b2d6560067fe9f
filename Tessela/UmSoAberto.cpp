/*
 * Ends other running copies of this app, found by bundle identifier, so that the calling one
 * remains. They are first asked to quit, then given a shared time limit, and whatever is left is
 * forced to end.
 */
#include "Tessela/UmSoAberto.h"

#include <algorithm>

#include "Plataforma/Platform.h"
#include "Tessela/Ambiente.h"

namespace tessela::UmSoAberto {

using namespace plataforma;

namespace {
// Seconds: the whole wait for all copies together, and the length of one turn of it, so about 30
// turns at most.
constexpr double espera = 3;
constexpr double fatia = 0.1;
}  // namespace

// Leaves out the caller's own process: with eu 20 and abertos 10, 20, 30 the result is 10, 30.
std::vector<int> paraFechar(int eu, const std::vector<int>& abertos) {
    std::vector<int> outros;
    std::copy_if(abertos.begin(), abertos.end(), std::back_inserter(outros),
                 [eu](int pid) { return pid != eu; });
    return outros;
}

void fecharCopiasAntigas() {
    if (extensaoDoCaminho(mainBundle().bundlePath()) != "app") return;
    const auto identificador = mainBundle().bundleIdentifier();
    if (identificador.empty()) return;
    const auto ambiente = processInfo().environment();
    if (algumNomeContem(ambiente, "AUTOTEST") || algumNomeContem(ambiente, "PROVA")) return;

    auto abertos = sharedWorkspace().runningApplicationsWithBundleIdentifier(identificador);
    std::vector<int> pids;
    for (const auto& aberto : abertos) pids.push_back(aberto->processIdentifier());
    const auto outros = paraFechar(processInfo().processIdentifier(), pids);
    std::vector<std::shared_ptr<RunningApplication>> copias;
    for (auto& aberto : abertos)
        if (std::find(outros.begin(), outros.end(), aberto->processIdentifier()) != outros.end())
            copias.push_back(aberto);
    if (copias.empty()) return;

    for (auto& copia : copias) copia->terminate();
    // Measured on the uptime, which the person's setting of the date cannot move.
    const double prazo = processInfo().systemUptime() + espera;
    // Checked before each short run of the main loop, so the wait ends early once all copies have
    // gone, and the loop keeps handling events meanwhile.
    auto algumaAberta = [&] {
        return std::any_of(copias.begin(), copias.end(),
                           [](const auto& copia) { return !copia->isTerminated(); });
    };
    while (algumaAberta() && processInfo().systemUptime() < prazo) mainRunLoop().runFor(fatia);
    for (auto& copia : copias)
        if (!copia->isTerminated()) copia->forceTerminate();
}

}  // namespace tessela::UmSoAberto
