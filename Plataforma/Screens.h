#pragma once

#include <optional>
#include <vector>

#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

struct Screen {
    Rect frame;
    // The frame less the menu bar (and the Dock).
    Rect visibleFrame;
    friend bool operator==(const Screen&, const Screen&) = default;
};

class Screens {
public:
    virtual ~Screens() = default;
    virtual std::vector<Screen> screens() const = 0;
    // The screen with the menu bar the user last worked in.
    virtual std::optional<Screen> mainScreen() const = 0;
};

}  // namespace plataforma
