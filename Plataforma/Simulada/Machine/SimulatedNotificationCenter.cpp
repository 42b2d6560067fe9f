/*
 * Keeps blocks registered by name and runs them when that name is posted, in the order they were
 * added. A post works on a copy of the name's list, running blocks directly or queueing them on
 * the main run loop. Registering returns a token whose closure undoes it, and both sides share the
 * state through weak references.
 */
#include "Plataforma/Simulada/Machine/SimulatedNotificationCenter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

struct SimulatedNotificationCenter::State {
    struct Observer {
        std::function<void()> block;
        // Null hears every post of the name.
        const void* object = nullptr;
        bool active = true;  // cleared on removal, so a snapshot being delivered skips it
    };
    // A name has an entry only while it has observers; the transparent comparison lets a
    // string_view look it up.
    std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>> byName;
};

SimulatedNotificationCenter::SimulatedNotificationCenter(RunLoop* mainQueue)
    : state_(std::make_shared<State>()), mainQueue_(mainQueue) {}

SimulatedNotificationCenter::~SimulatedNotificationCenter() = default;

void SimulatedNotificationCenter::post(std::string_view name, const void* object) {
    auto list = state_->byName.find(name);
    if (list == state_->byName.end()) return;
    // Holding the observers keeps each block alive while it runs, even if it removes itself.
    const auto instant = list->second;
    // An observer added by one of these blocks first hears the next post.
    for (const auto& observer : instant) {
        // An observer registered for one object also misses posts made with a null object.
        if (observer->object && observer->object != object) continue;
        if (!mainQueue_ || isMainThread()) {
            if (observer->active && observer->block) observer->block();
            continue;
        }
        // The weak reference lets a removal made before the queued turn cancel the delivery.
        mainQueue_->async([weak = std::weak_ptr<State::Observer>(observer)] {
            auto o = weak.lock();
            if (o && o->active && o->block) o->block();
        });
    }
}

ObserverToken SimulatedNotificationCenter::addObserver(std::string name, const void* object,
                                                       std::function<void()> block) {
    auto observer = std::make_shared<State::Observer>(State::Observer{std::move(block), object});
    std::weak_ptr<State::Observer> weak = observer;
    state_->byName[name].push_back(std::move(observer));
    // Holding the state weakly lets the token outlive the centre, its closure then doing nothing.
    return ObserverToken([state = std::weak_ptr<State>(state_), name = std::move(name), weak] {
        auto e = state.lock();
        auto o = weak.lock();
        if (!e || !o) return;
        o->active = false;
        auto list = e->byName.find(name);
        if (list == e->byName.end()) return;
        std::erase(list->second, o);
        if (list->second.empty()) e->byName.erase(list);
    });
}

std::size_t SimulatedNotificationCenter::observerCount(std::string_view name) const {
    auto list = state_->byName.find(name);
    return list == state_->byName.end() ? 0 : list->second.size();
}

}  // namespace plataforma::simulada
