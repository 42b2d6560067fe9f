#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Bundle.h"
#include "Plataforma/Log.h"

namespace plataforma::simulada {

// The app's main bundle on the simulated Mac. Its resources are a real folder (Info.plist and the
// *.lproj folders); its path is the one the simulated Mac shows ("/Applications/Quandri.app").
// Like a real process, it fixes its localisation when it is made, from the languages resolved at
// launch (see languagesForLaunch): a later change of "AppleLanguages" needs a new launch. Tables
// are read once, on first use; problems in them and in Info.plist are logged, never thrown.
class SimulatedBundle final : public Bundle {
public:
    SimulatedBundle(std::string bundlePath, LogSink& log, std::vector<std::string> preferredLanguages,
                    std::filesystem::path resources = QUANDRI_RECURSOS);

    std::string bundleIdentifier() const override;
    std::string bundlePath() const override { return bundlePath_; }
    std::optional<PropertyList> objectForInfoDictionaryKey(std::string_view key) const override;
    std::vector<std::string> preferredLocalizations() const override { return preferred_; }
    std::string localizedString(std::string_view key) const override;
    // The file in the resources folder itself, so whoever reads the path reads the real file; only
    // regular files are resources.
    std::optional<std::string> pathForResource(std::string_view name, std::string_view type,
                                               std::string_view directory) const override;

private:
    void readInfo();

    std::filesystem::path resources_;
    std::string bundlePath_;
    LogSink& log_;
    PropertyList::Dictionary info_;
    std::vector<std::string> preferred_;
    mutable std::optional<std::map<std::string, std::string, std::less<>>> table_;
};

}  // namespace plataforma::simulada
