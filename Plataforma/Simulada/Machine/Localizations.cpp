/*
 * Chooses the languages a process starts with and matches them against the localisations a bundle
 * has. Names are compared in a normalised form, but results keep the spelling of the available
 * list, so callers can use them to look a localisation up.
 */
#include "Plataforma/Simulada/Machine/Localizations.h"

#include <algorithm>

namespace plataforma::simulada {

namespace {

// Lowers ASCII letters only, so "pt_BR" becomes "pt-br".
std::string normalized(std::string_view name) {
    std::string s(name);
    for (char& c : s) {
        if (c == '_')
            c = '-';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Without a hyphen, find gives npos and substr returns the whole name.
std::string language(std::string_view normal) { return std::string(normal.substr(0, normal.find('-'))); }

// The available localisation that best stands for one language, or none.
std::optional<std::string> best(const std::vector<std::string>& available, std::string_view wanted) {
    auto equal = [&](std::string_view target) -> std::optional<std::string> {
        for (const auto& d : available)
            if (normalized(d) == target) return d;
        return std::nullopt;
    };
    std::string shape = normalized(wanted);
    if (shape.empty()) return std::nullopt;
    // Drops one trailing part per round, so "zh-Hans-CN" is tried as "zh-hans-cn", "zh-hans" and
    // "zh". On leaving the loop, shape holds the bare language.
    for (;;) {
        if (auto d = equal(shape)) return d;
        auto cut = shape.rfind('-');
        if (cut == std::string::npos) break;
        shape.resize(cut);
    }
    // With "en" and "pt-BR" available, "pt-PT" ends here as "pt" and gets "pt-BR"; among several,
    // the first listed wins.
    for (const auto& d : available)
        if (language(normalized(d)) == shape) return d;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> languagesForLaunch(const std::optional<PropertyList>& appleLanguagesInAppDomain,
                                            const std::vector<std::string>& systemLanguages) {
    if (!appleLanguagesInAppDomain) return systemLanguages;
    const auto* list = appleLanguagesInAppDomain->array();
    if (!list || list->empty()) return systemLanguages;
    std::vector<std::string> languages;
    for (const auto& item : *list) {
        const auto* text = item.text();
        // One element that is not text discards the whole array, including the languages already
        // collected.
        if (!text) return systemLanguages;
        languages.push_back(*text);
    }
    return languages;
}

std::vector<std::string> preferredLocalizationsFrom(const std::vector<std::string>& available,
                                                    const std::vector<std::string>& preferredLanguages,
                                                    std::string_view developmentRegion) {
    std::vector<std::string> order;
    for (const auto& wanted : preferredLanguages) {
        auto d = best(available, wanted);
        // "pt-PT" and "pt-BR" may both resolve to "pt-BR", which is kept once, at its earliest
        // place.
        if (d && std::find(order.begin(), order.end(), *d) == order.end()) order.push_back(*d);
    }
    // An empty available list returns an empty result here, so front() below always has an
    // element.
    if (!order.empty() || available.empty()) return order;
    if (auto d = best(available, developmentRegion)) return {*d};
    return {available.front()};
}

}  // namespace plataforma::simulada
