/*
 * Keeps the menu another app has open as two copies: the one opened, and the one readers see once
 * its delay has passed. Opening replaces both and schedules showing and closing on the clock; an
 * app's quit clears both early.
 */
#include "Plataforma/Simulada/MenuBar/OtherAppsMenus.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace plataforma::simulada {

CGFloat keptOnScreen(CGFloat x, CGFloat width, Rect screen) {
    const CGFloat margin = OtherAppsMenus::screenMargin;
    const CGFloat rightmost = screen.maxX() - margin - width;
    // The left margin is applied last, so it wins. On a screen from 0 to 1440, a 220-wide menu at
    // 1300 moves to 1215.
    return std::max(screen.minX() + margin, std::min(x, rightmost));
}

void OtherAppsMenus::open(int ownerPID, std::uint64_t itemId, Rect itemFrame, double seconds,
                          std::optional<Rect> screen, long level, double after) {
    CGFloat x = itemFrame.minX();
    if (screen) x = keptOnScreen(x, menuSize.width, *screen);
    open_ = OtherAppMenu{ownerPID, itemId,
                         Rect::make(x, itemFrame.minY() - menuSize.height, menuSize.width, menuSize.height),
                         clock_.now().addingTimeInterval(seconds), level};
    shown_.reset();
    ++openedCount_;
    const auto thisTurn = ++generation_;
    auto show = [this, thisTurn] {
        // Copies the current state, so a menu closed during its delay stays hidden.
        if (generation_ == thisTurn) shown_ = open_;
    };
    if (after > 0)
        clock_.after(after, show);
    else
        show();
    // The machine's clock: the person closes it whatever the app under test does meanwhile.
    clock_.after(seconds, [this, thisTurn] {
        if (generation_ != thisTurn) return;
        open_.reset();
        shown_.reset();
    });
}

void OtherAppsMenus::closeMenusOf(int ownerPID) {
    if (open_ && open_->ownerPID == ownerPID) {
        open_.reset();
        shown_.reset();
    }
}

}  // namespace plataforma::simulada
