#pragma once

// Stands for the event monitors of one run of the app (NSEvent's addGlobalMonitorForEvents and
// addLocalMonitorForEvents) and for NSEvent.mouseLocation. The machine hands each event the person
// makes to the run with where it is aimed: a global monitor sees copies of the events aimed at
// other apps only, a local one the events aimed at this app's windows only, each when its mask
// holds the event's type. Monitors see events in the order they were added (a choice); a local
// monitor that answers absent swallows the event, so the later ones and the app's window never get
// it. Monitors live until removed or until the run ends; the token is only a name for removing.
// Handlers run on the main thread, inside the machine's call into the app.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Plataforma/EventMonitors.h"

namespace plataforma::simulada {

// Where the window server sends an event.
enum class EventTarget { otherApp, thisApp };

class SimulatedEventMonitors final : public EventMonitors {
public:
    // pointer: the machine's pointer, which outlives the run.
    explicit SimulatedEventMonitors(const Point& pointer) : pointer_(pointer) {}

    std::optional<EventMonitor> addGlobalMonitorForEvents(EventMask mask,
                                                          std::function<void(const Event&)> handler) override;
    std::optional<EventMonitor> addLocalMonitorForEvents(
        EventMask mask, std::function<std::optional<Event>(const Event&)> handler) override;
    void removeMonitor(EventMonitor monitor) override;
    Point mouseLocation() const override { return pointer_; }

    // The machine's side: hands the event to the monitors it is for. Answers what the app's window
    // gets: the event as the local monitors left it, absent when one swallowed it; an event aimed
    // at another app comes back as it was.
    std::optional<Event> deliver(const Event& event, EventTarget target);
    // How many monitors of each kind are installed.
    std::size_t globalCount() const { return count(false); }
    std::size_t localCount() const { return count(true); }

private:
    struct Monitor {
        std::uint64_t id = 0;
        EventMask mask = 0;
        bool local = false;
        std::function<void(const Event&)> global;
        std::function<std::optional<Event>(const Event&)> ofApp;
        bool removed = false;
    };
    EventMonitor add(Monitor monitor);
    std::size_t count(bool local) const;

    const Point& pointer_;
    std::vector<Monitor> monitors_;
    // Added while an event was being delivered: they see the next event on.
    std::vector<Monitor> added_;
    int delivering_ = 0;
    std::uint64_t next_ = 1;
};

}  // namespace plataforma::simulada
