#include "Plataforma/Simulada/Storage/SimulatedPreferences.h"

#include <utility>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {

namespace {

bool porCaminho(const std::string& dominio) { return dominio.starts_with("/"); }

}  // namespace

std::string SimulatedPreferences::storedName(const std::string& domain, PreferencesHost host) {
    return host == PreferencesHost::currentHost ? domain + "." + hostIdentifier : domain;
}

PropertyList::Dictionary* SimulatedPreferences::arquivo(const std::string& domain) {
    const auto caminho = domain + ".plist";
    if (!files_.readableByApp(caminho)) return nullptr;
    auto achado = arquivos_.find(domain);
    if (achado != arquivos_.end()) return &achado->second;
    PropertyList::Dictionary conteudo;
    if (auto bytes = files_.contentsAt(caminho))
        if (auto lido = readPropertyList(*bytes); lido && lido->dictionary()) conteudo = *lido->dictionary();
    return &arquivos_.emplace(domain, std::move(conteudo)).first->second;
}

std::optional<PropertyList> SimulatedPreferences::copyValue(const std::string& key, const std::string& domain,
                                                            PreferencesUser, PreferencesHost host) {
    if (!porCaminho(domain)) return storage_.value(storedName(domain, host), key);
    auto* conteudo = arquivo(domain);
    if (!conteudo) return std::nullopt;
    auto achado = conteudo->find(key);
    if (achado == conteudo->end()) return std::nullopt;
    return achado->second;
}

void SimulatedPreferences::setValue(const std::string& key, const std::optional<PropertyList>& value,
                                    const std::string& domain, PreferencesUser, PreferencesHost host) {
    if (!porCaminho(domain)) {
        const auto nome = storedName(domain, host);
        if (value)
            storage_.setValue(nome, key, *value);
        else
            storage_.removeValue(nome, key);
    } else {
        auto* conteudo = arquivo(domain);
        if (!conteudo) return;
        if (value)
            (*conteudo)[key] = *value;
        else
            conteudo->erase(key);
    }
}

bool SimulatedPreferences::synchronize(const std::string& domain, PreferencesUser, PreferencesHost) {
    if (!porCaminho(domain)) {
        if (mudou_) mudou_(domain);
        if (auto depois = depois_) depois(domain);
        return true;
    }
    auto* conteudo = arquivo(domain);
    if (!conteudo) return false;
    if (std::exchange(falharSincronizacao_, false)) {
        if (!mantemAoFalhar_) arquivos_.erase(domain);
        return false;
    }
    files_.writeFile(domain + ".plist", binaryPropertyList(PropertyList(*conteudo)));
    if (mudou_) mudou_(domain);
    if (auto depois = depois_) depois(domain);
    return true;
}

}  // namespace plataforma::simulada
