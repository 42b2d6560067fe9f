// The pointer in the app's own windows: tracking areas entered and left, and buttons clicked.

#include <algorithm>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Person/Person.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

// A view's rectangle on the screen, in global coordinates.
Rect onScreen(const SimulatedWindow& window, const View& view, Rect r) {
    // Both spaces have y pointing up, so the origins simply add: a view rectangle at (10, 20) in a
    // window placed at (100, 200) lands at (110, 220) with its size unchanged.
    const Rect f = window.placedFrame();
    const Rect w = view.convertRectToWindow(r);
    return Rect::make(f.minX() + w.minX(), f.minY() + w.minY(), w.width(), w.height());
}

// Inside, the right and top edges excluded: neighbouring buttons touch.
bool isInside(Rect r, Point p) {
    // With buttons spanning x 100 to 180 and 180 to 260, a point at x = 180 fails the first test
    // and passes the second, so only one of them takes it.
    return p.x >= r.minX() && p.x < r.maxX() && p.y > r.minY() && p.y <= r.maxY();
}

// Children are searched before the view itself, and the last child first because later siblings
// lie on top, so the answer is the innermost, topmost button, or null when none holds the point.
Button* buttonInTree(const SimulatedWindow& window, View& view, Point p) {
    for (auto child = view.subviews().rbegin(); child != view.subviews().rend(); ++child)
        if (auto* found = buttonInTree(window, **child, p)) return found;
    auto* button = dynamic_cast<Button*>(&view);
    return button && isInside(onScreen(window, view, view.bounds()), p) ? button : nullptr;
}

using ActiveOption = std::function<bool(TrackingAreaOptions)>;

Rect areaRect(const View& view, const TrackingAreaRecord& area) {
    // With inVisibleRect the area's own rectangle is ignored and the view's current bounds are
    // used, so the area follows a resized view.
    return (area.options & TrackingArea::inVisibleRect) != 0 ? view.bounds() : area.rect;
}

// Fills two lists: all gets the views with an active entered-and-exited area, inside gets those
// that also hold the pointer. Views of covered windows (onTop false) still join all, which lets
// track() send them an exit.
void tracked(const SimulatedWindow& window, const View& view, Point p, bool onTop, const ActiveOption& active,
             std::vector<const View*>& all, std::vector<const View*>& inside) {
    for (const auto& area : view.trackingAreas()) {
        if ((area.options & TrackingArea::mouseEnteredAndExited) == 0 || !active(area.options)) continue;
        all.push_back(&view);
        if (onTop && isInside(onScreen(window, view, areaRect(view, area)), p)) inside.push_back(&view);
        // The first active area of this kind decides for the view, so a view is listed at most
        // once and hears one call per crossing.
        break;
    }
    for (const auto& child : view.subviews()) tracked(window, *child, p, onTop, active, all, inside);
}

// Some active area of the tree under the point asks for the pointer's movements.
bool asksAt(const SimulatedWindow& window, const View& view, Point p, const ActiveOption& active,
            const std::function<bool(TrackingAreaOptions)>& asks) {
    for (const auto& area : view.trackingAreas())
        if (asks(area.options) && active(area.options) &&
            isInside(onScreen(window, view, areaRect(view, area)), p))
            return true;
    for (const auto& child : view.subviews())
        if (asksAt(window, *child, p, active, asks)) return true;
    return false;
}

Button* firstButton(View& view, const std::function<bool(const Button&)>& accepts) {
    if (auto* b = dynamic_cast<Button*>(&view); b && accepts(*b)) return b;
    for (const auto& child : view.subviews())
        if (auto* found = firstButton(*child, accepts)) return found;
    return nullptr;
}

}  // namespace

SimulatedWindow* Person::windowAt(Point p) const {
    // targetAt() weighs the windows of every app, so a point covered by another app's window gives
    // null even when one of this app's windows lies beneath.
    if (!machine_.appIsRunning() || targetAt(p) != EventTarget::thisApp) return nullptr;
    for (auto* window : machine_.appWindows()->shownWindows())
        if (!window->ignoresMouseEvents && window->placedFrame().contains(p)) return window;
    return nullptr;
}

Button* Person::buttonAt(Point p) const {
    auto* window = windowAt(p);
    if (!window || !window->contentView) return nullptr;
    return buttonInTree(*window, *window->contentView, p);
}

bool Person::areaIsActive(TrackingAreaOptions options, bool keyWindow) const {
    // The options are tested from the widest to the narrowest, and the first one set decides.
    if ((options & TrackingArea::activeAlways) != 0) return true;
    if ((options & TrackingArea::activeInActiveApp) != 0) return machine_.appIsActive();
    // A window is key only while its app is active, but for a non-activating panel.
    if ((options & TrackingArea::activeInKeyWindow) != 0) return keyWindow;
    // No view of the app is ever first responder here.
    return false;
}

bool Person::asksForMovements(TrackingAreaOptions options) const {
    if ((options & TrackingArea::mouseMoved) != 0) return true;
    // Under this machine setting, an area that asked only for entering and leaving makes movements
    // reach its window too.
    return machine_.mouseMovedInEnteredExitedAreas() && (options & TrackingArea::mouseEnteredAndExited) != 0;
}

