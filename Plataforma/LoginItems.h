#pragma once

#include <optional>
#include <string>

namespace plataforma {

// The main app's login-item registration (the main-app service of Service Management).
enum class LoginItemStatus { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

// A failure with the platform's localised description.
struct PlatformError {
    std::string localizedDescription;
};

class LoginItemService {
public:
    virtual ~LoginItemService() = default;
    virtual LoginItemStatus status() const = 0;
    // Absent on success.
    virtual std::optional<PlatformError> registerService() = 0;
    virtual std::optional<PlatformError> unregisterService() = 0;
    virtual void openSystemSettingsLoginItems() = 0;
};

}  // namespace plataforma
