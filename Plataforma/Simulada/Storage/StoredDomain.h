#pragma once

// One preferences domain of the simulated Mac read and written from outside any process, as a test
// or the simulator sees an app's defaults between its runs (the `defaults` command on a Mac). A
// change made here while the app runs reaches it as a change from outside.

#include <string>

#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Valores/KeyValueStore.h"

namespace plataforma::simulada {

class StoredDomain final : public KeyValueStore {
public:
    StoredDomain(DefaultsStorage& storage, std::string domainName)
        : storage_(storage), domain_(std::move(domainName)) {}

    std::optional<PropertyList> objectForKey(std::string_view key) const override {
        return storage_.value(domain_, key);
    }
    void setObject(std::string_view key, PropertyList value) override {
        storage_.setValue(domain_, key, std::move(value));
    }
    void removeObjectForKey(std::string_view key) override { storage_.removeValue(domain_, key); }

    const std::string& domainName() const { return domain_; }

private:
    DefaultsStorage& storage_;
    std::string domain_;
};

}  // namespace plataforma::simulada
