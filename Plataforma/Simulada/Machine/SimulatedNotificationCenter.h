#pragma once

// Stands for the process's default notification centre. Foundation delivers synchronously: a post
// returns after every observer has run. The product adds its observers for the main operation
// queue, and a post made on the main thread runs such a block inline, inside the post; a post made
// off the main thread (background work) queues each block on the main queue, where it runs on a
// later turn (an observer removed in the meantime is skipped). Either way the observers of a name
// hear it in the order they were added. Delivery works on a snapshot, so an
// observer may remove itself or others, or add new ones, while a post is being delivered: one added then
// hears only later posts, and one removed then is not called again, not even by the post under way. A post's
// object is compared by identity; user-info dictionaries are not modelled, as the product uses none.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Plataforma/Notifications.h"
#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class SimulatedNotificationCenter final : public NotificationCenter {
public:
    // Posts from off the main thread are delivered on the given main run loop; with none, at once.
    explicit SimulatedNotificationCenter(RunLoop* mainQueue = nullptr);
    ~SimulatedNotificationCenter() override;
    SimulatedNotificationCenter(const SimulatedNotificationCenter&) = delete;
    SimulatedNotificationCenter& operator=(const SimulatedNotificationCenter&) = delete;

    using NotificationCenter::addObserver;
    using NotificationCenter::post;
    void post(std::string_view name, const void* object) override;
    // The token may outlive the centre; removing it then does nothing.
    [[nodiscard]] ObserverToken addObserver(std::string name, const void* object,
                                            std::function<void()> block) override;

    std::size_t observerCount(std::string_view name) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    RunLoop* mainQueue_;
};

}  // namespace plataforma::simulada
