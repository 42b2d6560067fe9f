#pragma once

// Stands for the main app's login-item registration (Service Management's main-app service) and
// the Login Items pane of System Settings. The status is the machine's and survives the app's runs.
// Registering makes the item enabled, or requires approval while the person has the app switched
// off in Login Items; unregistering makes it not registered. Unregistering an item that is not
// registered fails, as the system answers that it cannot find the service (a choice: the exact
// error is not known). Failures can be scripted, one call at a time, with the localised description
// the system would give; a failed call leaves the status as it was. Opening the pane is recorded.

#include <deque>
#include <optional>
#include <string>

#include "Plataforma/LoginItems.h"

namespace plataforma::simulada {

class SimulatedLoginItemService final : public LoginItemService {
public:
    enum class Call { registerService, unregisterService };

    LoginItemStatus status() const override { return state_; }
    std::optional<PlatformError> registerService() override;
    std::optional<PlatformError> unregisterService() override;
    void openSystemSettingsLoginItems() override { ++panelOpen_; }

    void setStatus(LoginItemStatus status) { state_ = status; }
    // The person has switched the app off in Login Items: a registration waits for approval.
    void setNeedsApproval(bool needsApproval) { needsApproval_ = needsApproval; }
    // The next call of that kind fails with this description.
    void failNext(Call call, std::string localizedDescription);

    int loginItemsSettingsOpened() const { return panelOpen_; }
    int registerCalls() const { return records_; }
    int unregisterCalls() const { return cancellations_; }

private:
    std::optional<PlatformError> pendingFailure(Call call);

    LoginItemStatus state_ = LoginItemStatus::notRegistered;
    bool needsApproval_ = false;
    std::deque<std::pair<Call, std::string>> failures_;
    int panelOpen_ = 0;
    int records_ = 0;
    int cancellations_ = 0;
};

}  // namespace plataforma::simulada
