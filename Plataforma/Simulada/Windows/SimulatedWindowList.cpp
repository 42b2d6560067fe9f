#include "Plataforma/Simulada/Windows/SimulatedWindowList.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/MenuWindow.h"

namespace plataforma::simulada {

namespace {

// The process that owns an item: the running app for its own items, else the first running
// scripted app with the item's owner.
int donoDe(SimulatedMac& mac, const BarItem& item) {
    if (item.run != 0) return mac.isRunning() ? mac.runs().back().processIdentifier : 0;
    const auto* app = mac.processes().findRunningOtherApp(item.owner);
    return app ? app->processIdentifier : 0;
}

// The owners of every item at once: the process table is read once per listing, not once per item.
std::unordered_map<std::string, int> donosDosOutros(SimulatedMac& mac) {
    std::unordered_map<std::string, int> donos;
    for (const auto& app : mac.otherApps()) donos.emplace(app.owner, app.processIdentifier);
    return donos;
}

WindowDescription janelaDoItem(const BarItem& item, CGFloat topo, int dono) {
    const Rect& r = item.frame;
    return {static_cast<std::uint32_t>(item.id), SimulatedWindowList::statusLevel,
            Rect::make(r.minX(), topo - r.maxY(), r.width(), r.height()), dono, item.isVisible()};
}

}  // namespace

std::vector<WindowDescription> SimulatedWindowList::windows() const {
    std::vector<WindowDescription> lista;
    auto tela = mac_.screens().originScreen();
    if (!tela) return lista;
    const CGFloat topo = tela->frame.maxY();
    MenuBar& barra = mac_.menuBar();

    // The open menu hangs below the item that opened it, in front of the bar.
    const auto& menu = mac_.menuTracking().openMenu();
    if (menu) {
        if (auto item = barra.item(mac_.menuTracking().openedFromItem())) {
            // Sized as the pictures draw it.
            const auto* texto = dynamic_cast<const SimulatedTextSystem*>(&mac_.textSystem());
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
    std::stable_sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    const auto donos = donosDosOutros(mac_);
    const int eu = mac_.isRunning() ? mac_.runs().back().processIdentifier : 0;
    for (const auto& item : itens) {
        int dono = eu;
        if (item->run == 0) {
            auto d = donos.find(item->owner);
            dono = d == donos.end() ? 0 : d->second;
        }
        lista.push_back(janelaDoItem(*item, topo, dono));
    }

    // The app's own windows at their levels: those on the screen front to back, then those it keeps
    // off it. A window at a level of the bar's (the strip under the bar floats at the status level)
    // comes first among that level's windows, as the newest; the others follow below the bar.
    std::vector<WindowDescription> doApp;
    if (const auto* proprias = mac_.appWindows()) {
        auto naTela = proprias->shownWindows();
        auto todas = naTela;
        for (auto* j : proprias->windows())
            if (std::find(todas.begin(), todas.end(), j) == todas.end()) todas.push_back(j);
        std::uint32_t numero = firstAppWindow;
        for (const auto* j : todas) {
            const Rect r = j->placedFrame();
            const bool mostrada = std::find(naTela.begin(), naTela.end(), j) != naTela.end();
            doApp.push_back({numero++, j->level, Rect::make(r.minX(), topo - r.maxY(), r.width(), r.height()),
                             mac_.runs().back().processIdentifier, mostrada, j->ignoresMouseEvents});
        }
    }
    doApp.insert(doApp.end(), lista.begin(), lista.end());
    std::stable_sort(doApp.begin(), doApp.end(), [](const WindowDescription& a, const WindowDescription& b) {
        return a.layer > b.layer;
    });
    return doApp;
}

std::optional<WindowDescription> SimulatedWindowList::window(std::uint32_t windowID) const {
    // A status item's window is looked up alone, as a capture of each item asks for its own.
    if (windowID < openMenuWindow) {
        auto tela = mac_.screens().originScreen();
        auto item = mac_.menuBar().item(windowID);
        if (!tela || !item) return std::nullopt;
        return janelaDoItem(*item, tela->frame.maxY(), donoDe(mac_, *item));
    }
    for (const auto& j : windows())
        if (j.windowID == windowID) return j;
    return std::nullopt;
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
        if (j.onScreen) janela.emplace("kCGWindowIsOnscreen", PropertyList(true));
        lista.push_back(std::move(janela));
    }
    return lista;
}

}  // namespace plataforma::simulada
