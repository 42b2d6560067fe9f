#pragma once

#include "Plataforma/Preferences.h"

namespace plataforma::mac {

// Core Foundation's preferences of other domains, through the preferences daemon
// (CFPreferencesCopyValue, CFPreferencesSetValue, CFPreferencesSynchronize).
class MacPreferences final : public Preferences {
public:
    std::optional<PropertyList> copyValue(const std::string& key, const std::string& domain,
                                          PreferencesUser user, PreferencesHost host) override;
    void setValue(const std::string& key, const std::optional<PropertyList>& value, const std::string& domain,
                  PreferencesUser user, PreferencesHost host) override;
    bool synchronize(const std::string& domain, PreferencesUser user, PreferencesHost host) override;
};

}  // namespace plataforma::mac
