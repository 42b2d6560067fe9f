#pragma once

// NSEvent's monitors and the pointer's location.

#import <AppKit/AppKit.h>
#include <map>

#include "Plataforma/EventMonitors.h"

namespace plataforma::mac {

// The seam's description of an event. The scrolling deltas are read only from scroll-wheel events
// (NSEvent raises for any other).
Event toEvent(NSEvent* event);

class MacEventMonitors final : public EventMonitors {
public:
    std::optional<EventMonitor> addGlobalMonitorForEvents(EventMask mask,
                                                          std::function<void(const Event&)> handler) override;
    std::optional<EventMonitor> addLocalMonitorForEvents(
        EventMask mask, std::function<std::optional<Event>(const Event&)> handler) override;
    void removeMonitor(EventMonitor monitor) override;
    Point mouseLocation() const override;

private:
    std::optional<EventMonitor> keep(id monitor);

    std::uint64_t next_ = 1;
    // The objects NSEvent answered, until removed.
    std::map<std::uint64_t, id> monitors_;
};

}  // namespace plataforma::mac
