/*
 * Builds screens from plain frames and keeps the current arrangement with the index of its main
 * screen. The notch is not stored: withNotch writes the two areas beside it and notch works it out
 * again from the gap between them.
 */
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

#include "Plataforma/Simulada/MenuBar/MenuBar.h"

namespace plataforma::simulada {

Screen SimulatedScreens::withMenuBar(Rect frame) {
    Rect visible = frame;
    // The origin stays and y goes up, so the height lost is at the top.
    visible.size.height = frame.height() - MenuBar::thickness;
    return Screen{frame, visible, std::nullopt, std::nullopt};
}

Screen SimulatedScreens::withNotch(Rect frame, CGFloat notchWidth) {
    Screen screen = withMenuBar(frame);
    const CGFloat y = frame.maxY() - MenuBar::thickness;
    // A frame 1500 wide with a notch of 200 leaves 650 on each side, so the notch spans 650 to
    // 850.
    const CGFloat side = (frame.width() - notchWidth) / 2;
    screen.auxiliaryTopLeftArea = Rect::make(frame.minX(), y, side, MenuBar::thickness);
    screen.auxiliaryTopRightArea = Rect::make(frame.maxX() - side, y, side, MenuBar::thickness);
    return screen;
}

std::optional<Rect> SimulatedScreens::notch(const Screen& screen) {
    if (!screen.auxiliaryTopLeftArea || !screen.auxiliaryTopRightArea) return std::nullopt;
    const Rect& left = *screen.auxiliaryTopLeftArea;
    const Rect& right = *screen.auxiliaryTopRightArea;
    // Areas that touch or overlap leave no gap, hence no notch.
    if (right.minX() <= left.maxX()) return std::nullopt;
    return Rect::make(left.maxX(), left.minY(), right.minX() - left.maxX(), left.height());
}

std::optional<Screen> SimulatedScreens::mainScreen() const {
    if (main_ >= screens_.size()) return std::nullopt;
    return screens_[main_];
}

std::optional<Screen> SimulatedScreens::originScreen() const {
    if (screens_.empty()) return std::nullopt;
    return screens_.front();
}

void SimulatedScreens::setScreens(std::vector<Screen> screens) {
    screens_ = std::move(screens);
    // With no screens left the index is 0 as well, and mainScreen then answers nothing.
    if (main_ >= screens_.size()) main_ = 0;
}

void SimulatedScreens::setMainScreen(std::size_t index) {
    if (index < screens_.size()) main_ = index;
}

}  // namespace plataforma::simulada
