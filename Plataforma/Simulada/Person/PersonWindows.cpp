// The person in the app's own windows.

#include <functional>

#include "Plataforma/Simulada/Person/Person.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

// Searches depth first, a view before its subviews, and the first match wins. The result points
// into the tree without owning it, so the caller must keep the root alive while using it.
Button* findButton(View& view, const std::function<bool(const Button&)>& matches) {
    if (auto* button = dynamic_cast<Button*>(&view); button && matches(*button)) return button;
    for (const auto& sub : view.subviews())
        if (auto* found = findButton(*sub, matches)) return found;
    return nullptr;
}

// An attributed title, when set, takes the place of the plain one.
std::string titleOf(const Button& button) {
    return button.attributedTitle ? button.attributedTitle->plainText() : button.title;
}

}  // namespace

bool Person::focus(SimulatedWindow& window) {
    // Read before activating, since activation changes the answer. A nonactivating panel takes the
    // click while the app stays in the background.
    const bool activates = !machine_.appIsActive() && !window.isNonactivatingPanel();
    if (activates) machine_.activateAppByClick();
    machine_.appWindows()->clicked(window);
    return activates;
}

bool Person::pressWindowButton(std::string_view title) {
    auto* windows = machine_.appWindows();
    if (!windows) return false;
    for (auto* window : windows->shownWindows()) {
        if (!window->contentView) continue;
        // The tree is held through the click: the action may close or replace the window.
        auto root = window->contentView;
        Button* button = findButton(*root, [title](const Button& b) { return titleOf(b) == title; });
        if (!button) continue;
        // A click that brings the app forward is spent on that: the button is not pressed, yet the
        // answer is true. With the app in the background, an ordinary window's button acts on the
        // second call.
        if (focus(*window)) return true;
        machine_.callApp(machine_.runNumber(), [&] {
            button->highlighted = false;
            button->performClick();
        });
        return true;
    }
    return false;
}

bool Person::clickCloseButtonAt(Point point) {
    auto* windows = machine_.appWindows();
    if (!windows) return false;
    for (auto* window : windows->shownWindows()) {
        const Rect frame = window->placedFrame();
        auto button = closeButtonFrame(*window, frame.size);
        // The button's frame is relative to the window's, so the origins are added: a window at
        // (100, 50) with a button at (8, 6) is tested from (108, 56).
        if (!button ||
            !Rect{{frame.minX() + button->minX(), frame.minY() + button->minY()}, button->size}.contains(
                point))
            continue;
        machine_.callApp(machine_.runNumber(), [&] { window->close(); });
        return true;
    }
    return false;
}

// Goes to the key window alone and, unlike pressWindowButton, neither activates the app nor
// changes focus.
bool Person::pressReturn() {
    auto* windows = machine_.appWindows();
    SimulatedWindow* key = windows ? windows->keyWindow() : nullptr;
    if (!key || !key->contentView) return false;
    // Shared ownership keeps the button alive if its action replaces the window's content.
    auto root = key->contentView;
    Button* button = findButton(*root, [](const Button& b) { return b.keyEquivalent == "\r"; });
    if (!button) return false;
    machine_.callApp(machine_.runNumber(), [&] { button->performClick(); });
    return true;
}

bool Person::closeFrontWindow() {
    auto* windows = machine_.appWindows();
    if (!windows) return false;
    for (auto* window : windows->shownWindows()) {
        // Windows without the closable style are passed over, so the one closed may lie behind
        // others.
        if ((window->styleMask() & WindowStyle::closable) == 0) continue;
        machine_.callApp(machine_.runNumber(), [&] { window->close(); });
        return true;
    }
    return false;
}

}  // namespace plataforma::simulada
