#pragma once

#include <optional>
#include <vector>

#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// A display, in global coordinates: origin at the bottom left of the first screen, y up.
struct Screen {
    Rect frame;
    // The frame less the menu bar (and the Dock).
    Rect visibleFrame;
    // NSScreen's auxiliaryTopLeftArea and auxiliaryTopRightArea: on a screen with a camera housing
    // (a notch) in its top edge, the strips of the menu bar left and right of it; absent elsewhere.
    std::optional<Rect> auxiliaryTopLeftArea;
    std::optional<Rect> auxiliaryTopRightArea;
    friend bool operator==(const Screen&, const Screen&) = default;
};

class Screens {
public:
    virtual ~Screens() = default;
    // NSScreen.screens: the first holds the origin of global coordinates (its bottom-left corner)
    // and is the one whose menu bar the status items are laid out on. Valid until the next call;
    // asking is cheap, and the pointer's watcher asks at every movement.
    virtual const std::vector<Screen>& screens() const = 0;
    // NSScreen.mainScreen: the screen the person works on (the key window's, else the pointer's),
    // which need not be the first. Ask for the first screen when what matters is the origin or the
    // menu bar's layout.
    virtual std::optional<Screen> mainScreen() const = 0;
};

}  // namespace plataforma
