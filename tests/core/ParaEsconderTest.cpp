/*
 * Checks the two choices made from the positions of the bar's items: which apps to hide, by
 * bundle, and which system icons to hide, by name. Both take the items and the divider's x, answer
 * in order of where items start, and answer nothing when there is no divider. The larger tables
 * are not sorted by position, so an answer that merely kept the input order would fail.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "VelarimCore/AppsParaEsconder.h"
#include "VelarimCore/SistemaParaEsconder.h"

namespace velarim {
namespace {

using Barra::ItemDoApp;
using Nomes = std::vector<std::string>;

const std::string MeuApp = "com.velarim.Quandri";
// An item counts as left of it when it ends at 501 or before; one ending at 501.5 does not.
constexpr plataforma::CGFloat DivisaX = 500;

ItemDoApp item(std::optional<std::string> app, plataforma::CGFloat inicio, plataforma::CGFloat fim,
               std::optional<std::string> extra = std::nullopt) {
    return {std::move(app), inicio, fim, std::move(extra)};
}

TEST(ParaEsconder, AppsLeftOfTheDividerAreHiddenLeftToRightOnceEach) {
    const std::vector<ItemDoApp> itens = {
        item("com.exemplo.conversa", 300, 320),
        item("com.exemplo.nuvem", 100, 120),
        item("com.exemplo.nuvem", 200, 220),
        item("com.exemplo.fim", 480, 501),      // ends exactly one point past the divider
        item("com.exemplo.passa", 480, 501.5),  // ends further: it stands on the visible side
        item("com.exemplo.dois", 140, 160),
        item("com.exemplo.dois", 600, 620),  // also right of the divider: its row would hide this one
        item(MeuApp, 400, 412),
        item("com.apple.menuextra.wifi", 420, 440),
        item("com.apple.Spotlight", 440, 460),
        item(std::nullopt, 460, 470),
        item("com.exemplo.direita", 700, 720),
    };
    // By start the survivors are nuvem at 100, conversa at 300 and fim at 480. The second nuvem at
    // 200 adds nothing, and MeuApp, the com.apple items and the item without a bundle are left
    // out.
    EXPECT_EQ(Barra::appsParaEsconder(itens, DivisaX, MeuApp),
              (Nomes{"com.exemplo.nuvem", "com.exemplo.conversa", "com.exemplo.fim"}));
    EXPECT_TRUE(Barra::appsParaEsconder(itens, std::nullopt, MeuApp).empty());
    EXPECT_TRUE(Barra::appsParaEsconder({}, DivisaX, MeuApp).empty());
}

TEST(ParaEsconder, TheSystemsIconsLeftOfTheDividerAreKnownByTheirExtraOrTheirApp) {
    const std::vector<ItemDoApp> itens = {
        item("com.apple.controlcenter", 300, 320, "com.apple.menuextra.sound"),
        item("com.apple.Spotlight", 100, 120),
        item("com.apple.controlcenter", 120, 140, "com.apple.menuextra.spotlight"),
        item("com.apple.TextInputMenuAgent", 140, 160),
        item("com.apple.Siri", 480, 501),
        item("com.apple.controlcenter", 480, 501.5, "com.apple.menuextra.wifi"),
        item("com.apple.controlcenter", 200, 220, "com.apple.menuextra.controlcenter"),
        item("com.exemplo.nuvem", 220, 240),
        item("com.apple.controlcenter", 700, 720, "com.apple.menuextra.battery"),
    };
    // Spotlight appears at 100 by its app and at 120 by its extra, yet is named once. Then come
    // teclado at 140, som at 300 and siri at 480.
    EXPECT_EQ(Barra::sistemaParaEsconder(itens, DivisaX), (Nomes{"spotlight", "teclado", "som", "siri"}));
    EXPECT_TRUE(Barra::sistemaParaEsconder(itens, std::nullopt).empty());
}

TEST(ParaEsconder, ItemsStartingTogetherKeepTheirOrder) {
    const std::vector<ItemDoApp> itens = {
        item("com.exemplo.b", 100, 110, "com.apple.menuextra.wifi"),
        item("com.exemplo.a", 100, 110, "com.apple.menuextra.sound"),
    };
    // Both items start at 100, so only a stable order keeps b before a, and wifi before som.
    EXPECT_EQ(Barra::appsParaEsconder(itens, DivisaX, MeuApp), (Nomes{"com.exemplo.b", "com.exemplo.a"}));
    EXPECT_EQ(Barra::sistemaParaEsconder(itens, DivisaX), (Nomes{"wifi", "som"}));
}

}  // namespace
}  // namespace velarim
