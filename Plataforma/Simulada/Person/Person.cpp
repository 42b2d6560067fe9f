#include "Plataforma/Simulada/Person/Person.h"

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Valores/KeyCodes.h"

namespace plataforma::simulada {

namespace {

EventType pressOf(EventType release) {
    return release == EventType::rightMouseUp ? EventType::rightMouseDown : EventType::leftMouseDown;
}

}  // namespace

std::uint64_t Person::idOf(std::string_view text) const {
    auto item = mac_.menuBar_.find(text);
    return item ? item->id : 0;
}

bool Person::click(std::uint64_t itemId, EventType type, std::uint64_t modifierFlags) {
    auto item = mac_.menuBar_.item(itemId);
    if (!item || !item->isVisible() || !mac_.menuBar_.isOnScreen(*item)) return false;
    // Another app's item: it takes the click, and what it does is not modelled here.
    if (item->run == 0) return true;
    bool delivered = false;
    mac_.callApp(item->run, [&] {
        delivered = true;
        if (item->menu) {
            mac_.clickItem(*item, std::nullopt);
            return;
        }
        // The press, then the release; the button acts on whichever its mask names.
        for (EventType phase : {pressOf(type), type}) {
            if (!mac_.process_ || mac_.pendingEnd_) return;
            if ((item->sendActionOn & eventMask(phase)) != 0)
                mac_.clickItem(*item, Event{phase, modifierFlags});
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
    auto item = mac_.menuBar_.item(itemId);
    if (!item || !item->isVisible() || !mac_.menuBar_.isOnScreen(*item)) return false;
    return mac_.menuBar_.commandDrag(itemId, x);
}
bool Person::commandDrag(std::string_view text, CGFloat x) { return commandDrag(idOf(text), x); }

MenuSession& Person::inNextMenu() { return mac_.menus_.scriptNextMenu(); }
std::shared_ptr<Menu> Person::openMenu() const { return mac_.menus_.openMenu(); }
bool Person::choosePath(const std::vector<std::string>& titles) { return mac_.menus_.choose(titles); }
bool Person::dismissMenu() { return mac_.menus_.dismiss(); }
bool Person::pressKey(std::string_view key, std::uint64_t modifierFlags) {
    return mac_.menus_.pressKey(std::string(key), modifierFlags);
}
bool Person::clickMenuView(std::string_view accessibilityLabel) {
    return mac_.menus_.clickView(std::string(accessibilityLabel));
}

void Person::pressKeyCombination(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    auto& keys = mac_.hotKeysRecord();
    // The app's own hot key takes the press wherever the person is. Otherwise, with the app in
    // front, its key window has the keyboard and gets it, even a combination another app holds
    // (a choice: a shortcut recorder must see what it is asked to take); else it goes to whoever
    // holds it, or to nothing.
    auto* windows = mac_.appWindows();
    if (!keys.heldByTheApp(keyCode, carbonModifiers) && appIsActive() && windows && windows->keyWindow()) {
        Event key{EventType::keyDown, modifierFlags(carbonModifiers)};
        key.keyCode = static_cast<std::uint16_t>(keyCode);
        deliver(key, EventTarget::thisApp);
        return;
    }
    keys.press(keyCode, carbonModifiers);
}

}  // namespace plataforma::simulada
