#include "Plataforma/Simulada/Machine/SimulatedEventMonitors.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

EventMonitor SimulatedEventMonitors::adicionar(Monitor monitor) {
    monitor.id = proximo_++;
    const EventMonitor token{monitor.id};
    // A handler that installs a monitor must not move the one running.
    (entregando_ > 0 ? novos_ : monitores_).push_back(std::move(monitor));
    return token;
}

std::optional<EventMonitor> SimulatedEventMonitors::addGlobalMonitorForEvents(
    EventMask mask, std::function<void(const Event&)> handler) {
    requireMainThread("+[NSEvent addGlobalMonitorForEventsMatchingMask:handler:]");
    if (!handler) return std::nullopt;
    return adicionar(Monitor{0, mask, false, std::move(handler), {}, false});
}

std::optional<EventMonitor> SimulatedEventMonitors::addLocalMonitorForEvents(
    EventMask mask, std::function<std::optional<Event>(const Event&)> handler) {
    requireMainThread("+[NSEvent addLocalMonitorForEventsMatchingMask:handler:]");
    if (!handler) return std::nullopt;
    return adicionar(Monitor{0, mask, true, {}, std::move(handler), false});
}

void SimulatedEventMonitors::removeMonitor(EventMonitor monitor) {
    requireMainThread("+[NSEvent removeMonitor:]");
    for (auto* lista : {&monitores_, &novos_})
        for (auto& m : *lista)
            if (m.id == monitor.id) m.removido = true;
}

std::optional<Event> SimulatedEventMonitors::deliver(const Event& event, EventTarget target) {
    const bool doApp = target == EventTarget::thisApp;
    std::optional<Event> atual = event;
    ++entregando_;
    for (std::size_t i = 0; i < monitores_.size() && atual; ++i) {
        Monitor& m = monitores_[i];
        if (m.removido || m.local != doApp || (m.mask & eventMask(atual->type)) == 0) continue;
        if (doApp) {
            atual = m.doApp(*atual);
        } else {
            m.global(*atual);
        }
    }
    if (--entregando_ == 0) {
        std::erase_if(monitores_, [](const Monitor& m) { return m.removido; });
        for (auto& m : novos_)
            if (!m.removido) monitores_.push_back(std::move(m));
        novos_.clear();
    }
    return doApp ? atual : std::optional<Event>(event);
}

std::size_t SimulatedEventMonitors::contar(bool local) const {
    auto conta = [local](const std::vector<Monitor>& lista) {
        return static_cast<std::size_t>(std::count_if(lista.begin(), lista.end(), [local](const Monitor& m) {
            return !m.removido && m.local == local;
        }));
    };
    return conta(monitores_) + conta(novos_);
}

}  // namespace plataforma::simulada
