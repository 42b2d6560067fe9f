/*
 * Tables of cases for the two steps that choose an app's language: languagesForLaunch settles the
 * list of wanted languages, and preferredLocalizationsFrom matches such a list against what a
 * bundle offers.
 */
#include <array>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/Localizations.h"

namespace plataforma::simulada {
namespace {

using Lista = std::vector<std::string>;

TEST(Localizations, theAppsOwnArrayOfTextsOverridesTheSystemsLanguages) {
    const Lista sistema = {"fr-FR", "en"};
    struct Case {
        std::optional<PropertyList> doApp;
        Lista esperado;
    };
    // The app's value counts just when it is a non-empty array of strings; a bare string, an empty
    // array or a number among the texts leaves the system's list in place.
    const auto Cases = std::array{
        Case{PropertyList(PropertyList::Array{"en"}), {"en"}},
        Case{PropertyList(PropertyList::Array{"pt-PT", "en"}), {"pt-PT", "en"}},
        Case{std::nullopt, sistema},
        Case{PropertyList("en"), sistema},
        Case{PropertyList(PropertyList::Array{}), sistema},
        Case{PropertyList(PropertyList::Array{"en", 1}), sistema},
    };
    for (const auto& c : Cases) EXPECT_EQ(languagesForLaunch(c.doApp, sistema), c.esperado);
}

TEST(Localizations, ordersTheBundlesLocalizationsByTheUsersLanguages) {
    const Lista doQuandri = {"en", "pt-BR"};
    struct Case {
        Lista disponiveis;
        Lista linguas;
        Lista esperado;
    };
    // A shortened tag beats a sibling region: en-GB takes en over en-US, but pt-PT takes pt-BR
    // when no plain pt is offered. A localization appears once even if two languages lead to it,
    // and the development region steps in when nothing matches.
    const auto Cases = std::array{
        Case{doQuandri, {"en"}, {"en"}},
        Case{doQuandri, {"pt-BR", "en"}, {"pt-BR", "en"}},
        Case{doQuandri, {"en-GB"}, {"en"}},
        Case{doQuandri, {"pt"}, {"pt-BR"}},
        Case{doQuandri, {"pt-PT", "en"}, {"pt-BR", "en"}},
        Case{doQuandri, {"pt_br"}, {"pt-BR"}},
        Case{doQuandri, {"fr", "en-AU"}, {"en"}},
        Case{doQuandri, {"en-GB", "en-US"}, {"en"}},
        Case{doQuandri, {"fr"}, {"pt-BR"}},
        Case{doQuandri, {}, {"pt-BR"}},
        Case{{"en", "fr"}, {"de"}, {"en"}},  // no development region among them: the first
        Case{{"pt-PT", "pt-BR"}, {"pt-BR-x"}, {"pt-BR"}},
        Case{{"zh-Hans", "zh-Hant"}, {"zh-Hant-TW"}, {"zh-Hant"}},
        Case{{"en-US", "en"}, {"en-GB"}, {"en"}},
        Case{{}, {"en"}, {}},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(preferredLocalizationsFrom(c.disponiveis, c.linguas, "pt-BR"), c.esperado);
}

}  // namespace
}  // namespace plataforma::simulada
