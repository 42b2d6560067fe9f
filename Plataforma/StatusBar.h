#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Events.h"
#include "Plataforma/Image.h"
#include "Plataforma/Views.h"
#include "Plataforma/Windows.h"

namespace plataforma {

inline constexpr CGFloat variableStatusItemLength = -1;
inline constexpr CGFloat squareStatusItemLength = -2;

// The button of a status item: what it shows and what a click on it does.
class StatusBarButton {
public:
    virtual ~StatusBarButton() = default;
    virtual void setImage(std::shared_ptr<Image> image) = 0;
    virtual std::shared_ptr<Image> image() const = 0;
    // The target/action pair, as one callable.
    virtual void setAction(std::function<void()> action) = 0;
    // The action fires only for the event types in the mask (left mouse-up by default).
    virtual void sendActionOn(EventMask mask) = 0;
    // Clicks the button as if the user had: with a menu attached to the item, opens the menu;
    // otherwise sends the action. Synchronous, as on a Mac: with a menu it returns only once the
    // menu has closed, after menuDidClose and the chosen item's action have run inside the call,
    // which may by then have released this very item (the caller holds it if it goes on using it).
    virtual void performClick() = 0;
    // The status item's window; absent before the item is placed on a screen.
    virtual Window* window() const = 0;
    // A tracking area over the button's visible rectangle (addTrackingArea: with an NSTrackingArea
    // of these options and an owner whose mouseEntered: and mouseExited: call the two back on the
    // main thread). It lives as long as the button.
    virtual void addTrackingArea(TrackingAreaOptions options, std::function<void()> entered,
                                 std::function<void()> exited) = 0;
    // The appearance the bar draws the button in (effectiveAppearance, its best match of the two):
    // dark in Dark Mode, and over a dark desktop picture in Light Mode too, where the bar's text and
    // template images turn white.
    virtual Appearance effectiveAppearance() const = 0;
};

class Menu;

class StatusItem {
public:
    virtual ~StatusItem() = default;
    virtual CGFloat length() const = 0;
    virtual void setLength(CGFloat length) = 0;
    virtual std::string autosaveName() const = 0;
    // Naming an item makes the system place it by the position stored under
    // "NSStatusItem Preferred Position <name>" in the app's defaults. The system writes that key
    // itself, inside the app, when the person Command-drags items: one write a key, each posting
    // the defaults-changed notification at once.
    virtual void setAutosaveName(std::string name) = 0;
    // The item's button; the item owns it.
    virtual StatusBarButton* button() const = 0;
    virtual void setMenu(std::shared_ptr<Menu> menu) = 0;
    virtual std::shared_ptr<Menu> menu() const = 0;
};

class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual CGFloat thickness() const = 0;
    // A new item; the bar owns nothing of it: it leaves the bar when the last reference goes. It
    // is laid out a little later, and its window sits at the origin until then.
    virtual std::shared_ptr<StatusItem> statusItem(CGFloat length) = 0;
    // Takes the item out of the menu bar; the system forgets its stored position, a write of the
    // app's defaults that posts its change notification before this returns.
    virtual void removeStatusItem(StatusItem& item) = 0;
};

}  // namespace plataforma
