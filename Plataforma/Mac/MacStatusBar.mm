#include "Plataforma/Mac/MacStatusBar.h"

#import <objc/runtime.h>

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacMenus.h"
#include "Plataforma/Mac/MacWindows.h"

// The owner of a tracking area on a status item's button: its mouseEntered: and mouseExited: call
// the seam's callables.
@interface QuandriTrackingOwner : NSResponder
- (instancetype)initWithEntered:(std::function<void()>)entered
                         exited:(std::function<void()>)exited NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithCoder:(NSCoder*)coder NS_UNAVAILABLE;
@end

@implementation QuandriTrackingOwner {
    std::function<void()> _entered;
    std::function<void()> _exited;
}

- (instancetype)initWithEntered:(std::function<void()>)entered exited:(std::function<void()>)exited {
    if ((self = [super init])) {
        _entered = std::move(entered);
        _exited = std::move(exited);
    }
    return self;
}

- (void)mouseEntered:(NSEvent*)event {
    (void)event;
    auto entered = _entered;
    if (entered) entered();
}

- (void)mouseExited:(NSEvent*)event {
    (void)event;
    auto exited = _exited;
    if (exited) exited();
}

@end

namespace plataforma::mac {

namespace {
char ownersKey;
}  // namespace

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

void MacStatusBarButton::addTrackingArea(TrackingAreaOptions options, std::function<void()> entered,
                                         std::function<void()> exited) {
    NSStatusBarButton* button = item_.button;
    if (!button) return;
    auto* owner = [[QuandriTrackingOwner alloc] initWithEntered:std::move(entered) exited:std::move(exited)];
    // Over the visible rectangle, whatever the button's size becomes.
    NSTrackingArea* area = [[NSTrackingArea alloc]
        initWithRect:NSZeroRect
             options:static_cast<NSTrackingAreaOptions>(options) | NSTrackingInVisibleRect
               owner:owner
            userInfo:nil];
    [button addTrackingArea:area];
    // A tracking area does not keep its owner: the button does, for as long as it lives.
    NSMutableArray* owners = objc_getAssociatedObject(button, &ownersKey);
    if (!owners) {
        owners = [NSMutableArray array];
        keepAlive(button, &ownersKey, owners);
    }
    [owners addObject:owner];
}

Appearance MacStatusBarButton::effectiveAppearance() const {
    NSAppearance* appearance = item_.button.effectiveAppearance;
    NSAppearanceName name =
        [appearance bestMatchFromAppearancesWithNames:@[ NSAppearanceNameAqua, NSAppearanceNameDarkAqua ]];
    return [name isEqualToString:NSAppearanceNameDarkAqua] ? Appearance::darkAqua : Appearance::aqua;
}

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
