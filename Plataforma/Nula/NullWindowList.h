#pragma once

#include "Plataforma/WindowList.h"

namespace plataforma::nula {

// A window server with no windows.
class NullWindowList final : public WindowList {
public:
    std::optional<PropertyList::Array> copyWindowInfo(bool) const override { return PropertyList::Array{}; }
    long statusWindowLevel() const override { return 0; }
    long popUpMenuWindowLevel() const override { return 0; }
};

}  // namespace plataforma::nula
