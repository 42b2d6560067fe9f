#pragma once

#include "Plataforma/EventMonitors.h"

namespace plataforma::nula {

// No events ever come: monitors are installed and never called; the pointer rests at the origin.
class NullEventMonitors final : public EventMonitors {
public:
    std::optional<EventMonitor> addGlobalMonitorForEvents(EventMask,
                                                          std::function<void(const Event&)>) override {
        return EventMonitor{++ultimo_};
    }
    std::optional<EventMonitor> addLocalMonitorForEvents(
        EventMask, std::function<std::optional<Event>(const Event&)>) override {
        return EventMonitor{++ultimo_};
    }
    void removeMonitor(EventMonitor) override {}
    Point mouseLocation() const override { return {}; }

private:
    std::uint64_t ultimo_ = 0;
};

}  // namespace plataforma::nula
