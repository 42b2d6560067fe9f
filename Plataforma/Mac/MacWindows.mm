#include "Plataforma/Mac/MacWindows.h"

#import <objc/runtime.h>

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacScreens.h"
#include "Plataforma/Mac/MacViews.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Views.h"

namespace plataforma::mac {
namespace {

// Any other window of the process (a status item's): read, ordered out, never made here.
class MacOtherWindow final : public Window {
public:
    explicit MacOtherWindow(NSWindow* window) : window_(window) {}
    Rect frame() const override { return window_ ? toRect(window_.frame) : Rect{}; }
    bool isVisible() const override { return window_ && window_.visible; }
    void orderOut() override { [window_ orderOut:nil]; }
    WindowStyleMask styleMask() const override { return window_ ? window_.styleMask : 0; }
    std::optional<Screen> screen() const override {
        NSScreen* s = window_.screen;
        if (!s) return std::nullopt;
        return toScreen(s);
    }

private:
    __weak NSWindow* window_;
};

}  // namespace
}  // namespace plataforma::mac

// Holds a C++ object for as long as the NSWindow it is attached to lives, or points at the app's
// own window that owns the NSWindow.
@interface QuandriWindowHandle : NSObject {
@public
    std::unique_ptr<plataforma::Window> owned;
    plataforma::Window* window;
}
@end

@implementation QuandriWindowHandle
@end

// Posts the seam's will-close notification for the app's own windows, whether the app closed the
// window or the person did.
@interface QuandriWindowDelegate : NSObject <NSWindowDelegate> {
@public
    const void* seamObject;
}
@end

@implementation QuandriWindowDelegate
- (void)windowWillClose:(NSNotification*)notification {
    (void)notification;
    if (seamObject && plataforma::Platform::isInstalled()) {
        plataforma::defaultCenter().post(plataforma::windowWillCloseNotification, seamObject);
    }
}
@end

