#pragma once

// The menu bar's reads and writes of positions, in the owners' preferences domains. AppKit writes
// an item's position inside the owning app, one setObject:forKey: per item, so in the running app
// each write posts its own defaults-changed notification, delivered at once; the other apps have no
// process here, and their writes reach only the storage.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/UserDefaults.h"

namespace plataforma::simulada {

class DefaultsStorage;

class PositionsInDefaults final : public StatusItemPositions {
public:
    // Runs a write in the owner's own process, on its standard user defaults; false when the owner
    // has no process here.
    using InOwnersProcess =
        std::function<bool(std::string_view owner, const std::function<void(UserDefaults&)>& write)>;

    PositionsInDefaults(DefaultsStorage& storage, const MenuBar& bar, InOwnersProcess inOwnersProcess)
        : storage_(storage), bar_(bar), inOwnersProcess_(std::move(inOwnersProcess)) {}

    std::optional<double> storedPosition(std::string_view owner, std::string_view key) const override;
    void storePositions(std::string_view owner, const std::map<std::string, double>& positions) override;
    void removePosition(std::string_view owner, std::string_view key) override;

private:
    bool stillOnBar(std::string_view owner, std::string_view key) const;

    DefaultsStorage& storage_;
    const MenuBar& bar_;
    InOwnersProcess inOwnersProcess_;
};

}  // namespace plataforma::simulada
