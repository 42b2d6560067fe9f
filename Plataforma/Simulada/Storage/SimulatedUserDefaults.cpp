// Stands for NSUserDefaults.standardUserDefaults of one app: reads and writes of the app's domain
// through the preferences daemon, announced by NSUserDefaultsDidChangeNotification.
#include "Plataforma/Simulada/Storage/SimulatedUserDefaults.h"

#include <utility>

namespace plataforma::simulada {

SimulatedUserDefaults::SimulatedUserDefaults(DefaultsStorage& storage, std::string domainName,
                                             NotificationCenter& center)
    : storage_(storage), domain_(std::move(domainName)), center_(center) {}

std::optional<PropertyList> SimulatedUserDefaults::objectForKey(std::string_view key) const {
    return storage_.value(domain_, key);
}

void SimulatedUserDefaults::setObject(std::string_view key, PropertyList value) {
    // Foundation's setObject:nil removes the key.
    if (value.isNull()) return removeObjectForKey(key);
    storage_.setValue(domain_, key, std::move(value));
    announce();
}

void SimulatedUserDefaults::removeObjectForKey(std::string_view key) {
    // Foundation announces a removal even when the key was not there.
    storage_.removeValue(domain_, key);
    announce();
}

std::optional<PropertyList::Dictionary> SimulatedUserDefaults::persistentDomainForName(
    std::string_view name) const {
    if (!storage_.hasDomain(name)) return std::nullopt;
    return storage_.domain(name);
}

void SimulatedUserDefaults::setPersistentDomain(PropertyList::Dictionary domain, std::string_view name) {
    storage_.setDomain(name, std::move(domain));
    announce();
}

void SimulatedUserDefaults::removePersistentDomainForName(std::string_view name) {
    storage_.removeDomain(name);
    announce();
}

void SimulatedUserDefaults::announce() { center_.post(userDefaultsDidChangeNotification); }

}  // namespace plataforma::simulada
