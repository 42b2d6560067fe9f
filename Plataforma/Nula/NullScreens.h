/*
 * Reports an empty screen list and no main screen.
 */
#pragma once

#include "Plataforma/Screens.h"

namespace plataforma::nula {

// No screen at all.
class NullScreens final : public Screens {
public:
    const std::vector<Screen>& screens() const override { return nenhuma_; }
    std::optional<Screen> mainScreen() const override { return std::nullopt; }

private:
    // A member because screens() returns a reference, which a local could not back.
    std::vector<Screen> nenhuma_;
};

}  // namespace plataforma::nula
