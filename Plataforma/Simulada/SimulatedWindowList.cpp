/*
 * Works out a window server's list afresh from the simulated Mac's present state on each call.
 * windows() collects the open menu, another app's open menu, the status items and then the app's
 * own windows, and copyWindowInfo() filters that list and turns it into dictionaries with the
 * CGWindowList keys, in the same order. Frames come in with y up and leave with y down from the
 * top of the origin screen, so without that screen the list is empty.
 */
#include "Plataforma/Simulada/SimulatedWindowList.h"

#include <algorithm>

#include "Plataforma/Simulada/MenuWindow.h"
#include "Plataforma/Simulada/SimulatedMac.h"

namespace plataforma::simulada {

namespace {

// The process that owns an item: the running app for its own items, else the scripted app.
int donoDe(SimulatedMac& mac, const BarItem& item) {
    // The latest run's process is reported, whichever run the item carries; 0 means that no
    // process was found.
    if (item.run != 0) return mac.isRunning() ? mac.runs().back().processIdentifier : 0;
    for (const auto& app : mac.otherApps())
        if (app.owner == item.owner) return app.processIdentifier;
    return 0;
}

}  // namespace

std::vector<WindowDescription> SimulatedWindowList::windows() const {
    std::vector<WindowDescription> lista;
    auto tela = mac_.screens().originScreen();
    if (!tela) return lista;
    // Flipping subtracts from this edge: with a top of 900, a frame from y 876 to 900 starts at 0,
    // and a menu hung from its lower edge starts at 24.
    const CGFloat topo = tela->frame.maxY();
    MenuBar& barra = mac_.menuBar();

    // The open menu hangs below the item that opened it, in front of the bar.
    const auto& menu = mac_.menuTracking().openMenu();
    if (menu) {
        // If the bar no longer has the item that opened the menu, the menu gets no entry.
        if (auto item = barra.item(mac_.menuTracking().openedFromItem())) {
            // Sized as the pictures draw it.
            const auto* texto = dynamic_cast<const SimulatedTextSystem*>(&mac_.textSystem());
            // With any other text system the menu is still listed, but with an empty size.
            const Size tamanho = texto ? MenuWindow(*texto, *menu).size() : Size{};
            lista.push_back(
                {openMenuWindow, popUpMenuLevel,
                 Rect::make(item->frame.minX(), topo - item->frame.minY(), tamanho.width, tamanho.height),
                 donoDe(mac_, *item), true});
        }
    }
    if (const auto& outro = mac_.otherAppsMenus().openMenu()) {
        const Rect& r = outro->frame;
        lista.push_back({otherAppMenuWindow, outro->level,
                         Rect::make(r.minX(), topo - r.maxY(), r.width(), r.height()), outro->ownerPID,
                         true});
    }

    auto itens = barra.items();
    // Higher ids come first; the sort works on a local copy of the list.
    std::stable_sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    for (const auto& item : itens) {
        const Rect& r = item->frame;
        lista.push_back({static_cast<std::uint32_t>(item->id), statusLevel,
                         Rect::make(r.minX(), topo - r.maxY(), r.width(), r.height()), donoDe(mac_, *item),
                         item->isVisible()});
    }

    // The app's own windows, below the bar's levels: those on the screen front to back, then those
    // it keeps off it.
    if (const auto* proprias = mac_.appWindows()) {
        auto naTela = proprias->shownWindows();
        auto todas = naTela;
        for (auto* j : proprias->windows())
            if (std::find(todas.begin(), todas.end(), j) == todas.end()) todas.push_back(j);
        // Numbers follow the position in this call's list, so a window's number can change when
        // the front-to-back order does.
        std::uint32_t numero = firstAppWindow;
        for (const auto* j : todas) {
            const Rect r = j->placedFrame();
            const bool mostrada = std::find(naTela.begin(), naTela.end(), j) != naTela.end();
            // Needs at least one run whenever there are app windows to list.
            lista.push_back({numero++, j->level, Rect::make(r.minX(), topo - r.maxY(), r.width(), r.height()),
                             mac_.runs().back().processIdentifier, mostrada, j->ignoresMouseEvents});
        }
    }
    return lista;
}

std::optional<PropertyList::Array> SimulatedWindowList::copyWindowInfo(bool onScreenOnly) const {
    PropertyList::Array lista;
    for (const auto& j : windows()) {
        if (onScreenOnly && !j.onScreen) continue;
        PropertyList::Dictionary janela{
            {"kCGWindowNumber", PropertyList(static_cast<long>(j.windowID))},
            {"kCGWindowLayer", PropertyList(j.layer)},
            {"kCGWindowBounds", PropertyList::Dictionary{{"X", PropertyList(j.bounds.minX())},
                                                         {"Y", PropertyList(j.bounds.minY())},
                                                         {"Width", PropertyList(j.bounds.width())},
                                                         {"Height", PropertyList(j.bounds.height())}}},
            {"kCGWindowOwnerPID", PropertyList(j.ownerPID)},
        };
        // An off-screen window lacks this key altogether instead of holding false.
        if (j.onScreen) janela.emplace("kCGWindowIsOnscreen", PropertyList(true));
        lista.push_back(std::move(janela));
    }
    return lista;
}

}  // namespace plataforma::simulada
