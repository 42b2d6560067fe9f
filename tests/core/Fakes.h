#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Valores/KeyValueStore.h"
#include "Plataforma/Valores/StringTable.h"

namespace velarim::teste {

// A defaults store in memory. Typed reads are the seam's own (KeyValueStore's conversions); the
// fake adds only the record of which keys were written, in order. No change notifications.
class DefaultsEmMemoria : public plataforma::KeyValueStore {
public:
    std::map<std::string, plataforma::PropertyList, std::less<>> valores;
    std::vector<std::string> escritas;

    std::optional<plataforma::PropertyList> objectForKey(std::string_view key) const override {
        auto it = valores.find(key);
        if (it == valores.end()) return std::nullopt;
        return it->second;
    }
    void setObject(std::string_view key, plataforma::PropertyList value) override {
        escritas.emplace_back(key);
        valores.insert_or_assign(std::string(key), std::move(value));
    }
    void removeObjectForKey(std::string_view key) override {
        if (auto it = valores.find(key); it != valores.end()) valores.erase(it);
    }
};

// A table that knows no translation: it answers every key in brackets, so a test sees which key was
// looked up and that the format was applied to the looked-up text, not to the key.
class TextosEntreColchetes : public plataforma::StringTable {
public:
    std::string localizedString(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

}  // namespace velarim::teste
