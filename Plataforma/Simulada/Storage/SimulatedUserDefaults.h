#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Notifications.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/UserDefaults.h"

namespace plataforma::simulada {

// One app's standard user defaults on the simulated Mac: its own domain (named by its bundle
// identifier) in the shared storage. As Foundation does, every write made in the process posts one
// userDefaultsDidChangeNotification on the process's centre, delivered before the write returns:
// each setObject and removeObjectForKey (a removal that found nothing too), and each change of a
// persistent domain. AppKit's own writes inside the app (a status item's position) are such writes.
// A change made by another process (a `defaults write`, the system's agents) posts nothing here;
// the app sees it at its next read. Reads look in the app's domain only: no arguments, global or
// registration domains.
class SimulatedUserDefaults final : public UserDefaults {
public:
    SimulatedUserDefaults(DefaultsStorage& storage, std::string domainName, NotificationCenter& center);
    SimulatedUserDefaults(const SimulatedUserDefaults&) = delete;
    SimulatedUserDefaults& operator=(const SimulatedUserDefaults&) = delete;

    std::optional<PropertyList> objectForKey(std::string_view key) const override;
    void setObject(std::string_view key, PropertyList value) override;
    void removeObjectForKey(std::string_view key) override;

    // Absent for a domain never written (or removed), as Foundation answers nil.
    std::optional<PropertyList::Dictionary> persistentDomainForName(std::string_view name) const override;
    void setPersistentDomain(PropertyList::Dictionary domain, std::string_view name) override;
    void removePersistentDomainForName(std::string_view name) override;

    const std::string& domainName() const { return domain_; }

private:
    void announce();

    DefaultsStorage& storage_;
    std::string domain_;
    NotificationCenter& center_;
};

}  // namespace plataforma::simulada
