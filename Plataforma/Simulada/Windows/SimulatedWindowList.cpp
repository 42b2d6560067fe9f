#include "Plataforma/Simulada/Windows/SimulatedWindowList.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/MenuBar/OtherAppsMenus.h"
#include "Plataforma/Simulada/MenuBar/SimulatedMenuTracking.h"
#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"
#include "Plataforma/Simulada/Windows/MenuWindow.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

namespace plataforma::simulada {

namespace {

// The process that owns an item: the running app for its own items, else the first running
// scripted app with the item's owner.
int ownerOf(const WindowListSources& machine, const BarItem& item) {
    if (item.run != 0) return machine.appProcessIdentifier();
    const auto* app = machine.processes.findRunningOtherApp(item.owner);
    return app ? app->processIdentifier : 0;
}

// The owners of every item at once: the process table is read once per listing, not once per item.
std::unordered_map<std::string, int> othersOwners(const SimulatedRunningApplications& processes) {
    std::unordered_map<std::string, int> owners;
    for (const auto& app : processes.all())
        if (app.kind == SimulatedRunningApplications::Kind::otherApp && !app.ended)
            owners.emplace(app.owner, app.processIdentifier);
    return owners;
}

WindowDescription itemWindow(const BarItem& item, CGFloat top, int owner) {
    const Rect& r = item.frame;
    return {static_cast<std::uint32_t>(item.id), SimulatedWindowList::statusLevel,
            Rect::make(r.minX(), top - r.maxY(), r.width(), r.height()), owner, item.isVisible()};
}

}  // namespace

std::vector<WindowDescription> SimulatedWindowList::windows() const {
    std::vector<WindowDescription> list;
    auto screen = machine_.screens.originScreen();
    if (!screen) return list;
    const CGFloat top = screen->frame.maxY();
    const MenuBar& bar = machine_.menuBar;

    // The open menu hangs below the item that opened it, in front of the bar.
    const auto& menu = machine_.menus.openMenu();
    if (menu) {
        if (auto item = bar.item(machine_.menus.openedFromItem())) {
            // Sized as the pictures draw it.
            const Size size = MenuWindow(machine_.text, *menu).size();
            list.push_back({openMenuWindow, popUpMenuLevel,
                            Rect::make(item->frame.minX(), top - item->frame.minY(), size.width, size.height),
                            ownerOf(machine_, *item), true});
        }
    }
    if (const auto& other = machine_.otherAppsMenus.openMenu()) {
        const Rect& r = other->frame;
        list.push_back({otherAppMenuWindow, other->level,
                        Rect::make(r.minX(), top - r.maxY(), r.width(), r.height()), other->ownerPID, true});
    }

    auto items = bar.items();
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    const auto owners = othersOwners(machine_.processes);
    const int appPid = machine_.appProcessIdentifier();
    for (const auto& item : items) {
        int owner = appPid;
        if (item->run == 0) {
            auto d = owners.find(item->owner);
            owner = d == owners.end() ? 0 : d->second;
        }
        list.push_back(itemWindow(*item, top, owner));
    }

    // The app's own windows at their levels: those on the screen front to back, then those it keeps
    // off it. A window at a level of the bar's (the strip under the bar floats at the status level)
    // comes first among that level's windows, as the newest; the others follow below the bar.
    std::vector<WindowDescription> ofApp;
    if (const auto* own = machine_.appWindows()) {
        auto onScreen = own->shownWindows();
        auto all = onScreen;
        for (auto* j : own->windows())
            if (std::find(all.begin(), all.end(), j) == all.end()) all.push_back(j);
        std::uint32_t number = firstAppWindow;
        for (const auto* j : all) {
            const Rect r = j->placedFrame();
            const bool shown = std::find(onScreen.begin(), onScreen.end(), j) != onScreen.end();
            ofApp.push_back({number++, j->level, Rect::make(r.minX(), top - r.maxY(), r.width(), r.height()),
                             appPid, shown, j->ignoresMouseEvents});
        }
    }
    ofApp.insert(ofApp.end(), list.begin(), list.end());
    std::stable_sort(ofApp.begin(), ofApp.end(), [](const WindowDescription& a, const WindowDescription& b) {
        return a.layer > b.layer;
    });
    return ofApp;
}

std::optional<WindowDescription> SimulatedWindowList::window(std::uint32_t windowID) const {
    // A status item's window is looked up alone, as a capture of each item asks for its own.
    if (windowID < openMenuWindow) {
        auto screen = machine_.screens.originScreen();
        auto item = machine_.menuBar.item(windowID);
        if (!screen || !item) return std::nullopt;
        return itemWindow(*item, screen->frame.maxY(), ownerOf(machine_, *item));
    }
    for (const auto& j : windows())
        if (j.windowID == windowID) return j;
    return std::nullopt;
}

std::optional<PropertyList::Array> SimulatedWindowList::copyWindowInfo(bool onScreenOnly) const {
    PropertyList::Array list;
    for (const auto& j : windows()) {
        if (onScreenOnly && !j.onScreen) continue;
        PropertyList::Dictionary window{
            {"kCGWindowNumber", PropertyList(static_cast<long>(j.windowID))},
            {"kCGWindowLayer", PropertyList(j.layer)},
            {"kCGWindowBounds", PropertyList::Dictionary{{"X", PropertyList(j.bounds.minX())},
                                                         {"Y", PropertyList(j.bounds.minY())},
                                                         {"Width", PropertyList(j.bounds.width())},
                                                         {"Height", PropertyList(j.bounds.height())}}},
            {"kCGWindowOwnerPID", PropertyList(j.ownerPID)},
        };
        if (j.onScreen) window.emplace("kCGWindowIsOnscreen", PropertyList(true));
        list.push_back(std::move(window));
    }
    return list;
}

}  // namespace plataforma::simulada
