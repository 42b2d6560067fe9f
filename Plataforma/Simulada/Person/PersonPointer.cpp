// The person's pointer, buttons, Command key and scrolling, and where the window server sends the
// events they make.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Person/Person.h"
#include "Plataforma/Simulada/Windows/SimulatedWindowList.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

namespace plataforma::simulada {

namespace {

constexpr double step = 1 / Person::pointerEventsPerSecond;
constexpr double betweenNotches = 0.05;
// Each momentum event keeps this share of the last one's deltas, until they fall below the
// threshold (choices near what a trackpad gives).
constexpr double friction = 0.92;
constexpr double momentumEnd = 0.5;

Point between(Point de, Point until, double t) {
    return {de.x + (until.x - de.x) * t, de.y + (until.y - de.y) * t};
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The nearest point of the screens: a pointer cannot leave them.
Point onScreen(Point p, const std::vector<Screen>& screens) {
    Point best = p;
    double smallest = std::numeric_limits<double>::infinity();
    for (const auto& screen : screens) {
        const Rect& f = screen.frame;
        Point q{std::clamp(p.x, f.minX(), f.maxX()), std::clamp(p.y, f.minY(), f.maxY())};
        if (double d = distance(p, q); d < smallest) {
            smallest = d;
            best = q;
        }
    }
    return best;
}

}  // namespace

std::uint64_t Person::modifiers() const { return command_ ? ModifierFlags::command : 0; }

std::optional<Event> Person::deliver(const Event& event, EventTarget target) {
    return machine_.deliverToApp(event, target);
}

EventTarget Person::targetAt(Point p) const {
    if (!machine_.appIsRunning()) return EventTarget::otherApp;
    const auto& screens = machine_.screens();
    if (screens.empty()) return EventTarget::otherApp;
    // The window list's space has its origin at the top left of the first screen, y down.
    const Point q{p.x, screens.front().frame.maxY() - p.y};
    long layer = std::numeric_limits<long>::min();
    int owner = 0;
    for (const auto& window : machine_.windows()) {
        // A window that ignores the mouse lets its events through to what lies below.
        if (!window.onScreen || window.ignoresMouse || !window.bounds.contains(q) || window.layer <= layer)
            continue;
        layer = window.layer;
        owner = window.ownerPID;
    }
    return owner == machine_.appProcessIdentifier() ? EventTarget::thisApp : EventTarget::otherApp;
}

std::shared_ptr<const BarItem> Person::itemAt(Point p) const {
    for (const auto& item : machine_.menuBar().items()) {
        if (!item->isVisible() || !machine_.menuBar().isOnScreen(*item)) continue;
        const Rect& f = item->frame;
        // Neighbours touch: the left edge belongs to the item, the right edge to the next one.
        if (p.x >= f.minX() && p.x < f.maxX() && p.y >= f.minY() && p.y <= f.maxY()) return item;
    }
    return nullptr;
}

void Person::moveTo(Point to) {
    pointer_ = to;
    if (!press_) {
        // Over the app's own windows a movement is sent only where something asks for it; no
        // global monitor hears it there either way.
        const EventTarget target = targetAt(pointer_);
        if (target == EventTarget::otherApp || movementsAskedAt(pointer_))
            deliver(Event{EventType::mouseMoved, modifiers()}, target);
    } else if (press_->appItem == 0 && !press_->button) {
        // A button's tracking takes the drag for itself; other drags go where the press went.
        deliver(Event{EventType::leftMouseDragged, modifiers()}, press_->target);
    }
    track();
}

void Person::movePointer(Point to, double seconds) { movePointerAlong({to}, seconds); }

void Person::movePointerAlong(const std::vector<Point>& path, double seconds) {
    const auto& screens = machine_.screens();
    std::vector<Point> points{pointer_};
    double length = 0;
    for (Point p : path) {
        points.push_back(onScreen(p, screens));
        length += distance(points[points.size() - 2], points.back());
    }
    if (length == 0) {
        // A hand that does not move makes no events.
        rest(seconds);
        return;
    }
    const long steps = std::max(1L, std::lround(seconds * pointerEventsPerSecond));
    std::size_t span = 1;
    double spanStart = 0;
    for (long i = 1; i <= steps; ++i) {
        if (seconds > 0) machine_.advance(seconds / static_cast<double>(steps));
        const double travelled = length * static_cast<double>(i) / static_cast<double>(steps);
        while (span + 1 < points.size() && spanStart + distance(points[span - 1], points[span]) < travelled) {
            spanStart += distance(points[span - 1], points[span]);
            ++span;
        }
        const double side = distance(points[span - 1], points[span]);
        const double t = side > 0 ? std::min(1.0, (travelled - spanStart) / side) : 1.0;
        moveTo(i == steps ? points.back() : onScreen(between(points[span - 1], points[span], t), screens));
    }
}

bool Person::movePointerOnto(std::string_view text, double seconds) {
    auto item = machine_.menuBar().find(text);
    if (!item || !item->isVisible() || !machine_.menuBar().isOnScreen(*item)) return false;
    movePointer({item->frame.midX(), item->frame.midY()}, seconds);
    return true;
}

void Person::rest(double seconds) { machine_.advance(seconds); }

void Person::warpPointer(Point to) { pointer_ = onScreen(to, machine_.screens()); }

void Person::keepPointerOnScreens() { warpPointer(pointer_); }

void Person::pressButton() {
    if (press_) return;
    const Event press{EventType::leftMouseDown, modifiers()};
    auto item = itemAt(pointer_);
    if (command_ && item) {
        // The system takes a Command-press on a status item to move it (aimed at no app of ours: a
        // choice, a Mac does not say).
        press_ = Press{EventTarget::otherApp, 0, item->id, pointer_, nullptr, nullptr};
        deliver(press, EventTarget::otherApp);
        return;
    }
    const EventTarget target = targetAt(pointer_);
    press_ = Press{target, 0, 0, pointer_, nullptr, nullptr};
    // The window server's part comes first: a press in one of the app's windows may activate it.
    auto* clicked = target == EventTarget::thisApp && !item ? windowAt(pointer_) : nullptr;
    const bool onlyActivated = clicked && focus(*clicked);
    auto dispatched = deliver(press, target);
    // The press reached the app's own button, which now tracks the click until the release.
    if (press_ && target == EventTarget::thisApp && dispatched && item && item->run != 0)
        press_->appItem = item->id;
    if (press_ && target == EventTarget::thisApp && dispatched && !item && !onlyActivated) {
        // Asked again: the monitors may have taken the window away.
        if (auto* under = windowAt(pointer_); under && under->contentView) {
            press_->root = under->contentView;
            press_->button = buttonAt(pointer_);
        }
    }
}

void Person::releaseButton() {
    if (!press_) return;
    const Press press = *press_;
    press_.reset();
    if (press.appItem != 0) {
        auto item = itemAt(pointer_);
        if (item && item->id == press.appItem) click(press.appItem, EventType::leftMouseUp, modifiers());
        return;
    }
    if (press.button) {
        // The button's tracking takes the release: it clicks when the pointer is still on it.
        if (buttonAt(pointer_) == press.button)
            machine_.callApp(machine_.runNumber(), [&] { press.button->performClick(); });
        return;
    }
    deliver(Event{EventType::leftMouseUp, modifiers()}, press.target);
    if (press.dragged != 0 && pointer_ != press.start)
        machine_.menuBar().commandDrag(press.dragged, pointer_.x);
}

void Person::holdCommand() {
    if (command_) return;
    command_ = true;
    // Flags go to the active app, never this accessory app here (a choice).
    deliver(Event{EventType::flagsChanged, modifiers()}, EventTarget::otherApp);
}

void Person::releaseCommand() {
    if (!command_) return;
    command_ = false;
    deliver(Event{EventType::flagsChanged, modifiers()}, EventTarget::otherApp);
}

void Person::scroll(double dx, double dy) {
    deliver(Event{EventType::scrollWheel, modifiers(), dx, dy}, targetAt(pointer_));
}

void Person::scrollWheel(int notches) {
    const int n = std::abs(notches);
    const double direction = notches > 0 ? 1 : -1;
    for (int i = 0; i < n; ++i) {
        if (i > 0) machine_.advance(betweenNotches);
        scroll(0, direction);
    }
}

void Person::swipe(CGFloat deltaY, double seconds, CGFloat deltaX) {
    const long steps = std::max(1L, std::lround(seconds * pointerEventsPerSecond));
    double dx = deltaX / static_cast<double>(steps);
    double dy = deltaY / static_cast<double>(steps);
    for (long i = 0; i < steps; ++i) {
        if (i > 0) machine_.advance(step);
        scroll(dx, dy);
    }
    // The fingers lift: the gesture ends with no deltas, and momentum carries on.
    machine_.advance(step);
    scroll(0, 0);
    while (std::max(std::abs(dx), std::abs(dy)) >= momentumEnd) {
        machine_.advance(step);
        scroll(dx, dy);
        dx *= friction;
        dy *= friction;
    }
    machine_.advance(step);
    scroll(0, 0);
}

void Person::touchTrackpad() { scroll(0, 0); }

}  // namespace plataforma::simulada
