#pragma once

#include "Plataforma/LoginItems.h"

namespace plataforma::nula {

// The service is not there: every change fails and says so.
class NullLoginItemService final : public LoginItemService {
public:
    LoginItemStatus status() const override { return LoginItemStatus::notFound; }
    std::optional<PlatformError> registerService() override { return unavailable(); }
    std::optional<PlatformError> unregisterService() override { return unavailable(); }
    void openSystemSettingsLoginItems() override {}

private:
    static PlatformError unavailable() { return {"The null platform has no login items."}; }
};

}  // namespace plataforma::nula
