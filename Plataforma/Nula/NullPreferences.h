#pragma once

#include "Plataforma/Preferences.h"

namespace plataforma::nula {

// No other domain holds anything, and nothing can be written to one.
class NullPreferences final : public Preferences {
public:
    std::optional<PropertyList> copyValue(const std::string&, const std::string&, PreferencesUser,
                                          PreferencesHost) override {
        return std::nullopt;
    }
    void setValue(const std::string&, const std::optional<PropertyList>&, const std::string&, PreferencesUser,
                  PreferencesHost) override {}
    bool synchronize(const std::string&, PreferencesUser, PreferencesHost) override { return false; }
};

}  // namespace plataforma::nula
