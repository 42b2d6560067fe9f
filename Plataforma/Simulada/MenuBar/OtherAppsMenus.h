#pragma once

// Stands for the menus other apps open when one of their status items is pressed: each is a
// window of that app's process at the pop-up menu level (101), on screen, hanging below its item
// at a fixed size (a choice: no product rule reads its size), until the person closes it after the
// while the app's script gives. One menu is open at a time on a Mac, so a new one closes any other.

#include <cstdint>
#include <optional>
#include <vector>

#include "Plataforma/Valores/Date.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma::simulada {

class VirtualClock;

struct OtherAppMenu {
    int ownerPID = 0;
    // The bar item it hangs from.
    std::uint64_t itemId = 0;
    // AppKit's space: origin at the bottom left of the first screen, y up.
    Rect frame;
    // When the person closes it, on the machine's clock.
    Date closesAt;
    // Its window's level: a menu's, or a popover's or a panel's.
    long level = 101;
};

// Where a menu of that width hanging from x goes so that it keeps the margin from the screen's
// edges (on a screen too narrow for it, at the left margin).
CGFloat keptOnScreen(CGFloat x, CGFloat width, Rect screen);

class OtherAppsMenus {
public:
    static constexpr Size menuSize{220, 160};
    static constexpr long menuLevel = 101;
    // How far a menu keeps from the screen's left and right edges, as a Mac shifts a menu that would
    // leave the screen (the distance is a choice; a Mac's is a few points).
    static constexpr CGFloat screenMargin = 5;

    explicit OtherAppsMenus(VirtualClock& clock) : clock_(clock) {}

    // The app opens a menu below the item's frame, shifted to stay on the screen; the person closes
    // it after the seconds.
    // At another level than a menu's it is a popover or a panel, which may show a moment later.
    void open(int ownerPID, std::uint64_t itemId, Rect itemFrame, double seconds,
              std::optional<Rect> screen = {}, long level = menuLevel, double after = 0);
    // The app quit: its menu goes with it.
    void closeMenusOf(int ownerPID);
    // The one up now, once it showed.
    const std::optional<OtherAppMenu>& openMenu() const { return shown_; }
    // How many menus were opened, for tests.
    int opened() const { return openedCount_; }

private:
    VirtualClock& clock_;
    std::optional<OtherAppMenu> open_;
    // open_ once its delay passed.
    std::optional<OtherAppMenu> shown_;
    std::uint64_t generation_ = 0;
    int openedCount_ = 0;
};

}  // namespace plataforma::simulada
