#include "Plataforma/Simulada/Machine/SimulatedBundle.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/Localizations.h"
#include "Plataforma/Simulada/Machine/StringsFile.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr std::string_view subsistema = "com.apple.CoreFoundation";
constexpr std::string_view categoria = "simulada";

// The *.lproj folders, by name; "Base" holds interface files, not a language.
std::vector<std::string> localizacoesEm(const std::filesystem::path& recursos) {
    std::vector<std::string> nomes;
    std::error_code erro;
    for (std::filesystem::directory_iterator it(recursos, erro), fim; !erro && it != fim;
         it.increment(erro)) {
        const auto& caminho = it->path();
        std::error_code e;
        if (caminho.extension() != ".lproj" || !it->is_directory(e)) continue;
        std::string nome = caminho.stem().string();
        if (!nome.empty() && nome != "Base") nomes.push_back(std::move(nome));
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

}  // namespace

SimulatedBundle::SimulatedBundle(std::string bundlePath, LogSink& log,
                                 std::vector<std::string> preferredLanguages, std::filesystem::path resources)
    : resources_(std::move(resources)), bundlePath_(std::move(bundlePath)), log_(log) {
    readInfo();
    std::string regiao;
    if (auto it = info_.find("CFBundleDevelopmentRegion"); it != info_.end() && it->second.text())
        regiao = *it->second.text();
    preferred_ = preferredLocalizationsFrom(localizacoesEm(resources_), preferredLanguages, regiao);
}

void SimulatedBundle::readInfo() {
    auto caminho = resources_ / "Info.plist";
    auto bytes = readRegularFile(caminho);
    if (!bytes) {
        log_.write(subsistema, categoria, LogLevel::error, caminho.string() + ": cannot be read");
        return;
    }
    auto lista = readPropertyList(*bytes);
    if (!lista || !lista->dictionary()) {
        log_.write(subsistema, categoria, LogLevel::error,
                   caminho.string() + ": not a property-list dictionary");
        return;
    }
    info_ = std::move(*lista->dictionary());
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
    if (!table_) {
        table_.emplace();
        if (!preferred_.empty()) {
            auto arquivo = resources_ / (preferred_.front() + ".lproj") / "Localizable.strings";
            if (auto lida = loadStringsFile(arquivo, log_)) *table_ = std::move(lida->entries);
        }
    }
    auto it = table_->find(key);
    return it != table_->end() ? it->second : std::string(key);
}

std::optional<std::string> SimulatedBundle::pathForResource(std::string_view name, std::string_view type,
                                                            std::string_view directory) const {
    std::filesystem::path relativo(directory);
    relativo /= std::string(name) + (type.empty() ? "" : "." + std::string(type));
    // A resource lies inside the bundle: no absolute names, no way up out of it.
    if (name.empty() || relativo.is_absolute()) return std::nullopt;
    for (const auto& parte : relativo)
        if (parte == "..") return std::nullopt;
    std::error_code erro;
    auto caminho = resources_ / relativo;
    if (!std::filesystem::is_regular_file(caminho, erro)) return std::nullopt;
    return caminho.string();
}

}  // namespace plataforma::simulada
