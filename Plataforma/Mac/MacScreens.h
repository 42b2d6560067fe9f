#pragma once

// NSScreen: the displays, their visible frames and the menu bar's strips beside a camera housing.

#include <vector>

#include "Plataforma/Screens.h"

namespace plataforma::mac {

class MacScreens final : public Screens {
public:
    const std::vector<Screen>& screens() const override;
    std::optional<Screen> mainScreen() const override;

private:
    mutable std::vector<Screen> screens_;
};

}  // namespace plataforma::mac
