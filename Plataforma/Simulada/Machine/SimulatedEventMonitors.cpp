/*
 * Keeps the app's event monitors and passes each event through those that match its target and
 * type. Removal only marks a monitor, and one added during a delivery waits in a second list, so
 * the list being walked never shifts under a running handler. The outermost delivery applies both
 * changes when it ends. Local handlers form a chain in which each gets what the one before
 * returned, while global ones only look on.
 */
#include "Plataforma/Simulada/Machine/SimulatedEventMonitors.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

EventMonitor SimulatedEventMonitors::add(Monitor monitor) {
    monitor.id = next_++;
    const EventMonitor token{monitor.id};
    // A handler that installs a monitor must not move the one running.
    (delivering_ > 0 ? added_ : monitors_).push_back(std::move(monitor));
    return token;
}

std::optional<EventMonitor> SimulatedEventMonitors::addGlobalMonitorForEvents(
    EventMask mask, std::function<void(const Event&)> handler) {
    requireMainThread("+[NSEvent addGlobalMonitorForEventsMatchingMask:handler:]");
    if (!handler) return std::nullopt;
    return add(Monitor{0, mask, false, std::move(handler), {}, false});
}

std::optional<EventMonitor> SimulatedEventMonitors::addLocalMonitorForEvents(
    EventMask mask, std::function<std::optional<Event>(const Event&)> handler) {
    requireMainThread("+[NSEvent addLocalMonitorForEventsMatchingMask:handler:]");
    if (!handler) return std::nullopt;
    return add(Monitor{0, mask, true, {}, std::move(handler), false});
}

// The marked entry and its handler stay stored until a delivery ends, though count already leaves
// it out. An unknown token changes nothing.
void SimulatedEventMonitors::removeMonitor(EventMonitor monitor) {
    requireMainThread("+[NSEvent removeMonitor:]");
    for (auto* list : {&monitors_, &added_})
        for (auto& m : *list)
            if (m.id == monitor.id) m.removed = true;
}

std::optional<Event> SimulatedEventMonitors::deliver(const Event& event, EventTarget target) {
    const bool ofApp = target == EventTarget::thisApp;
    std::optional<Event> current = event;
    // A depth, not a flag: a handler may cause another delivery, and the inner one must not erase
    // entries the outer one is still walking.
    ++delivering_;
    for (std::size_t i = 0; i < monitors_.size() && current; ++i) {
        Monitor& m = monitors_[i];
        // The type is read from the current event, so a local handler that changes it also changes
        // which later monitors match.
        if (m.removed || m.local != ofApp || (m.mask & eventMask(current->type)) == 0) continue;
        if (ofApp) {
            current = m.ofApp(*current);
        } else {
            m.global(*current);
        }
    }
    if (--delivering_ == 0) {
        std::erase_if(monitors_, [](const Monitor& m) { return m.removed; });
        for (auto& m : added_)
            if (!m.removed) monitors_.push_back(std::move(m));
        added_.clear();
    }
    return ofApp ? current : std::optional<Event>(event);
}

std::size_t SimulatedEventMonitors::count(bool local) const {
    auto countOf = [local](const std::vector<Monitor>& list) {
        return static_cast<std::size_t>(std::count_if(
            list.begin(), list.end(), [local](const Monitor& m) { return !m.removed && m.local == local; }));
    };
    return countOf(monitors_) + countOf(added_);
}

}  // namespace plataforma::simulada
