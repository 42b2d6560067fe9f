#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Log.h"
#include "Plataforma/Notifications.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

// The simulated Mac's preferences daemon: every preference domain (an app's bundle identifier, a
// system domain) and its keys. In memory for tests, or kept as binary property lists at
// <home>/Library/Preferences/<domain>.plist, where each domain is read on first use and every change
// is written at once, atomically. A file that cannot be read as a dictionary is logged and moved
// aside under a name that overwrites nothing, and its domain starts empty.
//
// Apps, the menu bar and the other parts of the simulated Mac all read and write through one
// storage; whoever must hear of a domain's changes registers a listener.
class DefaultsStorage {
public:
    explicit DefaultsStorage(LogSink& log, std::optional<std::filesystem::path> home = {});
    DefaultsStorage(const DefaultsStorage&) = delete;
    DefaultsStorage& operator=(const DefaultsStorage&) = delete;

    // The domain's keys; empty for a domain never written. The reference lives as long as the storage
    // and follows the domain's changes.
    const PropertyList::Dictionary& domain(std::string_view name);
    // Whether the domain was written and not removed since (in the folder mode: has a file).
    bool hasDomain(std::string_view name);
    std::optional<PropertyList> value(std::string_view name, std::string_view key);

    // Each change is stored (written to the domain's file) and then announced to the listeners.
    void setDomain(std::string_view name, PropertyList::Dictionary contents);
    void setValue(std::string_view name, std::string_view key, PropertyList value);
    // False, and nothing announced, when there was nothing to remove.
    bool removeValue(std::string_view name, std::string_view key);
    bool removeDomain(std::string_view name);

    // The domains that exist: those written here and, in the folder mode, those with a file.
    std::vector<std::string> domainNames();

    const std::optional<std::filesystem::path>& home() const { return home_; }
    // Where a domain lives in the folder mode; absent in memory or for a name that is no file name.
    std::optional<std::filesystem::path> fileForDomain(std::string_view name) const;

    // Hears every change of every domain, with the domain's name, after it is stored. Listeners may
    // change the storage themselves.
    [[nodiscard]] ObserverToken addChangeListener(std::function<void(std::string_view domain)> listener);

private:
    struct Dominio {
        PropertyList::Dictionary valores;
        bool existe = false;
    };
    struct Ouvintes {
        std::uint64_t proximo = 0;
        std::map<std::uint64_t, std::function<void(std::string_view)>> porId;
    };

    Dominio& carregar(std::string_view name);
    Dominio lerArquivo(const std::filesystem::path& arquivo);
    void porDeLado(const std::filesystem::path& arquivo, std::string_view motivo);
    void gravar(std::string_view name, const Dominio& dominio);
    bool gravarAtomicamente(const std::filesystem::path& arquivo, const Data& bytes);
    void anunciar(std::string_view name);
    void erro(std::string texto);

    LogSink& log_;
    std::optional<std::filesystem::path> home_;
    std::map<std::string, Dominio, std::less<>> dominios_;
    std::uint64_t gravacoes_ = 0;
    // Shared with the tokens, so a token that outlives the storage removes nothing.
    std::shared_ptr<Ouvintes> ouvintes_ = std::make_shared<Ouvintes>();
};

}  // namespace plataforma::simulada
