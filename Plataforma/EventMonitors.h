#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Plataforma/Events.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// An installed event monitor. It keeps watching until removed or until the process ends: letting
// go of the token does not stop it, as on a Mac.
struct EventMonitor {
    std::uint64_t id = 0;
    friend bool operator==(const EventMonitor&, const EventMonitor&) = default;
};

// NSEvent's class side: event monitors and the pointer's location. Handlers run on the main
// thread, one event at a time, while the app runs its loop.
class EventMonitors {
public:
    virtual ~EventMonitors() = default;
    // Sees copies of the events of the mask that the system sends to other apps, never those aimed
    // at this app's own windows. Absent when the monitor could not be installed.
    virtual std::optional<EventMonitor> addGlobalMonitorForEvents(
        EventMask mask, std::function<void(const Event&)> handler) = 0;
    // Sees the events of the mask aimed at this app's windows before they are dispatched, and only
    // those; events consumed by a tracking loop of the app (a button tracking its click, a menu)
    // never reach it. The handler answers the event to dispatch, or absent to swallow it.
    virtual std::optional<EventMonitor> addLocalMonitorForEvents(
        EventMask mask, std::function<std::optional<Event>(const Event&)> handler) = 0;
    virtual void removeMonitor(EventMonitor monitor) = 0;
    // NSEvent.mouseLocation: where the pointer is now, in global coordinates (origin at the bottom
    // left of the first screen, y up).
    virtual Point mouseLocation() const = 0;
};

}  // namespace plataforma
