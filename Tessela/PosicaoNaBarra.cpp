/*
 * Seeds a status item's stored place one time: the flag under marca is set last, and later calls
 * return before touching the place.
 */
#include "Tessela/PosicaoNaBarra.h"

namespace tessela::PosicaoNaBarra {

std::string chave(std::string_view autosaveName) {
    return "NSStatusItem Preferred Position " + std::string(autosaveName);
}

void preparar(std::string_view item, std::string_view marca, plataforma::KeyValueStore& defaults) {
    if (defaults.boolForKey(marca)) return;
    defaults.setDouble(chave(item), pertoDoRelogio);
    defaults.setBool(marca, true);
}

}  // namespace tessela::PosicaoNaBarra
