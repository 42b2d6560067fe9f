/*
 * Serves Info.plist values, translated strings and resource paths from a real folder. The
 * constructor reads the plist first, because the development region found there feeds the choice
 * of localisation, which then stays fixed. The strings table is loaded at the first lookup, from
 * the first preferred localisation. A failed read leaves the dictionary or the table empty, so
 * lookups answer an absent value, an empty identifier or the key itself.
 */
#include "Plataforma/Simulada/Machine/SimulatedBundle.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/Localizations.h"
#include "Plataforma/Simulada/Machine/StringsFile.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr std::string_view subsystem = "com.apple.CoreFoundation";
constexpr std::string_view category = "simulada";

// The *.lproj folders, by name; "Base" holds interface files, not a language.
std::vector<std::string> localizationsIn(const std::filesystem::path& resources) {
    std::vector<std::string> names;
    std::error_code error;
    // The error-code overloads keep a missing folder from throwing: it gives no names, and a
    // failure midway keeps those found so far.
    for (std::filesystem::directory_iterator it(resources, error), end; !error && it != end;
         it.increment(error)) {
        const auto& path = it->path();
        // Separate from the loop's error, so an entry that cannot be examined is skipped without
        // ending the walk.
        std::error_code e;
        if (path.extension() != ".lproj" || !it->is_directory(e)) continue;
        std::string name = path.stem().string();
        if (!name.empty() && name != "Base") names.push_back(std::move(name));
    }
    // A directory is listed in no set order; sorting makes the candidates come in the same order
    // on every run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

SimulatedBundle::SimulatedBundle(std::string bundlePath, LogSink& log,
                                 std::vector<std::string> preferredLanguages, std::filesystem::path resources)
    : resources_(std::move(resources)), bundlePath_(std::move(bundlePath)), log_(log) {
    readInfo();
    std::string region;
    if (auto it = info_.find("CFBundleDevelopmentRegion"); it != info_.end() && it->second.text())
        region = *it->second.text();
    preferred_ = preferredLocalizationsFrom(localizationsIn(resources_), preferredLanguages, region);
}

void SimulatedBundle::readInfo() {
    auto path = resources_ / "Info.plist";
    auto bytes = readRegularFile(path);
    if (!bytes) {
        log_.write(subsystem, category, LogLevel::error, path.string() + ": cannot be read");
        return;
    }
    auto list = readPropertyList(*bytes);
    if (!list || !list->dictionary()) {
        log_.write(subsystem, category, LogLevel::error, path.string() + ": not a property-list dictionary");
        return;
    }
    info_ = std::move(*list->dictionary());
}

std::string SimulatedBundle::bundleIdentifier() const {
    auto it = info_.find("CFBundleIdentifier");
    return it != info_.end() && it->second.text() ? *it->second.text() : std::string();
}

std::optional<PropertyList> SimulatedBundle::objectForInfoDictionaryKey(std::string_view key) const {
    auto it = info_.find(key);
    if (it == info_.end()) return std::nullopt;
    return it->second;
}

std::string SimulatedBundle::localizedString(std::string_view key) const {
    // The table is made before the file is read, so a failed load leaves it empty and is not tried
    // again at each lookup.
    if (!table_) {
        table_.emplace();
        if (!preferred_.empty()) {
            // Only the first preferred localisation is consulted: a key missing from it comes back
            // as itself, even if another language has it.
            auto file = resources_ / (preferred_.front() + ".lproj") / "Localizable.strings";
            if (auto read = loadStringsFile(file, log_)) *table_ = std::move(read->entries);
        }
    }
    auto it = table_->find(key);
    return it != table_->end() ? it->second : std::string(key);
}

std::optional<std::string> SimulatedBundle::pathForResource(std::string_view name, std::string_view type,
                                                            std::string_view directory) const {
    std::filesystem::path relative(directory);
    // Name "icon", type "png" and directory "img" give "img/icon.png". Appending an absolute name
    // replaces the directory, which the check below then catches.
    relative /= std::string(name) + (type.empty() ? "" : "." + std::string(type));
    // A resource lies inside the bundle: no absolute names, no way up out of it.
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    // Compared part by part, so a file called "a..b" is still allowed.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    std::error_code error;
    auto path = resources_ / relative;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path.string();
}

}  // namespace plataforma::simulada
