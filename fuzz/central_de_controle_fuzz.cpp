// The Control Center file is the system's, and anything may be in it: the app reads it, reads the
// list in it and is asked to hide an app, and never writes over a file whose list it could not read.

#include <cstddef>
#include <cstdint>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Velarim/CentralDeControle.h"

namespace {

// One machine for the whole run, with the app's process up and the file granted to it.
struct Maquina {
    Maquina() {
        mac.launch(nullptr);
        mac.securityScopedBookmarks().chosen(plataforma::simulada::controlCenterFilePath());
    }
    static plataforma::simulada::SimulatedMacOptions opcoes() {
        plataforma::simulada::SimulatedMacOptions o;
        o.systemVersion = {27, 0, 0};
        return o;
    }
    plataforma::simulada::SimulatedMac mac{opcoes()};
    plataforma::PlatformScope escopo{mac.platform()};
};

plataforma::simulada::SimulatedMac& maquina() {
    static Maquina m;
    return m.mac;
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
