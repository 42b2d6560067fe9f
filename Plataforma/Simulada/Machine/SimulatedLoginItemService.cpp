/*
 * Both requests count the call first, then let a queued failure answer in place of the work, and
 * change the status only after that.
 */
#include "Plataforma/Simulada/Machine/SimulatedLoginItemService.h"

#include <algorithm>

namespace plataforma::simulada {

std::optional<PlatformError> SimulatedLoginItemService::pendingFailure(Call call) {
    // Searches for the first entry of this kind instead of taking the front, so a failure queued
    // for one kind never holds up the other.
    auto found =
        std::find_if(failures_.begin(), failures_.end(), [call](const auto& f) { return f.first == call; });
    if (found == failures_.end()) return std::nullopt;
    PlatformError error{found->second};
    // Used once: two failures queued for the same kind answer two calls, in the order queued.
    failures_.erase(found);
    return error;
}

std::optional<PlatformError> SimulatedLoginItemService::registerService() {
    ++records_;
    if (auto error = pendingFailure(Call::registerService)) return error;
    state_ = needsApproval_ ? LoginItemStatus::requiresApproval : LoginItemStatus::enabled;
    return std::nullopt;
}

std::optional<PlatformError> SimulatedLoginItemService::unregisterService() {
    ++cancellations_;
    if (auto error = pendingFailure(Call::unregisterService)) return error;
    // An item still waiting for approval counts as registered here and can be unregistered.
    if (state_ == LoginItemStatus::notRegistered || state_ == LoginItemStatus::notFound)
        return PlatformError{"Could not find specified service"};
    state_ = LoginItemStatus::notRegistered;
    return std::nullopt;
}

void SimulatedLoginItemService::failNext(Call call, std::string localizedDescription) {
    failures_.emplace_back(call, std::move(localizedDescription));
}

}  // namespace plataforma::simulada