bool Person::movementsAskedAt(Point p) const {
    const auto asks = [this](TrackingAreaOptions o) { return asksForMovements(o); };
    // An item of the running app settles the answer alone; the windows are not asked even when
    // none of its areas wants movements.
    if (auto item = itemAt(p); item && item->run != 0) {
        // A status item's window is never key.
        return std::any_of(item->trackingAreas.begin(), item->trackingAreas.end(), [&](const auto& area) {
            return asksForMovements(area.options) && areaIsActive(area.options, false);
        });
    }
    auto* window = windowAt(p);
    if (!window || !window->contentView) return false;
    const bool key = window->isKeyWindow();
    return asksAt(
        *window, *window->contentView, p, [&](TrackingAreaOptions o) { return areaIsActive(o, key); }, asks);
}

void Person::track() {
    // With no app running, what was inside is forgotten without exit calls, so a later run starts
    // with nothing entered.
    if (!machine_.appIsRunning()) {
        inside_.clear();
        insideItems_.clear();
        return;
    }
    // The items' handlers run before the window trees are read, so windows they open or close are
    // already accounted for below.
    trackItems();
    // The trees are held while their views hear of the pointer: what they do may replace them.
    std::vector<std::shared_ptr<View>> roots;
    std::vector<const View*> all;
    std::vector<const View*> now;
    auto* onTop = windowAt(pointer_);
    for (auto* window : machine_.appWindows()->shownWindows()) {
        if (window->ignoresMouseEvents || !window->contentView) continue;
        roots.push_back(window->contentView);
        const bool key = window->isKeyWindow();
        tracked(
            *window, *window->contentView, pointer_, window == onTop,
            [&](TrackingAreaOptions o) { return areaIsActive(o, key); }, all, now);
    }
    auto has = [](const std::vector<const View*>& list, const View* v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    // inside_ holds plain pointers whose views may be gone. They are only compared by address
    // until found in all, which was just built from the trees held in roots.
    std::vector<View*> left;
    std::vector<View*> entered;
    // A view that left its window hears nothing more.
    for (const View* v : inside_)
        if (has(all, v) && !has(now, v)) left.push_back(const_cast<View*>(v));
    for (const View* v : now)
        if (!has(inside_, v)) entered.push_back(const_cast<View*>(v));
    // Stored before the handlers run, so one that leads back into track() compares with the new
    // state and does not report the same crossing twice.
    inside_ = now;
    if (left.empty() && entered.empty()) return;
    machine_.callApp(machine_.runNumber(), [&] {
        // Exits come before entries: going from one view straight to its neighbour, the first
        // hears mouseExited before the second hears mouseEntered.
        for (auto* v : left) v->mouseExited();
        for (auto* v : entered) v->mouseEntered();
    });
}

void Person::trackItems() {
    // The app's own status items: an area holds the pointer while its item's window is the one
    // under it.
    auto under = targetAt(pointer_) == EventTarget::thisApp ? itemAt(pointer_) : nullptr;
    std::vector<std::pair<std::uint64_t, std::size_t>> now;
    // The handlers are copied and called after the loop, so one that changes the items or their
    // areas does not disturb the iteration.
    std::vector<std::function<void()>> calls;
    for (const auto& item : machine_.menuBar().items()) {
        if (item->run == 0 || !item->onBar) continue;
        for (std::size_t i = 0; i < item->trackingAreas.size(); ++i) {
            const auto& area = item->trackingAreas[i];
            // An area skipped here also drops out of insideItems_ with no exit call; if it becomes
            // active again under the pointer, it reports a fresh entry.
            if ((area.options & TrackingArea::mouseEnteredAndExited) == 0 ||
                !areaIsActive(area.options, false))
                continue;
            const std::pair key{item->id, i};
            const bool before =
                std::find(insideItems_.begin(), insideItems_.end(), key) != insideItems_.end();
            // The area's rectangle is not consulted: the whole item counts as the area.
            const bool inside = under && under->id == item->id;
            if (inside) now.push_back(key);
            if (before && !inside && area.exited) calls.push_back(area.exited);
            if (!before && inside && area.entered) calls.push_back(area.entered);
        }
    }
    insideItems_ = std::move(now);
    if (calls.empty()) return;
    machine_.callApp(machine_.runNumber(), [&] {
        for (auto& call : calls) call();
    });
}

bool Person::movePointerOntoWindowButton(const std::function<bool(const Button&)>& matches, double seconds) {
    if (!machine_.appIsRunning()) return false;
    for (auto* window : machine_.appWindows()->shownWindows()) {
        if (!window->contentView) continue;
        if (auto* button = firstButton(*window->contentView, matches)) {
            // The target is computed before the move, because handlers run along the way may
            // change the window or its views; the button is not touched afterwards.
            const Rect r = onScreen(*window, *button, button->bounds());
            movePointer({r.midX(), r.midY()}, seconds);
            return true;
        }
    }
    return false;
}

}  // namespace plataforma::simulada
