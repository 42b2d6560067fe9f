#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"
#include "Plataforma/Valores/StringTable.h"

namespace plataforma {

// The app's main bundle: its identity, its Info.plist and its localised texts. localizedString
// looks the key up in the table of the first preferred localisation and answers the key itself
// when that table lacks it.
class Bundle : public StringTable {
public:
    virtual std::string bundleIdentifier() const = 0;
    virtual std::string bundlePath() const = 0;
    virtual std::optional<PropertyList> objectForInfoDictionaryKey(std::string_view key) const = 0;
    // The bundle's localisations in the user's order of preference, best first.
    virtual std::vector<std::string> preferredLocalizations() const = 0;
    // The path of a resource of the bundle (pathForResource:ofType:inDirectory:), when it has one.
    virtual std::optional<std::string> pathForResource(std::string_view name, std::string_view type,
                                                       std::string_view directory) const = 0;
};

}  // namespace plataforma
