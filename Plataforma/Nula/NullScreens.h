#pragma once

#include "Plataforma/Screens.h"

namespace plataforma::nula {

// No screen at all.
class NullScreens final : public Screens {
public:
    std::vector<Screen> screens() const override { return {}; }
    std::optional<Screen> mainScreen() const override { return std::nullopt; }
};

}  // namespace plataforma::nula
