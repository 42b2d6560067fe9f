#include "Plataforma/Mac/MacEventMonitors.h"

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

Event toEvent(NSEvent* event) {
    Event out;
    if (!event) return out;
    out.type = static_cast<EventType>(event.type);
    out.modifierFlags = event.modifierFlags & NSEventModifierFlagDeviceIndependentFlagsMask;
    if (event.type == NSEventTypeScrollWheel) {
        out.scrollingDeltaX = event.scrollingDeltaX;
        out.scrollingDeltaY = event.scrollingDeltaY;
    }
    if (event.type == NSEventTypeKeyDown || event.type == NSEventTypeKeyUp) out.keyCode = event.keyCode;
    return out;
}

std::optional<EventMonitor> MacEventMonitors::keep(id monitor) {
    if (!monitor) return std::nullopt;
    const std::uint64_t id = next_++;
    monitors_[id] = monitor;
    return EventMonitor{id};
}

std::optional<EventMonitor> MacEventMonitors::addGlobalMonitorForEvents(
    EventMask mask, std::function<void(const Event&)> handler) {
    id monitor = [NSEvent addGlobalMonitorForEventsMatchingMask:static_cast<NSEventMask>(mask)
                                                        handler:^(NSEvent* event) {
                                                          handler(toEvent(event));
                                                        }];
    return keep(monitor);
}

std::optional<EventMonitor> MacEventMonitors::addLocalMonitorForEvents(
    EventMask mask, std::function<std::optional<Event>(const Event&)> handler) {
    // The seam's handler answers whether to dispatch; what is dispatched is the event itself.
    id monitor = [NSEvent addLocalMonitorForEventsMatchingMask:static_cast<NSEventMask>(mask)
                                                       handler:^NSEvent*(NSEvent* event) {
                                                         return handler(toEvent(event)) ? event : nil;
                                                       }];
    return keep(monitor);
}

void MacEventMonitors::removeMonitor(EventMonitor monitor) {
    auto found = monitors_.find(monitor.id);
    if (found == monitors_.end()) return;
    [NSEvent removeMonitor:found->second];
    monitors_.erase(found);
}

Point MacEventMonitors::mouseLocation() const { return toPoint(NSEvent.mouseLocation); }

}  // namespace plataforma::mac
