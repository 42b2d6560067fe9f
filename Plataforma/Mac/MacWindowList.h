#pragma once

#include "Plataforma/WindowList.h"

namespace plataforma::mac {

// The window server's list (CGWindowListCopyWindowInfo) and its levels (CGWindowLevelForKey).
class MacWindowList final : public WindowList {
public:
    std::optional<PropertyList::Array> copyWindowInfo(bool onScreenOnly) const override;
    long statusWindowLevel() const override;
    long popUpMenuWindowLevel() const override;
};

}  // namespace plataforma::mac
