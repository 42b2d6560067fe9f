#include "Plataforma/Mac/MacWindowList.h"

#import <CoreGraphics/CoreGraphics.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

std::optional<PropertyList::Array> MacWindowList::copyWindowInfo(bool onScreenOnly) const {
    const CGWindowListOption option = onScreenOnly ? kCGWindowListOptionOnScreenOnly : kCGWindowListOptionAll;
    NSArray* windows = CFBridgingRelease(CGWindowListCopyWindowInfo(option, kCGNullWindowID));
    if (!windows) return std::nullopt;
    // The dictionaries are the window server's own, its keys the names the seam gives them.
    auto list = toPropertyList(windows);
    if (!list || !list->array()) return std::nullopt;
    return *list->array();
}

long MacWindowList::statusWindowLevel() const { return CGWindowLevelForKey(kCGStatusWindowLevelKey); }

long MacWindowList::popUpMenuWindowLevel() const { return CGWindowLevelForKey(kCGPopUpMenuWindowLevelKey); }

}  // namespace plataforma::mac
