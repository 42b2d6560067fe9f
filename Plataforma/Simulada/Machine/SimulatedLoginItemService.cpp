#include "Plataforma/Simulada/Machine/SimulatedLoginItemService.h"

#include <algorithm>

namespace plataforma::simulada {

std::optional<PlatformError> SimulatedLoginItemService::falhaPendente(Call call) {
    auto achada =
        std::find_if(falhas_.begin(), falhas_.end(), [call](const auto& f) { return f.first == call; });
    if (achada == falhas_.end()) return std::nullopt;
    PlatformError erro{achada->second};
    falhas_.erase(achada);
    return erro;
}

std::optional<PlatformError> SimulatedLoginItemService::registerService() {
    ++registros_;
    if (auto erro = falhaPendente(Call::registerService)) return erro;
    estado_ = precisaAprovar_ ? LoginItemStatus::requiresApproval : LoginItemStatus::enabled;
    return std::nullopt;
}

std::optional<PlatformError> SimulatedLoginItemService::unregisterService() {
    ++cancelamentos_;
    if (auto erro = falhaPendente(Call::unregisterService)) return erro;
    if (estado_ == LoginItemStatus::notRegistered || estado_ == LoginItemStatus::notFound)
        return PlatformError{"Could not find specified service"};
    estado_ = LoginItemStatus::notRegistered;
    return std::nullopt;
}

void SimulatedLoginItemService::failNext(Call call, std::string localizedDescription) {
    falhas_.emplace_back(call, std::move(localizedDescription));
}

}  // namespace plataforma::simulada
