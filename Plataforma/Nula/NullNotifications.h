#pragma once

#include "Plataforma/Notifications.h"

namespace plataforma::nula {

// Posts reach no one; an observation is an empty token.
class NullNotificationCenter final : public NotificationCenter {
public:
    void post(std::string_view, const void*) override {}
    ObserverToken addObserver(std::string, const void*, std::function<void()>) override {
        return ObserverToken{};
    }
};

}  // namespace plataforma::nula
