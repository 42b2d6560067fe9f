#pragma once

// Stands for the windows one run of the app makes, and the window server's order of them.
//
// - A new window is off the screen; its frame is its content rectangle, grown by a title bar of
//   28 points at the top when it is titled without a full-size content view. setContentSize keeps
//   the top left corner where it was; center places it as the system centres a window (see
//   centredWindowFrame).
// - On the screen the windows stand front to back, higher levels in front of lower ones;
//   orderFrontRegardless brings one to the front of its level, orderOut takes it off. The window
//   server keeps a window on the screen alive even when the app lets go of it.
// - Only a titled window can become key; the key window is the one the person's keys reach. It
//   stops being key when it leaves the screen. An app that is not active has no key window: the
//   one made key is key again once the app activates. A non-activating panel is the exception: it
//   is key while its app is not active.
// - The person's click in a window that can become key makes it key, unless it is a panel that
//   becomes key only if needed (nothing here takes the keyboard); whether the click also activates
//   the app is the person's side.
// - close() posts NSWindowWillCloseNotification with the window as its object, then orders it out.
//   A window released when closed (AppKit's default) is gone after that: any later message to it
//   stops the test with a message, as a message to a freed window crashes on a Mac.
// - While the app is hidden none of its windows shows; they come back when it activates. A window
//   that hides on deactivation (a panel's default) shows only while its app is the active one: an
//   accessory app's panel ordered in while another app is in front stays unseen.
// - A panel is a window of the same kind; what it adds is read by the person's side: a
//   non-activating one leaves the active app in front when clicked, one that ignores the mouse lets
//   the pointer's events through to what lies below, and a panel that becomes key only if needed
//   never does for a strip of buttons (nothing in it takes the keyboard).
// - setFrame moves and sizes the window; with display, and when the window is ordered in, the
//   content view fills its content area, the layout places every view within it (SimulatedLayout)
//   and each view of the tree updates its tracking areas.
// - A window's screen is the one holding most of its frame; none when no screen holds any of it.

#include <functional>
#include <memory>
#include <vector>

#include "Plataforma/Notifications.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Windows.h"

namespace plataforma::simulada {

class SimulatedWindows;

class SimulatedWindow final : public Panel {
public:
    static constexpr CGFloat titleBarHeight = 28;

    SimulatedWindow(SimulatedWindows& owner, Rect frame, WindowStyleMask style)
        : owner_(&owner), frame_(frame), style_(style) {}

    Rect frame() const override;
    bool isVisible() const override;
    void orderOut() override;
    WindowStyleMask styleMask() const override { return style_; }
    std::optional<Screen> screen() const override;
    void setFrame(Rect frame, bool display) override;
    void setContentSize(Size size) override;
    void center() override;
    void orderFrontRegardless() override;
    void makeKeyWindow() override;
    bool isKeyWindow() const override;
    void close() override;

    bool isReleased() const { return released_; }
    // Its frame, for the machine's own reading (no message to the window).
    Rect placedFrame() const { return frame_; }
    // How many times it was asked to close.
    int closeCount() const { return closings_; }
    // A panel whose click leaves its app where it was, and which can be key while the app is not
    // active.
    bool isNonactivatingPanel() const { return panel_ && (style_ & WindowStyle::nonactivatingPanel) != 0; }

private:
    friend class SimulatedWindows;
    // Every message goes through here: on the main thread, and not to a released window.
    void check(const char* selector) const;
    CGFloat titleBar() const;
    // The content view fills the content area and is laid out; its views set their tracking areas.
    void layOut();

    SimulatedWindows* owner_;
    Rect frame_;
    WindowStyleMask style_;
    bool panel_ = false;
    bool released_ = false;
    int closings_ = 0;
};

class SimulatedWindows final : public WindowFactory {
public:
    SimulatedWindows(NotificationCenter& center, const Screens& screens)
        : center_(center), screens_(screens) {}

    std::shared_ptr<ContentWindow> makeWindow(Rect contentRect, WindowStyleMask style,
                                              BackingStoreType backing, bool defer) override;
    std::shared_ptr<Panel> makePanel(Rect contentRect, WindowStyleMask style, BackingStoreType backing,
                                     bool defer) override;

    // The run's windows that are not released, in the order they were made.
    std::vector<SimulatedWindow*> windows() const;
    // Those showing now, front to back.
    std::vector<SimulatedWindow*> shownWindows() const;
    // The window the person's keys reach now, if any.
    SimulatedWindow* keyWindow() const;
    // The person clicked in the window, which is on the screen: it becomes key if a click makes it so.
    void clicked(SimulatedWindow& window);
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isHidden() const { return hidden_; }
    // Whether the app is the active one, as the workspace knows; active when no one says.
    void setAppIsActive(std::function<bool()> isActive) { active_ = std::move(isActive); }

private:
    friend class SimulatedWindow;
    bool isOnScreen(const SimulatedWindow* window) const;
    std::shared_ptr<SimulatedWindow> strong(SimulatedWindow* window) const;
    std::shared_ptr<SimulatedWindow> make(Rect contentRect, WindowStyleMask style);
    // On the screen and not hidden, by the app's hiding or by its deactivation.
    bool isShown(const SimulatedWindow* window) const;
    // The window made key is key now: shown, and its app active unless it is a non-activating panel.
    bool isKey(const SimulatedWindow* window) const;
    void bringToFront(SimulatedWindow* window);
    void takeOff(SimulatedWindow* window);

    NotificationCenter& center_;
    const Screens& screens_;
    std::vector<std::weak_ptr<SimulatedWindow>> all_;
    // On the screen, front first, each kept alive by the window server.
    std::vector<std::shared_ptr<SimulatedWindow>> onScreen_;
    SimulatedWindow* key_ = nullptr;
    bool hidden_ = false;
    std::function<bool()> active_;
};

}  // namespace plataforma::simulada
