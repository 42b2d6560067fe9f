#pragma once

// NSScreen: the displays, their visible frames and the menu bar's strips beside a camera housing.

#include <vector>

#include "Plataforma/Screens.h"

@class NSScreen;

namespace plataforma::mac {

// The seam's description of a screen; nil gives an empty one.
Screen toScreen(NSScreen* screen);

class MacScreens final : public Screens {
public:
    const std::vector<Screen>& screens() const override;
    std::optional<Screen> mainScreen() const override;

private:
    mutable std::vector<Screen> screens_;
};

}  // namespace plataforma::mac
