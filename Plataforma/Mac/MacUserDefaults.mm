#include "Plataforma/Mac/MacUserDefaults.h"

#import <Foundation/Foundation.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

NSUserDefaults* standard() { return [NSUserDefaults standardUserDefaults]; }

}  // namespace

std::optional<PropertyList> MacUserDefaults::objectForKey(std::string_view key) const {
    return toPropertyList([standard() objectForKey:toNSString(key)]);
}

void MacUserDefaults::setObject(std::string_view key, PropertyList value) {
    // A null is no property-list value: storing one removes the key, as setObject:nil does.
    id object = toFoundation(value);
    if (object)
        [standard() setObject:object forKey:toNSString(key)];
    else
        [standard() removeObjectForKey:toNSString(key)];
}

void MacUserDefaults::removeObjectForKey(std::string_view key) {
    [standard() removeObjectForKey:toNSString(key)];
}

std::optional<PropertyList::Dictionary> MacUserDefaults::persistentDomainForName(
    std::string_view name) const {
    NSDictionary<NSString*, id>* domain = [standard() persistentDomainForName:toNSString(name)];
    if (!domain) return std::nullopt;
    auto value = toPropertyList(domain);
    if (!value || !value->dictionary()) return std::nullopt;
    return *value->dictionary();
}

void MacUserDefaults::setPersistentDomain(PropertyList::Dictionary domain, std::string_view name) {
    [standard() setPersistentDomain:toNSDictionary(domain) forName:toNSString(name)];
}

void MacUserDefaults::removePersistentDomainForName(std::string_view name) {
    [standard() removePersistentDomainForName:toNSString(name)];
}

}  // namespace plataforma::mac
