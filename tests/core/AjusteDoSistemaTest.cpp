/*
 * Checks the flag arithmetic that hides an item and the way back from it, on plain integers with
 * no store involved. planoParaEsconder answers the value to write together with the earlier one,
 * and valorParaDevolver turns that earlier one into what to restore.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

#include "VelarimCore/AjusteDoSistema.h"

namespace velarim {
namespace {

using Barra::Ajuste;

TEST(AjusteDoSistema, HidingClearsTheMenuBarFlagSetsTheHiddenOneAndKeepsTheRest) {
    struct Caso {
        std::optional<std::int64_t> atual;
        bool naBarra;
        std::optional<Ajuste> plano;
    };
    // Flag 2 is cleared and flag 8 set: 18 is 16 + 2 and becomes 16 + 8 = 24. A value without flag
    // 2, such as 0, needs no plan, while a missing key does.
    const Caso casos[] = {
        {std::nullopt, false, Ajuste{8, Barra::semAjuste}},
        {2, true, Ajuste{8, 2}},
        {18, true, Ajuste{24, 18}},
        {3, true, Ajuste{9, 3}},
        {10, true, Ajuste{8, 10}},
        {8, false, std::nullopt},
        {24, false, std::nullopt},
        {0, false, std::nullopt},
        // -1 holds every flag, but as an earlier value it would read as a key that was missing.
        {-1, true, std::nullopt},
        {-6, true, Ajuste{-8, -6}},
    };
    for (const auto& c : casos) {
        const auto texto = c.atual ? std::to_string(*c.atual) : "missing";
        if (c.atual) {
            EXPECT_EQ(Barra::estaNaBarra(*c.atual), c.naBarra) << texto;
        }
        EXPECT_EQ(Barra::planoParaEsconder(c.atual), c.plano) << texto;
    }
    EXPECT_EQ(Barra::valorEscondido(2), 8);
    EXPECT_EQ(Barra::valorEscondido(18), 24);
}

TEST(AjusteDoSistema, GivingBackWritesTheEarlierValueOrRemovesAKeyThatWasMissing) {
    for (std::optional<std::int64_t> atual :
         {std::optional<std::int64_t>{}, std::optional<std::int64_t>{2}, std::optional<std::int64_t>{18},
          std::optional<std::int64_t>{-6}}) {
        // value() throws when there is no plan, so only settings that can be hidden belong in this
        // list.
        const auto plano = Barra::planoParaEsconder(atual).value();
        EXPECT_EQ(Barra::valorParaDevolver(plano.original), atual) << atual.value_or(99);
    }
    EXPECT_EQ(Barra::valorParaDevolver(Barra::semAjuste), std::nullopt);
    // Zero is a real earlier value and comes back as 0, not as a missing key.
    EXPECT_EQ(Barra::valorParaDevolver(0), 0);
}

}  // namespace
}  // namespace velarim
