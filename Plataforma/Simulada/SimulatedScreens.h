#pragma once

// Stands for the displays attached to the Mac. Each screen has a frame in the global space (origin
// at the bottom left of the main screen, y up) and a visible frame without its menu bar. The first
// screen is the main one: it holds the menu bar the status items live in. The Dock, notches and
// the person moving the main screen are not modelled.

#include <optional>
#include <vector>

#include "Plataforma/Screens.h"

namespace plataforma::simulada {

class SimulatedScreens final : public Screens {
public:
    // A screen of the given frame with a menu bar of the system's thickness at its top.
    static Screen withMenuBar(Rect frame);

    std::vector<Screen> screens() const override { return telas_; }
    std::optional<Screen> mainScreen() const override;

    void setScreens(std::vector<Screen> screens) { telas_ = std::move(screens); }

private:
    std::vector<Screen> telas_;
};

}  // namespace plataforma::simulada
