/*
 * Takes two passes over the items: the first notes each app that still has an item on the visible
 * side, the second collects the apps of the hidden side and leaves those out.
 */
#include "VelarimCore/AppsParaEsconder.h"

#include <algorithm>
#include <set>

namespace velarim::Barra {

std::vector<std::string> appsParaEsconder(const std::vector<ItemDoApp>& itens,
                                          std::optional<plataforma::CGFloat> divisaX,
                                          const std::string& meuApp) {
    std::vector<std::string> apps;
    if (!divisaX) return apps;

    std::set<std::string, std::less<>> comItemVisivel;
    for (const auto& item : itens)
        if (item.app && !doLadoEscondido(item, *divisaX)) comItemVisivel.insert(*item.app);

    // The caller's list stays as it is, since a copy is sorted; items with the same left edge keep
    // the order they came in.
    auto ordem = itens;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const auto& a, const auto& b) { return a.inicio < b.inicio; });
    for (const auto& item : ordem) {
        if (!item.app || !doLadoEscondido(item, *divisaX)) continue;
        const auto& app = *item.app;
        if (app == meuApp || app.starts_with("com.apple.") || comItemVisivel.contains(app)) continue;
        if (std::find(apps.begin(), apps.end(), app) == apps.end()) apps.push_back(app);
    }
    return apps;
}

}  // namespace velarim::Barra
