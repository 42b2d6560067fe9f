#include "Plataforma/Simulada/Machine/Localizations.h"

#include <algorithm>

namespace plataforma::simulada {

namespace {

std::string normalizado(std::string_view nome) {
    std::string s(nome);
    for (char& c : s) {
        if (c == '_')
            c = '-';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string idioma(std::string_view normal) { return std::string(normal.substr(0, normal.find('-'))); }

// The available localisation that best stands for one language, or none.
std::optional<std::string> melhor(const std::vector<std::string>& disponiveis, std::string_view lingua) {
    auto igual = [&](std::string_view alvo) -> std::optional<std::string> {
        for (const auto& d : disponiveis)
            if (normalizado(d) == alvo) return d;
        return std::nullopt;
    };
    std::string forma = normalizado(lingua);
    if (forma.empty()) return std::nullopt;
    for (;;) {
        if (auto d = igual(forma)) return d;
        auto corte = forma.rfind('-');
        if (corte == std::string::npos) break;
        forma.resize(corte);
    }
    for (const auto& d : disponiveis)
        if (idioma(normalizado(d)) == forma) return d;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> languagesForLaunch(const std::optional<PropertyList>& appleLanguagesInAppDomain,
                                            const std::vector<std::string>& systemLanguages) {
    if (!appleLanguagesInAppDomain) return systemLanguages;
    const auto* lista = appleLanguagesInAppDomain->array();
    if (!lista || lista->empty()) return systemLanguages;
    std::vector<std::string> linguas;
    for (const auto& item : *lista) {
        const auto* texto = item.text();
        if (!texto) return systemLanguages;
        linguas.push_back(*texto);
    }
    return linguas;
}

std::vector<std::string> preferredLocalizationsFrom(const std::vector<std::string>& available,
                                                    const std::vector<std::string>& preferredLanguages,
                                                    std::string_view developmentRegion) {
    std::vector<std::string> ordem;
    for (const auto& lingua : preferredLanguages) {
        auto d = melhor(available, lingua);
        if (d && std::find(ordem.begin(), ordem.end(), *d) == ordem.end()) ordem.push_back(*d);
    }
    if (!ordem.empty() || available.empty()) return ordem;
    if (auto d = melhor(available, developmentRegion)) return {*d};
    return {available.front()};
}

}  // namespace plataforma::simulada
