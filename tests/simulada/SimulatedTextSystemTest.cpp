#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/SimulatedMac.h"
#include "Plataforma/Simulada/SimulatedTextSystem.h"
#include "Plataforma/Views.h"

using namespace plataforma;
using plataforma::simulada::SimulatedTextSystem;

namespace {

TEST(SimulatedTextSystem, aTextMeasuresWiderWhenLongerOrInABiggerOrHeavierFont) {
    SimulatedTextSystem text;
    struct Case {
        std::string_view smaller;
        Font smallerFont;
        std::string_view larger;
        Font largerFont;
    };
    static const auto Cases = std::array{
        Case{"Quandri", Font::system(13), "Quandri Quandri", Font::system(13)},
        Case{"Quandri", Font::system(11), "Quandri", Font::system(13)},
        Case{"Quandri", Font::system(13), "Quandri", Font::system(13, FontWeight::semibold)},
        Case{"MAROVEL", Font::monospacedSystem(10.5, FontWeight::semibold), "MAROVEL",
             Font::monospacedSystem(12, FontWeight::semibold)},
    };
    for (const auto& c : Cases) {
        Size a = text.measure(std::string(c.smaller), c.smallerFont, std::nullopt);
        Size b = text.measure(std::string(c.larger), c.largerFont, std::nullopt);
        EXPECT_GT(a.width, 0) << c.smaller;
        EXPECT_GT(b.width, a.width) << c.smaller << " / " << c.larger;
        EXPECT_GE(b.height, a.height) << c.smaller << " / " << c.larger;
    }
    EXPECT_GT(text.measure("Quandri", Font::system(20), std::nullopt).height,
              text.measure("Quandri", Font::system(10), std::nullopt).height);
}

TEST(SimulatedTextSystem, monospacedTextOfNCharactersIsNTimesOneCharacterWide) {
    SimulatedTextSystem text;
    const Font mono = Font::monospacedSystem(10.5, FontWeight::semibold);
    const Size one = text.measure("M", mono, std::nullopt);
    for (std::string s : {"i", "MR-31", "MAROVEL · MR-31", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"}) {
        std::size_t characters = 0;
        for (unsigned char ch : s) characters += (ch & 0xC0) != 0x80;
        Size measured = text.measure(s, mono, std::nullopt);
        EXPECT_NEAR(measured.width, characters * one.width, 0.01) << s;
        EXPECT_EQ(measured.height, one.height) << s;
    }
}

TEST(SimulatedTextSystem, lineBreaksAndAMaximumWidthMakeMoreLines) {
    SimulatedTextSystem text;
    const Font font = Font::menu(Font::smallSystemFontSize);
    const Size line = text.measure("Dica: deixe a seta perto do relógio.", font, std::nullopt);

    Size twoLines =
        text.measure("Dica: deixe a seta perto do relógio.\nTudo à esquerda dela some.", font, std::nullopt);
    EXPECT_NEAR(twoLines.height, 2 * line.height, 0.5);

    Size wrapped = text.measure("Dica: deixe a seta perto do relógio.", font, line.width / 2);
    EXPECT_LE(wrapped.width, line.width / 2);
    EXPECT_GE(wrapped.height, 2 * line.height - 0.5);

    EXPECT_EQ(text.measure("Quandri", font, 1000), text.measure("Quandri", font, std::nullopt));
}

TEST(SimulatedTextSystem, anEmptyTextIsOneLineHighAndNoWidth) {
    SimulatedTextSystem text;
    Size empty = text.measure("", Font::system(13), std::nullopt);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, text.measure("Quandri", Font::system(13), std::nullopt).height);
}

TEST(ViewSizes, labelsAndButtonsFitTheirMeasuredTextWithTheirPaddings) {
    simulada::SimulatedMac mac;
    PlatformScope scope(mac);
    const Font small = Font::system(12);
    const Size measured = mac.textSystem().measure("Sobre", small, std::nullopt);

    Label label("Sobre");
    label.font = small;
    label.sizeToFit();
    EXPECT_EQ(label.frame.size, (Size{measured.width + 4, std::ceil(measured.height)}));

    Button link;
    link.title = "Sobre";
    link.font = small;
    link.bordered = false;
    EXPECT_EQ(link.fittingSize(), (Size{measured.width + 8, std::max(measured.height, 16.0)}));
    link.font = Font::system(8);
    EXPECT_EQ(link.fittingSize().height, 16) << "a borderless button is never lower than 16 points";

    Button empty;
    empty.bordered = false;
    EXPECT_EQ(empty.fittingSize().width, 8);
}

}  // namespace
