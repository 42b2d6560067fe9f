#include "VelarimCore/AjusteDoSistema.h"

namespace velarim::Barra {

bool estaNaBarra(std::int64_t valor) { return (valor & naBarraDeMenus) != 0; }

std::int64_t valorEscondido(std::int64_t valor) {
    return (valor & ~(naBarraDeMenus | foraDaBarraDeMenus)) | foraDaBarraDeMenus;
}

std::optional<Ajuste> planoParaEsconder(std::optional<std::int64_t> atual) {
    if (!atual) return Ajuste{foraDaBarraDeMenus, semAjuste};
    // -1 has every flag, 2 among them, but remembered it would read as a missing key and be removed.
    if (*atual == semAjuste || !estaNaBarra(*atual)) return std::nullopt;
    return Ajuste{valorEscondido(*atual), *atual};
}

std::optional<std::int64_t> valorParaDevolver(std::int64_t anterior) {
    if (anterior == semAjuste) return std::nullopt;
    return anterior;
}

}  // namespace velarim::Barra
