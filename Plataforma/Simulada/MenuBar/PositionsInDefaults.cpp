#include "Plataforma/Simulada/MenuBar/PositionsInDefaults.h"

#include "Plataforma/Simulada/Storage/DefaultsStorage.h"

namespace plataforma::simulada {

std::optional<double> PositionsInDefaults::storedPosition(std::string_view owner,
                                                          std::string_view key) const {
    auto value = storage_.value(owner, key);
    return value ? value->number() : std::nullopt;
}

void PositionsInDefaults::storePositions(std::string_view owner,
                                         const std::map<std::string, double>& positions) {
    for (const auto& entry : positions) {
        // Named copies: clang 14 cannot capture structured bindings in the lambdas below.
        const std::string& key = entry.first;
        const double position = entry.second;
        // An item the app removed while it heard of an earlier write has no position to write.
        if (!stillOnBar(owner, key)) continue;
        if (!inOwnersProcess_(owner, [&](UserDefaults& defaults) { defaults.setDouble(key, position); }))
            storage_.setValue(owner, key, PropertyList(position));
    }
}

void PositionsInDefaults::removePosition(std::string_view owner, std::string_view key) {
    if (!inOwnersProcess_(owner, [&](UserDefaults& defaults) { defaults.removeObjectForKey(key); }))
        storage_.removeValue(owner, key);
}

bool PositionsInDefaults::stillOnBar(std::string_view owner, std::string_view key) const {
    for (const auto& item : bar_.items())
        if (item->owner == owner && item->onBar && preferredPositionKey(item->autosaveName) == key)
            return true;
    return false;
}

}  // namespace plataforma::simulada
