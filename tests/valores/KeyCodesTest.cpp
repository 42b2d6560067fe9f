/*
 * Checks the reading of key combinations from text, their display as glyphs, and the conversion
 * between Carbon modifier bits and the event flags.
 */
#include <gtest/gtest.h>

#include "Plataforma/Valores/KeyCodes.h"

namespace plataforma {
namespace {

struct Escrita {
    const char* texto;
    std::optional<KeyCombination> lida;
};

constexpr std::uint32_t cOC = CarbonModifiers::control | CarbonModifiers::option | CarbonModifiers::command;

TEST(KeyCodes, ACombinationReadsTheSameWrittenWithGlyphsOrSpelledAndNothingElse) {
    // Modifiers may come in any order and spelled names in any case, but exactly one key must
    // follow. Two keys, none, or an unknown name give nullopt, while a key without modifiers is
    // accepted with the mask 0.
    const Escrita casos[] = {
        {"⌃⌥⌘H", KeyCombination{4, cOC}},
        {"ctrl+alt+cmd+h", KeyCombination{4, cOC}},
        {"Control+Option+Command+H", KeyCombination{4, cOC}},
        {"⌘⌃⌥H", KeyCombination{4, cOC}},
        {"shift+cmd+f6", KeyCombination{97, CarbonModifiers::shift | CarbonModifiers::command}},
        {"⌥Space", KeyCombination{49, CarbonModifiers::option}},
        {"⎋", KeyCombination{53, 0}},
        {"escape", KeyCombination{53, 0}},
        {"cmd+h+j", std::nullopt},
        {"cmd+", std::nullopt},
        {"ctrl+alt", std::nullopt},
        {"⌃⌥⌘", std::nullopt},
        {"hyper+h", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& caso : casos) EXPECT_EQ(parseKeyCombination(caso.texto), caso.lida) << caso.texto;
}

TEST(KeyCodes, GlyphsFollowTheMacsOrderAndTheFlagsMapBothWays) {
    EXPECT_EQ(combinationGlyphs(4, CarbonModifiers::all), "⌃⌥⇧⌘H");
    EXPECT_EQ(combinationGlyphs(123, CarbonModifiers::command), "⌘←");
    // A key code without a known glyph is shown as its number, so the text is never left without a
    // key.
    EXPECT_EQ(combinationGlyphs(200, CarbonModifiers::command), "⌘#200");
    EXPECT_EQ(carbonModifiers(modifierFlags(CarbonModifiers::all)), CarbonModifiers::all);
    EXPECT_EQ(carbonModifiers(1u << 20), CarbonModifiers::command);
}

}  // namespace
}  // namespace plataforma
