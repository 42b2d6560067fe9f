#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Drawing.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

class View;

// A window's style mask, with AppKit's bit values.
using WindowStyleMask = std::uint64_t;
namespace WindowStyle {
inline constexpr WindowStyleMask borderless = 0;
inline constexpr WindowStyleMask titled = 1u << 0;
inline constexpr WindowStyleMask closable = 1u << 1;
inline constexpr WindowStyleMask miniaturizable = 1u << 2;
inline constexpr WindowStyleMask resizable = 1u << 3;
// A panel that does not make its app active when the person clicks it.
inline constexpr WindowStyleMask nonactivatingPanel = 1u << 7;
// The content view fills the whole window, under its title bar.
inline constexpr WindowStyleMask fullSizeContentView = 1u << 15;
}  // namespace WindowStyle

// Window levels (CGWindowLevelForKey): ordinary windows, floating ones above them, modal panels, and
// the status items' windows of the menu bar.
inline constexpr long normalWindowLevel = 0;
inline constexpr long floatingWindowLevel = 3;
inline constexpr long modalPanelWindowLevel = 8;
inline constexpr long statusWindowLevel = 25;

// How a window behaves across Spaces and full-screen apps, with AppKit's bit values.
using WindowCollectionBehavior = std::uint64_t;
namespace WindowCollection {
inline constexpr WindowCollectionBehavior canJoinAllSpaces = 1u << 0;
inline constexpr WindowCollectionBehavior stationary = 1u << 4;
inline constexpr WindowCollectionBehavior fullScreenAuxiliary = 1u << 8;
}  // namespace WindowCollection

// Posted by a window as it begins to close, with the window as the notification's object.
inline constexpr auto windowWillCloseNotification = "NSWindowWillCloseNotification";

// A window as the product observes and moves it. Frames are in screen coordinates with the origin
// at the bottom left of the main screen. The platform owns its windows: the product holds a pointer
// to one only while the object that handed it out (a status item's button) lives, and asks that
// object again rather than keeping the pointer. Every call is synchronous, on the main thread.
class Window {
public:
    virtual ~Window() = default;
    virtual Rect frame() const = 0;
    virtual bool isVisible() const = 0;
    virtual void orderOut() = 0;
    // Fixed when the window is made; a status item's window is borderless.
    virtual WindowStyleMask styleMask() const = 0;
    // The screen that holds the most of the window; absent when it lies on none.
    virtual std::optional<Screen> screen() const = 0;
    // A rectangle of the window's own coordinates (origin at its bottom left) in screen coordinates.
    Rect convertRectToScreen(Rect rect) const {
        const Rect f = frame();
        return Rect::make(f.minX() + rect.minX(), f.minY() + rect.minY(), rect.width(), rect.height());
    }
};

enum class WindowTitleVisibility { visible, hidden };
enum class BackingStoreType { buffered = 2 };
// The named appearances a window can be forced into; none follows the system's.
enum class Appearance { aqua, darkAqua };

// A window the app makes and fills with its own content view (an NSWindow made with
// initWithContentRect:styleMask:backing:defer:). The fields are what the app sets; the platform
// reads them whenever it shows the window. The operations act at once, on the main thread.
class ContentWindow : public Window {
public:
    std::string title;
    bool titlebarAppearsTransparent = false;
    WindowTitleVisibility titleVisibility = WindowTitleVisibility::visible;
    // True by default, as on a Mac: closing then lets the window go, and any later message to it is
    // a use of a freed object. A window the app keeps and reopens turns it off.
    bool releasedWhenClosed = true;
    bool movableByWindowBackground = false;
    std::optional<Appearance> appearance;
    std::optional<Color> backgroundColor;
    long level = normalWindowLevel;
    // Draws nothing where its content does not: the window shows through around it.
    bool opaque = true;
    bool hasShadow = true;
    // The pointer's events pass through it to whatever lies below, as if it were not there.
    bool ignoresMouseEvents = false;
    // Takes the window off the screen while its app is not the active one; a panel's default.
    bool hidesOnDeactivate = false;
    WindowCollectionBehavior collectionBehavior = 0;
    // Read by the platform, as the field; setContentView also tells the view its window.
    std::shared_ptr<View> contentView;

    // The content view, which then answers this window as its window (and the one it replaces, none).
    void setContentView(std::shared_ptr<View> view);
    // Moves and sizes the window (frame in screen coordinates); with display, its content is laid
    // out and drawn at once.
    virtual void setFrame(Rect frame, bool display) = 0;

    // Sizes the window so that its content area has this size.
    virtual void setContentSize(Size size) = 0;
    // Places the window centred across the main screen and somewhat above its middle.
    virtual void center() = 0;
    // Brings it to the front of its level, even while the app is not active.
    virtual void orderFrontRegardless() = 0;
    // Makes it the window that receives the keyboard.
    virtual void makeKeyWindow() = 0;
    virtual bool isKeyWindow() const = 0;
    // Posts windowWillCloseNotification (observers run inside the call), then takes the window
    // off the screen; the person's close button does the same.
    virtual void close() = 0;
};

// A panel (an NSPanel): a window that floats for the app without being its main window.
class Panel : public ContentWindow {
public:
    Panel() { hidesOnDeactivate = true; }
    // Becomes key only when a view that takes the keyboard is clicked: a strip of buttons never.
    bool becomesKeyOnlyIfNeeded = false;
};

// Makes the app's windows.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // A new window, not on screen yet, whose content area is the rectangle.
    virtual std::shared_ptr<ContentWindow> makeWindow(Rect contentRect, WindowStyleMask style,
                                                      BackingStoreType backing, bool defer) = 0;
    // A new panel, made the same way.
    virtual std::shared_ptr<Panel> makePanel(Rect contentRect, WindowStyleMask style,
                                             BackingStoreType backing, bool defer) = 0;
};

}  // namespace plataforma
