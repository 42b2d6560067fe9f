/*
 * Holds one reset function per living value, keyed by the owner's address.
 */
#include "Plataforma/ProcessWide.h"

#include <map>

namespace plataforma {

namespace {
// Built on first use, so values constructed during static initialisation can register whatever the
// order of the source files.
std::map<void*, std::function<void()>>& registro() {
    static std::map<void*, std::function<void()>> valores;
    return valores;
}
}  // namespace

namespace detalhe {
void registrarValorDoProcesso(void* dono, std::function<void()> reiniciar) {
    registro()[dono] = std::move(reiniciar);
}
void esquecerValorDoProcesso(void* dono) { registro().erase(dono); }
}  // namespace detalhe

void resetProcessWideValues() {
    for (auto& [dono, reiniciar] : registro()) reiniciar();
}

}  // namespace plataforma
