#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace plataforma {

// Keeps one observation alive; it ends when the token is destroyed or removed.
class ObserverToken {
public:
    ObserverToken() = default;
    explicit ObserverToken(std::function<void()> remover) : remover_(std::move(remover)) {}
    ObserverToken(ObserverToken&& other) noexcept : remover_(std::exchange(other.remover_, {})) {}
    ObserverToken& operator=(ObserverToken&& other) noexcept {
        if (this != &other) {
            remove();
            remover_ = std::exchange(other.remover_, {});
        }
        return *this;
    }
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;
    ~ObserverToken() { remove(); }

    void remove() {
        if (auto r = std::exchange(remover_, {})) r();
    }

private:
    std::function<void()> remover_;
};

// The process's default notification centre. Observers are added for the main operation queue.
// A post made on the main thread runs every such observer inline, before post returns (so an
// observer may run in the middle of the code that caused the change); a post made off the main
// thread queues the blocks on the main queue. Foundation does not promise in which order the
// observers of one post run: nothing may depend on it.
//
// A notification may carry the object it is about (a window that closes). An observer added for an
// object hears only the posts about that object; one added for none hears every post of the name.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    virtual void post(std::string_view name, const void* object) = 0;
    void post(std::string_view name) { post(name, nullptr); }
    [[nodiscard]] virtual ObserverToken addObserver(std::string name, const void* object,
                                                    std::function<void()> block) = 0;
    [[nodiscard]] ObserverToken addObserver(std::string name, std::function<void()> block) {
        return addObserver(std::move(name), nullptr, std::move(block));
    }
};

}  // namespace plataforma
