#include "Plataforma/Mac/MacMenus.h"

#include <map>

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacText.h"
#include "Plataforma/Mac/MacViews.h"

namespace plataforma::mac {
namespace {

// The NSMenu that shows each seam menu, while it lives.
std::map<const Menu*, __weak NSMenu*>& shownMenus() {
    static std::map<const Menu*, __weak NSMenu*> menus;
    return menus;
}

NSControlStateValue toNSControlState(ControlState state) {
    switch (state) {
        case ControlState::off:
            return NSControlStateValueOff;
        case ControlState::on:
            return NSControlStateValueOn;
        case ControlState::mixed:
            return NSControlStateValueMixed;
    }
    return NSControlStateValueOff;
}

NSMenuItem* makeNSMenuItem(const std::shared_ptr<MenuItem>& item) {
    if (item->isSeparator) return [NSMenuItem separatorItem];
    NSMenuItem* ns = [[NSMenuItem alloc] initWithTitle:toNSString(item->title)
                                                action:nil
                                         keyEquivalent:toNSString(item->keyEquivalent)];
    if (item->attributedTitle) ns.attributedTitle = toNSAttributedString(*item->attributedTitle);
    // The trampoline holds the seam item for as long as the NSMenuItem lives.
    setAction(ns, [item](NSMenuItem*) {
        if (item->action) item->action(*item);
    });
    ns.keyEquivalentModifierMask = static_cast<NSEventModifierFlags>(item->keyEquivalentModifierMask);
    ns.tag = item->tag;
    ns.state = toNSControlState(item->state);
    // Validated as the menu opens; the menu does not enable items by itself.
    ns.enabled = item->isChoosable();
    ns.hidden = item->hidden;
    ns.allowsKeyEquivalentWhenHidden = item->allowsKeyEquivalentWhenHidden;
    if (!item->toolTip.empty()) ns.toolTip = toNSString(item->toolTip);
    if (item->representedObject) ns.representedObject = toFoundation(*item->representedObject);
    if (item->image) ns.image = toNSImage(item->image);
    if (item->submenu()) ns.submenu = makeNSMenu(item->submenu());
    if (item->view()) {
        NSView* view = makeNSView(item->view());
        keepInStep(view);
        ns.view = view;
    }
    return ns;
}

}  // namespace
}  // namespace plataforma::mac

// The delegate of one NSMenu, holding its seam menu.
@interface QuandriMenuDelegate : NSObject <NSMenuDelegate>
- (instancetype)initWithMenu:(std::shared_ptr<plataforma::Menu>)menu NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

@implementation QuandriMenuDelegate {
    std::shared_ptr<plataforma::Menu> _menu;
}

- (instancetype)initWithMenu:(std::shared_ptr<plataforma::Menu>)menu {
    if ((self = [super init])) _menu = std::move(menu);
    return self;
}

- (void)menuNeedsUpdate:(NSMenu*)menu {
    [menu removeAllItems];
    for (const auto& item : _menu->items()) [menu addItem:plataforma::mac::makeNSMenuItem(item)];
}

- (void)dealloc {
    // The NSMenu has gone (its weak entry reads nil by now).
    auto& menus = plataforma::mac::shownMenus();
    if (auto found = menus.find(_menu.get()); found != menus.end() && !found->second) menus.erase(found);
}

- (void)menuDidClose:(NSMenu*)menu {
    (void)menu;
    // A copy: the seam menu must outlive its own close call whatever the call releases.
    auto held = _menu;
    if (held->menuDidClose) held->menuDidClose(*held);
}

@end

namespace plataforma::mac {

namespace {
char delegateKey;
}  // namespace

NSMenu* makeNSMenu(const std::shared_ptr<Menu>& menu) {
    if (!menu) return nil;
    NSMenu* ns = [[NSMenu alloc] initWithTitle:toNSString(menu->title())];
    ns.autoenablesItems = NO;
    auto* delegate = [[QuandriMenuDelegate alloc] initWithMenu:menu];
    ns.delegate = delegate;
    // NSMenu holds its delegate weakly.
    keepAlive(ns, &delegateKey, delegate);
    // Filled now as well as at each opening: AppKit may look at a menu's items before it opens it.
    [delegate menuNeedsUpdate:ns];
    shownMenus()[menu.get()] = ns;
    return ns;
}

void MacMenuTracking::cancelTracking(Menu& menu) {
    auto found = shownMenus().find(&menu);
    if (found == shownMenus().end()) return;
    NSMenu* ns = found->second;
    if (!ns) {
        shownMenus().erase(found);
        return;
    }
    [ns cancelTracking];
}

}  // namespace plataforma::mac
