#pragma once

// Stands for the person at the machine, as far as the menu bar goes: clicks on status items (with
// modifier keys held), Command-drags of items, and choices in the menu that is open. A click on an
// item with a menu opens the menu; otherwise the click reaches the item's button as a mouse-up of
// its kind, which is the application's current event while the button's action runs, and the
// action fires only when the button was told to send it on that kind of event. Clicks and drags
// need the item to show on the screen; other apps' items take clicks but do nothing here. While a
// menu is open the person can press its key equivalents and click controls in its custom views.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Events.h"
#include "Plataforma/Menu.h"
#include "Plataforma/Simulada/SimulatedMenuTracking.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma::simulada {

class SimulatedMac;

class Person {
public:
    explicit Person(SimulatedMac& mac) : mac_(mac) {}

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
    // the hot key registered for it, if any (SimulatedHotKeys).
    void pressKeyCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers);

private:
    bool click(std::uint64_t itemId, EventType type, std::uint64_t modifierFlags);
    std::uint64_t idOf(std::string_view text) const;

    SimulatedMac& mac_;
};

}  // namespace plataforma::simulada
