#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

// The languages a process starts with: the app domain's "AppleLanguages" when it is a non-empty
// array of texts (an app's own choice overrides the system's), else the system's languages.
std::vector<std::string> languagesForLaunch(const std::optional<PropertyList>& appleLanguagesInAppDomain,
                                            const std::vector<std::string>& systemLanguages);

// The bundle's localisations ordered by the user's languages, as Foundation matches them: for each
// language in turn an exact match (ignoring case, "_" as "-"), else a match of a shorter form of it
// ("zh-Hans-CN" → "zh-Hans"), else any localisation of the same language ("en-GB" → "en",
// "pt-PT" → "pt-BR"). When nothing matches, the development region alone (or, when the bundle lacks
// it, its first localisation).
std::vector<std::string> preferredLocalizationsFrom(const std::vector<std::string>& available,
                                                    const std::vector<std::string>& preferredLanguages,
                                                    std::string_view developmentRegion);

}  // namespace plataforma::simulada
