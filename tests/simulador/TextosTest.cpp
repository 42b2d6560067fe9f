/*
 * Checks the text helpers: lerNumero takes a string only if all of it is one finite number, and
 * citar quotes text for display, with a question mark for each byte it cannot show.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "Simulador/Textos.h"

namespace quandri_sim {
namespace {

TEST(Textos, NumbersAreReadWholeAndFinite) {
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    };
    const Caso casos[] = {
        {"12", 12},
        {"0.5", 0.5},
        {"1e3", 1000},
        {"-3", -3},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"1x", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& caso : casos) EXPECT_EQ(lerNumero(caso.texto), caso.valor) << caso.texto;
}

TEST(Textos, QuotesShowBrokenBytesAndControlsAndStayShort) {
    EXPECT_EQ(citar("ícones"), "\"ícones\"");
    EXPECT_EQ(citar("a\x1b[0m\xff\xc3"), "\"a?[0m??\"");
    // Overlong forms and surrogates are not UTF-8.
    EXPECT_EQ(citar("\xc0\xaf\xed\xa0\x80"), "\"?????\"");
    // The limit is 80 characters: of 81, the last gives way to the ellipsis.
    EXPECT_EQ(citar(std::string(81, 'a')), "\"" + std::string(80, 'a') + "…\"");
    // Characters count, not bytes: each é takes two.
    EXPECT_EQ(citar("ééé", 2), "\"éé…\"");
    // These bytes would encode U+110000, one past Unicode's last code point, which the next line
    // accepts.
    EXPECT_FALSE(utf8Valido("\xf4\x90\x80\x80"));
    EXPECT_TRUE(utf8Valido("\xf4\x8f\xbf\xbf"));
}

}  // namespace
}  // namespace quandri_sim
