#pragma once

#include "Plataforma/Bundle.h"

namespace plataforma::nula {

// A bundle with no identity, no Info.plist and no tables: every text is its key.
class NullBundle final : public Bundle {
public:
    std::string localizedString(std::string_view key) const override { return std::string(key); }
    std::string bundleIdentifier() const override { return {}; }
    std::string bundlePath() const override { return {}; }
    std::optional<PropertyList> objectForInfoDictionaryKey(std::string_view) const override {
        return std::nullopt;
    }
    std::vector<std::string> preferredLocalizations() const override { return {}; }
    std::optional<std::string> pathForResource(std::string_view, std::string_view,
                                               std::string_view) const override {
        return std::nullopt;
    }
};

}  // namespace plataforma::nula
