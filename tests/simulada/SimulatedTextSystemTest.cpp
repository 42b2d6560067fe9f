/*
 * Checks how the simulated text system measures text and registers font files, and that labels and
 * buttons size themselves from its measurements. Sizes are mostly compared with one another:
 * longer against shorter, many characters against one, several lines against a single one. The
 * control test needs a whole simulated machine, because a control reaches the text system through
 * the installed platform. The registration test works on real files and depends on its order:
 * unknown, refused, registered, measured, forgotten.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Views.h"
#include "TemporaryFolder.h"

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
        // Width must grow in each row, but height may stay equal: the first row repeats the word
        // in the same font, so its line is no taller.
        EXPECT_GT(b.width, a.width) << c.smaller << " / " << c.larger;
        EXPECT_GE(b.height, a.height) << c.smaller << " / " << c.larger;
    }
    // The rows above accept equal heights, so a height that ignored the font size would pass them;
    // doubling the size from 10 to 20 has to show.
    EXPECT_GT(text.measure("Quandri", Font::system(20), std::nullopt).height,
              text.measure("Quandri", Font::system(10), std::nullopt).height);
}

TEST(SimulatedTextSystem, monospacedTextOfNCharactersIsNTimesOneCharacterWide) {
    SimulatedTextSystem text;
    const Font mono = Font::monospacedSystem(10.5, FontWeight::semibold);
    const Size one = text.measure("M", mono, std::nullopt);
    for (std::string s : {"i", "MR-31", "MAROVEL · MR-31", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"}) {
        std::size_t characters = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped. "MAROVEL · MR-31" is 16 bytes, but the dot takes two of them, so 15 times the
        // width of M is expected.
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

    // Half the natural width cannot hold the text on one line, so it must wrap to two or more; the
    // exact count is left open, as words break unevenly.
    Size wrapped = text.measure("Dica: deixe a seta perto do relógio.", font, line.width / 2);
    EXPECT_LE(wrapped.width, line.width / 2);
    EXPECT_GE(wrapped.height, 2 * line.height - 0.5);

    // The maximum is a limit and not a width to fill: a short text under 1000 keeps its natural
    // size.
    EXPECT_EQ(text.measure("Quandri", font, 1000), text.measure("Quandri", font, std::nullopt));
}

TEST(SimulatedTextSystem, anEmptyTextIsOneLineHighAndNoWidth) {
    SimulatedTextSystem text;
    Size empty = text.measure("", Font::system(13), std::nullopt);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, text.measure("Quandri", Font::system(13), std::nullopt).height);
}

// The controls' insets are the simulated text system's; labels and buttons ask it through the seam.
TEST(ViewSizes, labelsAndButtonsFitTheirMeasuredTextWithTheTextSystemsInsets) {
    simulada::SimulatedMac mac;
    // Must be in place before a Label or Button measures itself; declared after mac, it ends
    // before the machine whose platform it was given.
    PlatformScope scope(mac.platform());
    struct Case {
        TextControl control;
        std::string text;
        Font font;
        CGFloat padding;
        CGFloat leastHeight;
        // True where the control rounds its height up to a whole number; borderless buttons keep
        // the fraction.
        bool wholeHeight;
    };
    static const auto Cases = std::array{
        Case{TextControl::label, "·", Font::system(12), 4, 0, true},
        Case{TextControl::label, "", Font::monospacedSystem(10.5, FontWeight::semibold), 4, 0, true},
        Case{TextControl::borderlessButton, "Sobre", Font::system(12), 8, 16, false},
        Case{TextControl::borderlessButton, "Sobre", Font::system(8), 8, 16, false},
        Case{TextControl::borderlessButton, "", Font::system(12), 8, 16, false},
        Case{TextControl::borderedButton, "Reiniciar", Font::system(13), 24, 21, true},
        Case{TextControl::borderedButton, "Reiniciar", Font::system(24), 24, 21, true},
    };
    for (const auto& c : Cases) {
        const Size measured = mac.textSystem().measure(c.text, c.font, std::nullopt);
        // Rounding comes before the floor. For a bordered button a measured height of 15.2 would
        // become 16 and then 21, while 28.4 would become 29; a borderless button would turn 15.2
        // into 16 but keep 17.3.
        const Size expected{
            measured.width + c.padding,
            std::max(c.wholeHeight ? std::ceil(measured.height) : measured.height, c.leastHeight)};
        Size fitted;
        if (c.control == TextControl::label) {
            Label label(c.text);
            label.font = c.font;
            label.sizeToFit();
            fitted = label.frame.size;
        } else {
            Button button;
            button.title = c.text;
            button.font = c.font;
            button.bordered = c.control == TextControl::borderedButton;
            button.sizeToFit();
            fitted = button.frame.size;
        }
        EXPECT_EQ(fitted, expected) << c.text << " at " << c.font.size;
    }
}

// Menus ask for the menu font by name; the simulation draws it in the system face.
TEST(SimulatedTextSystem, theMenuFontIsItsOwnFontDrawnInTheSystemFace) {
    SimulatedTextSystem text;
    // The two differ as values although they measure the same, so code can still tell which one
    // was asked for.
    EXPECT_NE(Font::menu(13), Font::system(13));
    EXPECT_EQ(text.measure("Sair do Quandri", Font::menu(13), std::nullopt),
              text.measure("Sair do Quandri", Font::system(13), std::nullopt));
}

TEST(SimulatedTextSystem, theHeavyCondensedSystemFontIsNarrowerThanTheHeavyOne) {
    SimulatedTextSystem text;
    const auto condensada =
        text.measure("Quandri", Font::system(46, FontWeight::heavy, FontWidth::condensed), {});
    const auto larga = text.measure("Quandri", Font::system(46, FontWeight::heavy), {});
    EXPECT_LT(condensada.width, larga.width * 0.95);
}

// A font file registered by the app: its faces found by PostScript name for the run, drawn in their
// own shapes, and gone in the next run; what is no font file is refused.
TEST(SimulatedTextSystem, aRegisteredFontIsFoundByNameUntilTheProcessEnds) {
    simulada::TemporaryFolder pasta;
    // The copy is a TrueType file under a .woff2 name, so accepting it below cannot rest on the
    // extension.
    const auto copia = pasta.path() / "marca.woff2";
    // copy_file throws when the source is absent, so the test needs this font installed on the
    // machine that runs it.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", copia);
    std::ofstream(pasta.path() / "nada.ttf") << "not a font";
    // A named pipe with a font's extension: opening one for reading normally waits for a writer,
    // so it has to be refused without hanging the run.
    ASSERT_EQ(mkfifo((pasta.path() / "fila.ttf").c_str(), 0600), 0);

    SimulatedTextSystem text;
    EXPECT_EQ(text.fontWithName("DejaVuSansMono-Bold", 12), std::nullopt);
    EXPECT_FALSE(text.registerFontsForURL((pasta.path() / "nada.ttf").string()));
    EXPECT_FALSE(text.registerFontsForURL((pasta.path() / "fila.ttf").string()));
    EXPECT_FALSE(text.registerFontsForURL((pasta.path() / "missing.ttf").string()));
    ASSERT_TRUE(text.registerFontsForURL(copia.string()));
    EXPECT_FALSE(text.registerFontsForURL(copia.string()));

    auto fonte = text.fontWithName("DejaVuSansMono-Bold", 12);
    ASSERT_TRUE(fonte);
    EXPECT_EQ(fonte->name, "DejaVuSansMono-Bold");
    EXPECT_EQ(fonte->size, 12);
    // Monospaced: a run of i is as wide as a run of m, as the system font's never is.
    EXPECT_DOUBLE_EQ(text.measure("iiii", *fonte, {}).width, text.measure("mmmm", *fonte, {}).width);

    // Ends the run without destroying the object, after which the name is as unknown as it was at
    // first.
    text.forgetRegisteredFonts();
    EXPECT_EQ(text.fontWithName("DejaVuSansMono-Bold", 12), std::nullopt);
}

}  // namespace
