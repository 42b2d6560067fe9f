#pragma once

#include "Plataforma/Menu.h"

namespace plataforma::nula {

// No menu is ever open, so there is none to close.
class NullMenuTracking final : public MenuTracking {
public:
    void cancelTracking(Menu&) override {}
};

}  // namespace plataforma::nula
