#pragma once

// Stands for the process's default notification centre, posted to and observed on the main
// thread. The product adds its observers for the main operation queue, so given the main run loop a
// post queues each observer's block there and it runs on a later turn (an observer removed in the
// meantime is skipped); without a run loop a post reaches the observers before it returns. Either
// way the observers of a name hear it in the order they were added. Delivery works on a snapshot, so an
// observer may remove itself or others, or add new ones, while a post is being delivered: one added then
// hears only later posts, and one removed then is not called again, not even by the post under way. Only
// names are modelled: no sender objects and no user-info dictionaries, which the product does not use.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Plataforma/Notifications.h"
#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class SimulatedNotificationCenter final : public NotificationCenter {
public:
    // Delivers on the given main run loop, or at once when there is none.
    explicit SimulatedNotificationCenter(RunLoop* mainQueue = nullptr);
    ~SimulatedNotificationCenter() override;
    SimulatedNotificationCenter(const SimulatedNotificationCenter&) = delete;
    SimulatedNotificationCenter& operator=(const SimulatedNotificationCenter&) = delete;

    void post(std::string_view name) override;
    // The token may outlive the centre; removing it then does nothing.
    [[nodiscard]] ObserverToken addObserver(std::string name, std::function<void()> block) override;

    std::size_t observerCount(std::string_view name) const;

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
    RunLoop* filaPrincipal_;
};

}  // namespace plataforma::simulada
