/*
 * Reads the simulated machine to say what a person would see on its menu bar, keeping nothing
 * between calls. Three tests carry the rest: whether an item lies within the screen's edges,
 * whether the legend has a glyph for it (which marks it as the app's own), and whether it overlaps
 * the notch. The arrow's state, the counts of hidden icons and the neighbour queries are built on
 * them, and comoEsta joins the answers into one phrase.
 */
#include "Simulador/NaTela.h"

#include <algorithm>

#include "Plataforma/Views.h"
#include "Simulador/Legenda.h"

namespace quandri_sim {

using plataforma::simulada::SimulatedMac;
using plataforma::simulada::StatusItemInfo;

namespace {

// Any horizontal overlap counts, but touching does not: on a screen from 0 to 1440, an item from
// -10 to 12 is in sight and one from -24 to 0 is not. The notch plays no part here, so an item can
// pass this test and sobOEntalhe as well.
bool aVista(SimulatedMac& mac, const StatusItemInfo& item) {
    auto tela = mac.screens().originScreen();
    if (!tela || !item.visible || !item.onScreen || item.frame.width() <= 0) return false;
    return item.frame.maxX() > tela->frame.minX() && item.frame.minX() < tela->frame.maxX();
}

std::string glifo(const StatusItemInfo& item) {
    auto achado = legenda().find(item.description);
    return achado == legenda().end() ? std::string() : achado->second;
}

// An item of the app's that had no legend entry would be counted among the other apps' hidden
// icons.
bool doApp(const StatusItemInfo& item) { return !glifo(item).empty(); }

// On the screen but under its notch, where no app can show an item.
bool sobOEntalhe(SimulatedMac& mac, const StatusItemInfo& item) {
    auto notch = mac.menuBar().notch();
    return notch && item.laidOut && item.frame.maxX() > notch->minX() && item.frame.minX() < notch->maxX();
}

}  // namespace

std::vector<StatusItemInfo> itensAVista(SimulatedMac& mac) {
    std::vector<StatusItemInfo> itens;
    for (auto& item : mac.statusItems())
        if (aVista(mac, item)) itens.push_back(std::move(item));
    // aDireitaDaSeta takes the next entry as the neighbour on the right, so it relies on this
    // order.
    std::sort(itens.begin(), itens.end(),
              [](const auto& a, const auto& b) { return a.frame.minX() < b.frame.minX(); });
    return itens;
}

std::string nomeDoItem(const StatusItemInfo& item) {
    return item.title.empty() ? item.description : item.title;
}

std::optional<StatusItemInfo> aSeta(SimulatedMac& mac) {
    for (auto& item : mac.statusItems())
        if (glifo(item) == "››" || glifo(item) == "‹‹") return item;
    return std::nullopt;
}

bool setaAVista(SimulatedMac& mac) {
    auto seta = aSeta(mac);
    return seta && aVista(mac, *seta);
}

// Also false when there is no arrow at all, so false alone does not mean an expanded bar.
bool setaRecolhida(SimulatedMac& mac) {
    auto seta = aSeta(mac);
    return seta && glifo(*seta) == "‹‹";
}

int iconesEscondidos(SimulatedMac& mac) {
    int escondidos = 0;
    for (const auto& item : mac.statusItems())
        if (!doApp(item) && item.laidOut && !aVista(mac, item) && !sobOEntalhe(mac, item)) ++escondidos;
    return escondidos;
}

std::optional<std::string> aDireitaDaSeta(SimulatedMac& mac) {
    auto itens = itensAVista(mac);
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list. An arrow
    // that stands last has no neighbour and gives nullopt.
    for (std::size_t i = 0; i + 1 < itens.size(); ++i)
        if (glifo(itens[i]) == "››" || glifo(itens[i]) == "‹‹") return nomeDoItem(itens[i + 1]);
    return std::nullopt;
}

std::size_t botoesDaSegundaBarra(SimulatedMac& mac) {
    auto* janelas = mac.appWindows();
    if (!janelas) return 0;
    // Only the first window that passes the test is counted, through its whole view tree, so
    // buttons nested in other views are included.
    for (auto* j : janelas->shownWindows()) {
        if (j->level != plataforma::statusWindowLevel || j->ignoresMouseEvents || !j->contentView) continue;
        std::size_t botoes = 0;
        std::vector<const plataforma::View*> pilha{j->contentView.get()};
        while (!pilha.empty()) {
            auto* vista = pilha.back();
            pilha.pop_back();
            if (dynamic_cast<const plataforma::Button*>(vista)) ++botoes;
            for (const auto& filha : vista->subviews()) pilha.push_back(filha.get());
        }
        return botoes;
    }
    return 0;
}

std::optional<std::string> menuDeOutroApp(SimulatedMac& mac) {
    const auto& menu = mac.otherAppsMenus().openMenu();
    if (!menu) return std::nullopt;
    auto item = mac.menuBar().item(menu->itemId);
    // The menu is open even if its item can't be found, so a name is still given and the result
    // keeps meaning "open".
    if (!item) return std::string("an app");
    return item->title.empty() ? item->description : item->title;
}

std::string comoEsta(SimulatedMac& mac) {
    if (!mac.isRunning()) return "Quandri is not running";
    std::string como;
    auto seta = aSeta(mac);
    if (!seta) {
        como = "the arrow is not on the bar";
    } else if (!aVista(mac, *seta)) {
        como = "the arrow is out of sight";
        if (auto notch = mac.menuBar().notch();
            notch && seta->frame.maxX() > notch->minX() && seta->frame.minX() < notch->maxX())
            como += " (under the notch)";
    } else {
        como = std::string("the bar is ") + (setaRecolhida(mac) ? "collapsed" : "expanded");
    }
    const int escondidos = iconesEscondidos(mac);
    // With 14 hidden and 2 under the notch, a collapsed bar reads "the bar is collapsed, 14 icons
    // out of sight, 2 under the notch".
    como +=
        escondidos == 0 ? ", every icon in sight" : ", " + std::to_string(escondidos) + " icons out of sight";
    int sob = 0;
    for (const auto& item : mac.statusItems())
        if (!doApp(item) && sobOEntalhe(mac, item)) ++sob;
    if (sob > 0) como += ", " + std::to_string(sob) + " under the notch";
    if (auto botoes = botoesDaSegundaBarra(mac))
        como += ", the second bar up with " + std::to_string(botoes) + " icons";
    if (auto outro = menuDeOutroApp(mac)) como += ", the menu of \"" + *outro + "\" open";
    if (mac.person().openMenu()) como += ", a menu open";
    if (!mac.privacyGrants().accessibilityTrusted())
        como += " (Quandri may not use Accessibility, so it finds no icons to show in a second bar)";
    return como;
}

}  // namespace quandri_sim
