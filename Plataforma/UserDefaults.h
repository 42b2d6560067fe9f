#pragma once

#include <optional>
#include <string_view>

#include "Plataforma/Valores/KeyValueStore.h"

namespace plataforma {

// Posted on the default centre after every change of the standard user defaults.
inline constexpr std::string_view userDefaultsDidChangeNotification = "NSUserDefaultsDidChangeNotification";

// The standard user defaults: the app's own domain (its bundle identifier), with every change
// written through and announced. Other domains are reached as whole persistent domains.
class UserDefaults : public KeyValueStore {
public:
    virtual std::optional<PropertyList::Dictionary> persistentDomainForName(std::string_view name) const = 0;
    virtual void setPersistentDomain(PropertyList::Dictionary domain, std::string_view name) = 0;
    virtual void removePersistentDomainForName(std::string_view name) = 0;
};

}  // namespace plataforma
