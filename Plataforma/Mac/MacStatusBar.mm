#include "Plataforma/Mac/MacStatusBar.h"

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacMenus.h"
#include "Plataforma/Mac/MacWindows.h"

namespace plataforma::mac {

void MacStatusBarButton::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    item_.button.image = toNSImage(image_);
}

void MacStatusBarButton::setAction(std::function<void()> action) {
    if (NSStatusBarButton* button = item_.button) plataforma::mac::setAction(button, std::move(action));
}

void MacStatusBarButton::sendActionOn(EventMask mask) {
    [item_.button sendActionOn:static_cast<NSEventMask>(mask)];
}

void MacStatusBarButton::performClick() {
    // Held here: the click may release the item, and with it this object.
    NSStatusBarButton* button = item_.button;
    [button performClick:nil];
}

Window* MacStatusBarButton::window() const { return seamWindow(item_.button.window); }

std::string MacStatusItem::autosaveName() const { return toString(item_.autosaveName); }

void MacStatusItem::setAutosaveName(std::string name) { item_.autosaveName = toNSString(name); }

void MacStatusItem::setMenu(std::shared_ptr<Menu> menu) {
    menu_ = std::move(menu);
    item_.menu = makeNSMenu(menu_);
}

CGFloat MacStatusBar::thickness() const { return NSStatusBar.systemStatusBar.thickness; }

std::shared_ptr<StatusItem> MacStatusBar::statusItem(CGFloat length) {
    return std::make_shared<MacStatusItem>([NSStatusBar.systemStatusBar statusItemWithLength:length]);
}

void MacStatusBar::removeStatusItem(StatusItem& item) {
    if (auto* mac = dynamic_cast<MacStatusItem*>(&item)) {
        [NSStatusBar.systemStatusBar removeStatusItem:mac->nsStatusItem()];
    }
}

}  // namespace plataforma::mac
