// The Control Center file is the system's, and anything may be in it: the app reads it, reads the
// list in it and is asked to hide an app, and never writes over a file whose list it could not read.

#include <cstddef>
#include <cstdint>

#include "Plataforma/Simulada/ControlCenterList.h"
#include "Plataforma/Simulada/SimulatedMac.h"
#include "Velarim/CentralDeControle.h"

namespace {

plataforma::simulada::SimulatedMac& maquina() {
    static auto* mac = [] {
        plataforma::simulada::SimulatedMacOptions opcoes;
        opcoes.systemVersion = {27, 0, 0};
        auto* m = new plataforma::simulada::SimulatedMac(opcoes);
        new plataforma::PlatformScope(*m);
        m->launch(nullptr);
        m->securityScopedBookmarks().chosen(plataforma::simulada::controlCenterFilePath());
        return m;
    }();
    return *mac;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    auto& mac = maquina();
    const auto arquivo = plataforma::simulada::controlCenterFilePath();
    const plataforma::Data conteudo(bytes, bytes + size);
    mac.fileSystem().writeFile(arquivo, conteudo);
    mac.preferences().forgetFiles();
    namespace central = velarim::CentralDeControle;
    (void)central::lerArquivo();
    central::anotarNoDiario();
    const bool legivel = central::lerLista().has_value();
    (void)central::permitir({{"com.exemplo.nuvem", false}, {"com.exemplo.clima", true}});
    if (!legivel && mac.fileSystem().contentsAt(arquivo) != conteudo) __builtin_trap();
    mac.log().clear();
    return 0;
}
