/*
 * Sorts a copy of the items by left edge, keeps those on the divider's hidden side and turns each
 * recognised one into its icon's fixed name.
 */
#include "VelarimCore/SistemaParaEsconder.h"

#include <algorithm>

#include "VelarimCore/SistemaControlavel.h"

namespace velarim::Barra {

std::vector<std::string> sistemaParaEsconder(const std::vector<ItemDoApp>& itens,
                                             std::optional<plataforma::CGFloat> divisaX) {
    std::vector<std::string> nomes;
    if (!divisaX) return nomes;
    auto ordem = itens;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const auto& a, const auto& b) { return a.inicio < b.inicio; });
    for (const auto& item : ordem) {
        if (!doLadoEscondido(item, *divisaX)) continue;
        auto icone = iconeDoSistema(item.extra, item.app);
        // Items that resolve to the same icon give one name, placed where the leftmost of them
        // stands.
        if (icone && std::find(nomes.begin(), nomes.end(), icone->nome) == nomes.end())
            nomes.push_back(icone->nome);
    }
    return nomes;
}

}  // namespace velarim::Barra
