#pragma once

#include "Plataforma/Bundle.h"

namespace plataforma::mac {

// The app's main bundle (NSBundle mainBundle): its Info.plist, its localised tables
// (Localizable.strings of the first preferred localisation) and its resources.
class MacBundle final : public Bundle {
public:
    std::string bundleIdentifier() const override;
    std::string bundlePath() const override;
    std::optional<PropertyList> objectForInfoDictionaryKey(std::string_view key) const override;
    std::vector<std::string> preferredLocalizations() const override;
    std::optional<std::string> pathForResource(std::string_view name, std::string_view type,
                                               std::string_view directory) const override;
    std::string localizedString(std::string_view key) const override;
};

}  // namespace plataforma::mac
