#pragma once

#include "Plataforma/LoginItems.h"

namespace plataforma::mac {

// The main app's login item (ServiceManagement's SMAppService mainAppService).
class MacLoginItemService final : public LoginItemService {
public:
    LoginItemStatus status() const override;
    std::optional<PlatformError> registerService() override;
    std::optional<PlatformError> unregisterService() override;
    void openSystemSettingsLoginItems() override;
};

}  // namespace plataforma::mac
