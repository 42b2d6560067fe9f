#pragma once

#include <optional>

#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

// The window server's list of windows (CGWindowListCopyWindowInfo), front to back, as untrusted
// dictionaries: "kCGWindowLayer" (integer), "kCGWindowBounds" ({"X", "Y", "Width", "Height"},
// origin at the top left of the first screen, y down), "kCGWindowOwnerPID" (integer),
// "kCGWindowIsOnscreen" (boolean, often left out when false). Front to back is not left to right:
// a caller that wants the bar's order sorts by X. The full list also holds windows that are not on
// screen: status items ordered out, not laid out yet (at X 0 with their width), or placed under
// the notch or the front app's menus.
class WindowList {
public:
    virtual ~WindowList() = default;
    // Absent when the list can't be read. With onScreenOnly, only the windows on screen.
    virtual std::optional<PropertyList::Array> copyWindowInfo(bool onScreenOnly) const = 0;
    // CGWindowLevelForKey for status items and for pop-up menus.
    virtual long statusWindowLevel() const = 0;
    virtual long popUpMenuWindowLevel() const = 0;
};

}  // namespace plataforma
