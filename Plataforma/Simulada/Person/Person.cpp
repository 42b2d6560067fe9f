#include "Plataforma/Simulada/Person/Person.h"

#include "Plataforma/Simulada/Machine/SimulatedHotKeys.h"
#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"
#include "Plataforma/Valores/KeyCodes.h"

namespace plataforma::simulada {

namespace {

EventType pressOf(EventType release) {
    return release == EventType::rightMouseUp ? EventType::rightMouseDown : EventType::leftMouseDown;
}

}  // namespace

std::uint64_t Person::idOf(std::string_view text) const {
    auto item = machine_.menuBar().find(text);
    return item ? item->id : 0;
}

bool Person::click(std::uint64_t itemId, EventType type, std::uint64_t modifierFlags) {
    auto item = machine_.menuBar().item(itemId);
    if (!item || !item->isVisible() || !machine_.menuBar().isOnScreen(*item)) return false;
    // Another app's item: it takes the click, and what it does is not modelled here.
    if (item->run == 0) return true;
    bool delivered = false;
    machine_.callApp(item->run, [&] {
        delivered = true;
        if (item->menu) {
            machine_.clickItem(*item, std::nullopt);
            return;
        }
        // The press, then the release; the button acts on whichever its mask names.
        for (EventType phase : {pressOf(type), type}) {
            if (!machine_.appTakesEvents()) return;
            if ((item->sendActionOn & eventMask(phase)) != 0)
                machine_.clickItem(*item, Event{phase, modifierFlags});
        }
    });
    return delivered;
}

bool Person::leftClick(std::uint64_t itemId, std::uint64_t modifierFlags) {
    return click(itemId, EventType::leftMouseUp, modifierFlags);
}
bool Person::leftClick(std::string_view text, std::uint64_t modifierFlags) {
    return leftClick(idOf(text), modifierFlags);
}
bool Person::rightClick(std::uint64_t itemId, std::uint64_t modifierFlags) {
    return click(itemId, EventType::rightMouseUp, modifierFlags);
}
bool Person::rightClick(std::string_view text, std::uint64_t modifierFlags) {
    return rightClick(idOf(text), modifierFlags);
}

bool Person::commandDrag(std::uint64_t itemId, CGFloat x) {
    auto item = machine_.menuBar().item(itemId);
    if (!item || !item->isVisible() || !machine_.menuBar().isOnScreen(*item)) return false;
    return machine_.menuBar().commandDrag(itemId, x);
}
bool Person::commandDrag(std::string_view text, CGFloat x) { return commandDrag(idOf(text), x); }

MenuSession& Person::inNextMenu() { return machine_.menus().scriptNextMenu(); }
std::shared_ptr<Menu> Person::openMenu() const { return machine_.menus().openMenu(); }
bool Person::choosePath(const std::vector<std::string>& titles) { return machine_.menus().choose(titles); }
bool Person::dismissMenu() { return machine_.menus().dismiss(); }
bool Person::pressKey(std::string_view key, std::uint64_t modifierFlags) {
    return machine_.menus().pressKey(std::string(key), modifierFlags);
}
bool Person::clickMenuView(std::string_view accessibilityLabel) {
    return machine_.menus().clickView(std::string(accessibilityLabel));
}

void Person::pressKeyCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    auto& keys = machine_.hotKeys();
    // The app's own hot key takes the press wherever the person is. Otherwise the app's key window
    // (there is one only while the app is in front, or for a non-activating panel) has the keyboard
    // and gets it, even a combination another app holds (a choice: a shortcut recorder must see what
    // it is asked to take); else it goes to whoever holds it, or to nothing.
    auto* windows = machine_.appWindows();
    if (!keys.heldByTheApp(keyCode, carbonModifiers) && windows && windows->keyWindow()) {
        Event key{EventType::keyDown, modifierFlags(carbonModifiers)};
        key.keyCode = static_cast<std::uint16_t>(keyCode);
        deliver(key, EventTarget::thisApp);
        return;
    }
    keys.press(keyCode, carbonModifiers);
}

}  // namespace plataforma::simulada
