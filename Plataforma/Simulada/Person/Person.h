#pragma once

// Stands for the person at the machine, as far as the menu bar goes: clicks on status items (with
// modifier keys held), Command-drags of items, and choices in the menu that is open. A click on an
// item with a menu opens the menu; otherwise the click reaches the item's button as a mouse-up of
// its kind, which is the application's current event while the button's action runs, and the
// action fires only when the button was told to send it on that kind of event. Clicks and drags
// need the item to show on the screen; other apps' items take clicks but do nothing here. While a
// menu is open the person can press its key equivalents and click controls in its custom views.
// Those clicks and drags by item stand for gestures whose pointer is not modelled: the pointer
// stays where it was and no event monitor hears of them.
//
// The pointer (PersonPointer.cpp) is the faithful form, and the only one the app's event monitors
// see: the person moves it along a path with mouse-moved events at 60 Hz (mouse-dragged while the
// button is down) and none while it rests, presses and releases the left button where it is,
// holds and releases Command (flags-changed events), and scrolls with a wheel or a trackpad (a
// gesture is a series of events, with momentum after the fingers lift). Every event goes where a
// Mac sends it (docs/SIMULATION.md, "The pointer and event monitors").
//
// In the app's own windows the person clicks buttons by their titles, presses Return in the key
// window, and closes the front window with its close button; each runs as the app's code. With the
// pointer, the views' tracking areas in the app's windows hear it enter and leave them as it moves,
// and a press and release on a button of a window that takes the mouse click it (PersonPanels.cpp).
// A click in a window of the app while another app is in front activates the app (never declined:
// it is the person's act) and goes no further; a non-activating panel's click leaves the app where
// it was and reaches its buttons (PersonWindows.cpp).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Events.h"
#include "Plataforma/Menu.h"
#include "Plataforma/Simulada/Machine/SimulatedEventMonitors.h"
#include "Plataforma/Simulada/MenuBar/SimulatedMenuTracking.h"
#include "Plataforma/Simulada/Person/PersonsMachine.h"
#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

class SimulatedWindow;
struct BarItem;

class Person {
public:
    explicit Person(PersonsMachine& machine) : machine_(machine) {}

    // False when no such item shows on the screen. Items are named by their id or by their title
    // or image description.
    bool leftClick(std::uint64_t itemId, std::uint64_t modifierFlags = 0);
    bool leftClick(std::string_view text, std::uint64_t modifierFlags = 0);
    bool rightClick(std::uint64_t itemId, std::uint64_t modifierFlags = 0);
    bool rightClick(std::string_view text, std::uint64_t modifierFlags = 0);
    // Holds Command and drags the item until the pointer is at x; see MenuBar::commandDrag.
    bool commandDrag(std::uint64_t itemId, CGFloat x);
    bool commandDrag(std::string_view text, CGFloat x);

    // What the person will do in the next menu that opens: a click that opens a menu returns only
    // once the menu has closed, so the session is planned before the click.
    // inNextMenu().choose("Idioma", "English"); inNextMenu().wait(20).dismiss().
    MenuSession& inNextMenu();

    // While a menu is open (from a MenuSession's look, or as the simulator's person), what the
    // person does now.
    // The open menu, if any.
    std::shared_ptr<Menu> openMenu() const;
    // Chooses an item of the open menu by its title, through submenus: chooseMenuItem("Idioma",
    // "English"). False when there is no such choosable item.
    template <typename... Titles>
    bool chooseMenuItem(const Titles&... titles) {
        return choosePath({std::string(titles)...});
    }
    bool choosePath(const std::vector<std::string>& titles);
    // Closes the open menu without choosing (Escape, or a click elsewhere).
    bool dismissMenu();
    // Presses a key with modifiers while the menu is open: pressKey("q", ModifierFlags::command).
    // False when no item of the open menu answers it.
    bool pressKey(std::string_view key, std::uint64_t modifierFlags);
    // Clicks the control with this accessibility label in a custom view of the open menu.
    bool clickMenuView(std::string_view accessibilityLabel);

