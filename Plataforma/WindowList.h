#pragma once

#include <optional>

#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

// The window server's list of windows (CGWindowListCopyWindowInfo), as untrusted dictionaries:
// "kCGWindowLayer" (integer), "kCGWindowBounds" ({"X", "Y", "Width", "Height"}, top-left origin),
// "kCGWindowOwnerPID" (integer), "kCGWindowIsOnscreen" (boolean).
class WindowList {
public:
    virtual ~WindowList() = default;
    // Absent when the list can't be read.
    virtual std::optional<PropertyList::Array> copyWindowInfo(bool onScreenOnly) const = 0;
    // CGWindowLevelForKey for status items and for pop-up menus.
    virtual long statusWindowLevel() const = 0;
    virtual long popUpMenuWindowLevel() const = 0;
};

}  // namespace plataforma
