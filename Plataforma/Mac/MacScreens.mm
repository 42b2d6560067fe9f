#include "Plataforma/Mac/MacScreens.h"

#import <AppKit/AppKit.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

// NSScreen answers an empty rectangle for an area a screen without a camera housing lacks.
std::optional<Rect> area(NSRect r) {
    if (NSIsEmptyRect(r)) return std::nullopt;
    return toRect(r);
}

}  // namespace

Screen toScreen(NSScreen* screen) {
    if (!screen) return Screen{};
    return Screen{toRect(screen.frame), toRect(screen.visibleFrame), area(screen.auxiliaryTopLeftArea),
                  area(screen.auxiliaryTopRightArea)};
}

const std::vector<Screen>& MacScreens::screens() const {
    screens_.clear();
    for (NSScreen* screen in NSScreen.screens) screens_.push_back(toScreen(screen));
    return screens_;
}

std::optional<Screen> MacScreens::mainScreen() const {
    NSScreen* main = NSScreen.mainScreen;
    if (!main) return std::nullopt;
    return toScreen(main);
}

}  // namespace plataforma::mac
