#pragma once

#include "Plataforma/UserDefaults.h"

namespace plataforma::mac {

// The standard user defaults (NSUserDefaults standardUserDefaults). Foundation posts
// NSUserDefaultsDidChangeNotification on the default centre after each change the process makes;
// the typed reads are the store's own, which read as Foundation's do.
class MacUserDefaults final : public UserDefaults {
public:
    std::optional<PropertyList> objectForKey(std::string_view key) const override;
    void setObject(std::string_view key, PropertyList value) override;
    void removeObjectForKey(std::string_view key) override;
    std::optional<PropertyList::Dictionary> persistentDomainForName(std::string_view name) const override;
    void setPersistentDomain(PropertyList::Dictionary domain, std::string_view name) override;
    void removePersistentDomainForName(std::string_view name) override;
};

}  // namespace plataforma::mac
