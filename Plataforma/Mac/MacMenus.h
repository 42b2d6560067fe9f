#pragma once

// The seam's menus as NSMenus. An NSMenu is filled from its seam menu each time it is about to open
// (menuNeedsUpdate:), so what it shows is the model of that moment: titles, states, validation,
// submenus (each filled as it opens) and custom views (NSMenuItem.view, kept in step while shown).
// Choosing an item runs the seam item's action through a trampoline; menuDidClose: reaches the seam
// menu's menuDidClose.

#import <AppKit/AppKit.h>
#include <memory>

#include "Plataforma/Menu.h"

namespace plataforma::mac {

// A new NSMenu for the seam menu, which it keeps alive; nil for null.
NSMenu* makeNSMenu(const std::shared_ptr<Menu>& menu);

class MacMenuTracking final : public MenuTracking {
public:
    void cancelTracking(Menu& menu) override;
};

}  // namespace plataforma::mac
