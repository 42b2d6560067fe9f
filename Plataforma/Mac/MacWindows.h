#pragma once

// Windows on NSWindow and NSPanel: the app's own (WindowFactory), and any other window of the
// process the seam hands out (a status item's), seen through a small wrapper that lives as long as
// the NSWindow.

#import <AppKit/AppKit.h>

#include "Plataforma/Windows.h"

@class QuandriWindowDelegate;

namespace plataforma::mac {

// The seam's window for an NSWindow of this process: the app's own window made by the factory, or
// a wrapper kept with the NSWindow; null for nil.
Window* seamWindow(NSWindow* window);

// What the factory's windows and panels share: the NSWindow they own, the fields applied to it
// before every operation, and the will-close notification posted on the seam's centre.
template <typename Base>
class MacWindowOf final : public Base {
public:
    MacWindowOf(NSWindow* window);
    ~MacWindowOf() override;
    MacWindowOf(const MacWindowOf&) = delete;
    MacWindowOf& operator=(const MacWindowOf&) = delete;

    NSWindow* nsWindow() const { return window_; }

    Rect frame() const override;
    bool isVisible() const override;
    void orderOut() override;
    WindowStyleMask styleMask() const override;
    std::optional<Screen> screen() const override;
    void setFrame(Rect frame, bool display) override;
    void setContentSize(Size size) override;
    void center() override;
    void orderFrontRegardless() override;
    void makeKeyWindow() override;
    bool isKeyWindow() const override;
    void close() override;

private:
    void apply();
    void readBackContentSize();

    NSWindow* window_;
    QuandriWindowDelegate* delegate_;
    std::shared_ptr<View> shownContent_;
};

using MacContentWindow = MacWindowOf<ContentWindow>;
using MacPanel = MacWindowOf<Panel>;

class MacWindowFactory final : public WindowFactory {
public:
    std::shared_ptr<ContentWindow> makeWindow(Rect contentRect, WindowStyleMask style,
                                              BackingStoreType backing, bool defer) override;
    std::shared_ptr<Panel> makePanel(Rect contentRect, WindowStyleMask style, BackingStoreType backing,
                                     bool defer) override;
};

}  // namespace plataforma::mac