namespace plataforma::mac {

namespace {
char handleKey;

void attach(NSWindow* ns, Window* window, std::unique_ptr<Window> owned) {
    QuandriWindowHandle* handle = [[QuandriWindowHandle alloc] init];
    handle->window = window;
    handle->owned = std::move(owned);
    keepAlive(ns, &handleKey, handle);
}

NSWindowTitleVisibility toNSTitleVisibility(WindowTitleVisibility v) {
    return v == WindowTitleVisibility::visible ? NSWindowTitleVisible : NSWindowTitleHidden;
}

}  // namespace

Window* seamWindow(NSWindow* window) {
    if (!window) return nullptr;
    QuandriWindowHandle* handle = objc_getAssociatedObject(window, &handleKey);
    if (!handle) {
        auto other = std::make_unique<MacOtherWindow>(window);
        Window* raw = other.get();
        attach(window, raw, std::move(other));
        return raw;
    }
    return handle->window;
}

template <typename Base>
MacWindowOf<Base>::MacWindowOf(NSWindow* window) : window_(window) {
    // The C++ window owns the NSWindow; closing must not release it behind ARC's back.
    window_.releasedWhenClosed = NO;
    delegate_ = [[QuandriWindowDelegate alloc] init];
    delegate_->seamObject = static_cast<const void*>(static_cast<const Base*>(this));
    window_.delegate = delegate_;
    attach(window_, this, nullptr);
}

template <typename Base>
MacWindowOf<Base>::~MacWindowOf() {
    delegate_->seamObject = nullptr;
    window_.delegate = nil;
    keepAlive(window_, &handleKey, nil);
    [window_ orderOut:nil];
}

template <typename Base>
void MacWindowOf<Base>::apply() {
    NSWindow* w = window_;
    NSString* title = toNSString(this->title);
    if (![w.title isEqualToString:title]) w.title = title;
    w.titlebarAppearsTransparent = this->titlebarAppearsTransparent;
    w.titleVisibility = toNSTitleVisibility(this->titleVisibility);
    w.movableByWindowBackground = this->movableByWindowBackground;
    if (this->appearance) {
        w.appearance =
            [NSAppearance appearanceNamed:*this->appearance == Appearance::darkAqua ? NSAppearanceNameDarkAqua
                                                                                    : NSAppearanceNameAqua];
    } else {
        w.appearance = nil;
    }
    w.backgroundColor =
        this->backgroundColor ? toNSColor(*this->backgroundColor) : NSColor.windowBackgroundColor;
    if (w.level != this->level) w.level = this->level;
    w.opaque = this->opaque;
    w.hasShadow = this->hasShadow;
    w.ignoresMouseEvents = this->ignoresMouseEvents;
    w.hidesOnDeactivate = this->hidesOnDeactivate;
    w.collectionBehavior = static_cast<NSWindowCollectionBehavior>(this->collectionBehavior);
    if constexpr (std::is_same_v<Base, Panel>) {
        ((NSPanel*)w).becomesKeyOnlyIfNeeded = this->becomesKeyOnlyIfNeeded;
    }
    if (shownContent_ != this->contentView) {
        shownContent_ = this->contentView;
        NSView* content = makeNSView(shownContent_);
        if (content) {
            keepInStep(content);
            w.contentView = content;
        } else {
            w.contentView = [[NSView alloc] initWithFrame:NSZeroRect];
        }
    } else if (NSView* content = w.contentView) {
        syncNSView(content);
    }
}

template <typename Base>
void MacWindowOf<Base>::readBackContentSize() {
    if (this->contentView) {
        this->contentView->frame = Rect{{0, 0}, toSize([window_ contentRectForFrameRect:window_.frame].size)};
    }
}

template <typename Base>
Rect MacWindowOf<Base>::frame() const {
    return toRect(window_.frame);
}

template <typename Base>
bool MacWindowOf<Base>::isVisible() const {
    return window_.visible;
}

template <typename Base>
void MacWindowOf<Base>::orderOut() {
    [window_ orderOut:nil];
}

template <typename Base>
WindowStyleMask MacWindowOf<Base>::styleMask() const {
    return window_.styleMask;
}

template <typename Base>
std::optional<Screen> MacWindowOf<Base>::screen() const {
    NSScreen* s = window_.screen;
    if (!s) return std::nullopt;
    return toScreen(s);
}

template <typename Base>
void MacWindowOf<Base>::setFrame(Rect frame, bool display) {
    apply();
    [window_ setFrame:toCGRect(frame) display:display];
    readBackContentSize();
    if (display) {
        if (NSView* content = window_.contentView) {
            syncNSView(content);
            [content layoutSubtreeIfNeeded];
            [content displayIfNeeded];
        }
    }
}

template <typename Base>
void MacWindowOf<Base>::setContentSize(Size size) {
    apply();
    [window_ setContentSize:toCGSize(size)];
    readBackContentSize();
}

template <typename Base>
void MacWindowOf<Base>::center() {
    [window_ center];
}

template <typename Base>
void MacWindowOf<Base>::orderFrontRegardless() {
    apply();
    [window_ orderFrontRegardless];
}

template <typename Base>
void MacWindowOf<Base>::makeKeyWindow() {
    apply();
    [window_ makeKeyWindow];
}

template <typename Base>
bool MacWindowOf<Base>::isKeyWindow() const {
    return window_.keyWindow;
}

template <typename Base>
void MacWindowOf<Base>::close() {
    // The delegate posts the will-close notification from inside, then AppKit orders it out.
    [window_ close];
}

template class MacWindowOf<ContentWindow>;
template class MacWindowOf<Panel>;

std::shared_ptr<ContentWindow> MacWindowFactory::makeWindow(Rect contentRect, WindowStyleMask style,
                                                            BackingStoreType backing, bool defer) {
    NSWindow* ns = [[NSWindow alloc] initWithContentRect:toCGRect(contentRect)
                                               styleMask:static_cast<NSWindowStyleMask>(style)
                                                 backing:static_cast<NSBackingStoreType>(backing)
                                                   defer:defer];
    return std::make_shared<MacContentWindow>(ns);
}

std::shared_ptr<Panel> MacWindowFactory::makePanel(Rect contentRect, WindowStyleMask style,
                                                   BackingStoreType backing, bool defer) {
    NSPanel* ns = [[NSPanel alloc] initWithContentRect:toCGRect(contentRect)
                                             styleMask:static_cast<NSWindowStyleMask>(style)
                                               backing:static_cast<NSBackingStoreType>(backing)
                                                 defer:defer];
    return std::make_shared<MacPanel>(ns);
}

}  // namespace plataforma::mac
