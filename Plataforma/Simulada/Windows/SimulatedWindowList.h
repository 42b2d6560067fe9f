#pragma once

// Stands for the window server's list of windows (CGWindowListCopyWindowInfo), front to back: the
// open menu's window at the pop-up menu level (101), the menu another app opened when its item was
// pressed at the same level with that app's process, then every status item's window at the status
// level (25), each with its owner's process identifier and its bounds in the top-left-origin space
// of the first screen (y down). Within a level the newest window comes first (a choice: the real
// order among status windows is unknown, and it is not their order on the bar). Windows that are
// not on screen are listed too: an item ordered out, one not laid out yet (at the origin, x 0 with
// its width), one placed under the notch or the front app's menus. Only the windows on screen
// carry "kCGWindowIsOnscreen" (true), as a Mac leaves the key out for the others; the on-screen
// option lists those alone. A window pushed off the screen's edge by a long item is still on screen
// in this sense: it is ordered in. The app's own windows are listed at their levels (the welcome window
// floats at 3, the strip under the bar at the status level), those on the screen front to back, then
// those it keeps off it; within a level of the bar's they come first, as the newest (a choice). Alerts
// and the system's panels are not listed.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/WindowList.h"

namespace plataforma::simulada {

class MenuBar;
class OtherAppsMenus;
class SimulatedMenuTracking;
class SimulatedRunningApplications;
class SimulatedScreens;
class SimulatedTextSystem;
class SimulatedWindows;

// What the window server sees of the machine: the screens, the bar with its items and the menus
// opened from them, the processes that own them, and the running app's windows.
struct WindowListSources {
    const SimulatedScreens& screens;
    const MenuBar& menuBar;
    const SimulatedMenuTracking& menus;
    const OtherAppsMenus& otherAppsMenus;
    const SimulatedRunningApplications& processes;
    // Menus are measured as the pictures draw them.
    const SimulatedTextSystem& text;
    // The running app's process identifier, and its windows; 0 and null between runs.
    std::function<int()> appProcessIdentifier;
    std::function<const SimulatedWindows*()> appWindows;
};

struct WindowDescription {
    // "kCGWindowNumber": a status item's is its id on the bar; the others' are above them.
    std::uint32_t windowID = 0;
    long layer = 0;
    // Top-left origin, y down.
    Rect bounds;
    int ownerPID = 0;
    bool onScreen = true;
    // The machine's own knowledge, not in the list: the window lets the pointer's events through.
    bool ignoresMouse = false;
};

class SimulatedWindowList final : public WindowList {
public:
    static constexpr long statusLevel = 25;
    static constexpr long popUpMenuLevel = 101;
    // The numbers of the windows that are no status item's.
    static constexpr std::uint32_t openMenuWindow = 0x40000001;
    static constexpr std::uint32_t otherAppMenuWindow = 0x40000002;
    static constexpr std::uint32_t firstAppWindow = 0x50000000;

    explicit SimulatedWindowList(WindowListSources machine) : machine_(std::move(machine)) {}

    std::optional<PropertyList::Array> copyWindowInfo(bool onScreenOnly) const override;
    long statusWindowLevel() const override { return statusLevel; }
    long popUpMenuWindowLevel() const override { return popUpMenuLevel; }

    // Every window, front to back.
    std::vector<WindowDescription> windows() const;
    // The window with that number as windows() would list it, if any.
    std::optional<WindowDescription> window(std::uint32_t windowID) const;

private:
    WindowListSources machine_;
};

}  // namespace plataforma::simulada
