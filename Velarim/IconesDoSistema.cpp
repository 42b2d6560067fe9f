#include "Velarim/IconesDoSistema.h"

#include "Plataforma/Platform.h"

namespace velarim::IconesDoSistema {

std::map<std::string, long> escondidos() {
    std::map<std::string, long> lista;
    auto guardado = plataforma::standardUserDefaults().dictionaryForKey("sistemaEscondido");
    if (!guardado) return lista;
    for (const auto& [nome, valor] : *guardado) {
        // An entry of another kind was not written by this app; it cannot be restored.
        if (auto anterior = valor.integer()) lista.emplace(nome, static_cast<long>(*anterior));
    }
    return lista;
}

}  // namespace velarim::IconesDoSistema
