/*
 * Answers lookups by key or by whole domain with nullopt and holds no state, so a read gives the
 * same result before and after a write.
 */
#pragma once

#include "Plataforma/UserDefaults.h"

namespace plataforma::nula {

// Keeps nothing: every key is missing, every write is dropped.
class NullUserDefaults final : public UserDefaults {
public:
    std::optional<PropertyList> objectForKey(std::string_view) const override { return std::nullopt; }
    void setObject(std::string_view, PropertyList) override {}
    void removeObjectForKey(std::string_view) override {}
    // Gives nullopt, not an empty dictionary: the domain is absent.
    std::optional<PropertyList::Dictionary> persistentDomainForName(std::string_view) const override {
        return std::nullopt;
    }
    void setPersistentDomain(PropertyList::Dictionary, std::string_view) override {}
    void removePersistentDomainForName(std::string_view) override {}
};

}  // namespace plataforma::nula