    // Presses a key combination anywhere (a virtual key code and Carbon's modifier mask): it goes to
    // the hot key registered for it, if any (SimulatedHotKeys); otherwise, with the app in front
    // and a window of it key, to that window as a key-down event (its local monitors see it).
    void pressKeyCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers);

    // The pointer, in global coordinates (origin at the bottom left of the first screen, y up).
    // Mouse-moved events come at this rate while the pointer moves (a choice near a Mac's display
    // rate).
    static constexpr double pointerEventsPerSecond = 60;
    const Point& pointerLocation() const { return pointer_; }
    // Moves the pointer in a straight line to the point, taking the seconds given: one event every
    // 1/60 s, the first 1/60 s after the start, the last at the point (0 s: one event at once). A
    // point off every screen stops at the nearest point of one, as the pointer cannot leave them.
    void movePointer(Point to, double seconds = 0.2);
    // Along the points in turn, at an even speed, in the seconds given.
    void movePointerAlong(const std::vector<Point>& path, double seconds);
    // Onto the middle of an item shown on the bar, named as for clicks; false when none shows.
    bool movePointerOnto(std::string_view text, double seconds = 0.2);
    // The hand keeps still: time passes and no event comes.
    void rest(double seconds);
    // Puts the pointer there with no event at all, as CGWarpMouseCursorPosition does: for setting
    // up a machine, never as a person's gesture.
    void warpPointer(Point to);
    // The pointer back on a screen after the screens changed, as the system moves it.
    void keepPointerOnScreens();

    // The left button, where the pointer is. A press on an item of the running app goes to its
    // button, which tracks the click: the release goes to the tracking, not to any monitor, and
    // the click acts only when the pointer is still on the item. With Command held, a press on any
    // item of the bar is the system's: it drags the item, which drops where the pointer is at the
    // release (when it moved).
    void pressButton();
    void releaseButton();
    void clickButton() {
        pressButton();
        releaseButton();
    }
    bool isButtonDown() const { return press_.has_value(); }
    // The item a Command-press took and the system drags with the pointer until the release; 0 when
    // none is being dragged.
    std::uint64_t draggedItem() const { return press_ ? press_->dragged : 0; }
    // Command goes down or up: a flags-changed event.
    void holdCommand();
    void releaseCommand();

    // A mouse wheel turned by notches (positive up): one event a notch, 0.05 s apart, each of
    // one line.
    void scrollWheel(int notches);
    // A two-finger scroll on a trackpad, moving by the points given in the seconds given: events at
    // 60 Hz, then one with no deltas as the fingers lift, then momentum events slowing down, then
    // one with no deltas as the momentum ends.
    void swipe(CGFloat deltaY, double seconds = 0.15, CGFloat deltaX = 0);
    // Two fingers touch the trackpad and rest: one scroll event with no deltas, as a Mac sends
    // when a scroll may begin.
    void touchTrackpad();

    // Clicks the button with this title in the frontmost of the app's windows on the screen that
    // shows one. False when none does. A click that activates the app only brings the window
    // forward: the button is not pressed.
    bool pressWindowButton(std::string_view title);
    // Presses Return in the key window: the button whose key equivalent it is. False when there is
    // no key window or no such button.
    bool pressReturn();
    // Clicks the close button of the frontmost of the app's windows that has one at this point
    // (global coordinates): the window closes as its button closes it. False when none is there.
    bool clickCloseButtonAt(Point point);
    // Clicks the close button of the app's frontmost closable window. False when there is none.
    bool closeFrontWindow();
    // Moves the pointer onto the middle of the first button, in the app's windows on the screen
    // front to back, that the test accepts; false when none shows.
    bool movePointerOntoWindowButton(const std::function<bool(const Button&)>& matches, double seconds = 0.2);

private:
    bool click(std::uint64_t itemId, EventType type, std::uint64_t modifierFlags);
    std::uint64_t idOf(std::string_view text) const;

    // The pointer's side (PersonPointer.cpp).
    struct Press {
        EventTarget target = EventTarget::otherApp;
        // The running app's item whose button tracks the click.
        std::uint64_t appItem = 0;
        // The item the system drags, Command held at the press.
        std::uint64_t dragged = 0;
        Point start;
        // A button of the app's windows that tracks the click, with the tree that holds it.
        Button* button = nullptr;
        std::shared_ptr<View> root;
    };
    // The app's frontmost window under the point that takes the mouse, if any.
    SimulatedWindow* windowAt(Point p) const;
    // The innermost button of that window under the point.
    Button* buttonAt(Point p) const;
    // A click in one of the app's windows (PersonWindows.cpp): it activates the app unless the window
    // is a non-activating panel or the app is active already, and makes the window key. True when it
    // activated the app: that click goes no further than the window (its buttons do not take it).
    bool focus(SimulatedWindow& window);
    // Tells the views' tracking areas that the pointer entered or left them, and the app's status
    // items' areas (trackItems).
    void track();
    void trackItems();
    // An area reports now under its active option.
    bool areaIsActive(TrackingAreaOptions options, bool keyWindow) const;
    // An area of these options makes the pointer's movements reach its window.
    bool asksForMovements(TrackingAreaOptions options) const;
    // The app's window under the point asks for mouse-moved events.
    bool movementsAskedAt(Point p) const;
    std::uint64_t modifiers() const;
    void moveTo(Point to);
    void scroll(double dx, double dy);
    // The window under the point belongs to the running app.
    EventTarget targetAt(Point p) const;
    // The item shown on the bar under the point, if any.
    std::shared_ptr<const BarItem> itemAt(Point p) const;
    // The machine hands the event to the running app's monitors; answers what its window gets.
    std::optional<Event> deliver(const Event& event, EventTarget target);

    PersonsMachine& machine_;
    // The middle of the built-in screen, until the person moves it (a choice).
    Point pointer_{720, 450};
    bool command_ = false;
    std::optional<Press> press_;
    // The views whose tracking areas hold the pointer, as they last heard.
    std::vector<const View*> inside_;
    // The app's status items' areas that hold the pointer: the item and the area's index.
    std::vector<std::pair<std::uint64_t, std::size_t>> insideItems_;
};

}  // namespace plataforma::simulada
