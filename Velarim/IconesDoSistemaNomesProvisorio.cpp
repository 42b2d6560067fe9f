// Stand-ins for the icons' display names and symbols until their own file lands; the list collapse
// needs only that they link.

#include "Velarim/IconesDoSistema.h"

namespace velarim::IconesDoSistema {

std::string nome(const std::string& nome) { return nome; }

std::shared_ptr<plataforma::Image> icone(const std::string& nome) {
    return plataforma::Image::systemSymbol("questionmark", nome);
}

}  // namespace velarim::IconesDoSistema
