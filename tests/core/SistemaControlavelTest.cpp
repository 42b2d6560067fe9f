/*
 * Checks the table of system icons and iconeDoSistema, which finds an entry from a menu extra, an
 * app's bundle, or both, either of which may be missing. An identifier the table does not hold is
 * no obstacle when the other one is known. The names must be distinct, since callers receive icons
 * by name.
 */
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

#include "VelarimCore/SistemaControlavel.h"

namespace velarim {
namespace {

TEST(SistemaControlavel, anItemIsRecognisedByItsExtraOrByItsApp) {
    struct Caso {
        std::optional<std::string> extra, app;
        std::optional<std::string> nome;
    };
    const auto casos = std::array{
        Caso{"com.apple.menuextra.wifi", "com.apple.controlcenter", "wifi"},
        Caso{"com.apple.menuextra.battery", std::nullopt, "bateria"},
        Caso{std::nullopt, "com.apple.TextInputMenuAgent", "teclado"},
        // Spotlight and Siri by their menu extra and by their apps, old and new.
        Caso{"com.apple.menuextra.spotlight", "com.apple.Spotlight", "spotlight"},
        Caso{std::nullopt, "com.apple.Spotlight", "spotlight"},
        Caso{std::nullopt, "com.apple.campo", "spotlight"},
        Caso{std::nullopt, "com.apple.Siri", "siri"},
        // The extra wins over the app when both are known: the first entry holding either.
        Caso{"com.apple.menuextra.sound", "com.apple.TextInputMenuAgent", "teclado"},
        Caso{"com.apple.menuextra.sound", "com.exemplo.outro", "som"},
        Caso{"com.apple.menuextra.faceTime", std::nullopt, "facetime"},
        // Control Center's own item, other apps, near misses of case and nothing at all.
        Caso{"com.apple.menuextra.controlcenter", "com.apple.controlcenter", std::nullopt},
        Caso{std::nullopt, "com.exemplo.nuvem", std::nullopt},
        Caso{"com.apple.menuextra.facetime", std::nullopt, std::nullopt},
        Caso{"", "", std::nullopt},
        Caso{std::nullopt, std::nullopt, std::nullopt},
    };
    // Matching is exact in case: com.apple.menuextra.faceTime is found and
    // com.apple.menuextra.facetime is not. When the two identifiers belong to different entries
    // one entry is still returned: sound with TextInputMenuAgent gives teclado.
    for (const auto& c : casos) {
        auto icone = Barra::iconeDoSistema(c.extra, c.app);
        // A failed lookup becomes std::nullopt, so found and not found go through the same
        // comparison.
        EXPECT_EQ(icone ? std::optional(icone->nome) : std::nullopt, c.nome)
            << c.extra.value_or("-") << " " << c.app.value_or("-");
    }
}

TEST(SistemaControlavel, theTableHasTwentyOneIconsOfDistinctNamesAndOnlyTheKeyboardWithoutAControlCenterKey) {
    // Fatal on failure, so that front() and back() are not reached with a table of another size.
    ASSERT_EQ(Barra::sistemaControlavel.size(), 21u);
    EXPECT_EQ(Barra::sistemaControlavel.front().nome, "wifi");
    EXPECT_EQ(Barra::sistemaControlavel.back().nome, "siri");
    std::set<std::string> nomes;
    for (const auto& icone : Barra::sistemaControlavel) {
        // insert reports false in second when the name is already in the set, which points at the
        // repeated entry.
        EXPECT_TRUE(nomes.insert(icone.nome).second) << icone.nome;
        // The key is required for every icon except teclado, and for teclado it must be absent.
        EXPECT_EQ(icone.chave.has_value(), icone.nome != "teclado") << icone.nome;
    }
    // value() throws when nothing is found, which fails the test before an empty result is used.
    const auto spotlight = Barra::iconeDoSistema(std::nullopt, "com.apple.Spotlight").value();
    EXPECT_EQ(spotlight.chave, "Spotlight");
    EXPECT_EQ(spotlight.simbolo, "magnifyingglass");
}

}  // namespace
}  // namespace velarim
