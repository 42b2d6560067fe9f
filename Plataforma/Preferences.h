#pragma once

#include <optional>
#include <string>

#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

// Whose preferences (kCFPreferencesCurrentUser; the product asks for no other user).
enum class PreferencesUser { currentUser };
// Which machine they hold for: every host (kCFPreferencesAnyHost) or this one only
// (kCFPreferencesCurrentHost, the ByHost files).
enum class PreferencesHost { anyHost, currentHost };

// Core Foundation's preferences of another domain (CFPreferencesCopyValue, CFPreferencesSetValue,
// CFPreferencesSynchronize). A domain is an application identifier, or an absolute path to a
// preferences file without its ".plist". The calls go through the system's preferences daemon: a
// set is seen by the daemon's other clients, and synchronize writes it to the disk.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<PropertyList> copyValue(const std::string& key, const std::string& domain,
                                                  PreferencesUser user, PreferencesHost host) = 0;
    // No value removes the key.
    virtual void setValue(const std::string& key, const std::optional<PropertyList>& value,
                          const std::string& domain, PreferencesUser user, PreferencesHost host) = 0;
    // False when the domain could not be written.
    virtual bool synchronize(const std::string& domain, PreferencesUser user, PreferencesHost host) = 0;
};

}  // namespace plataforma
