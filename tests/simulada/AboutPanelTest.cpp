/*
 * Follows the standard About panel from the call that orders it to its record in the simulated
 * application, then to the dialog window and the text description built from that record. The
 * first test goes through a launched app; the others start from a record made by hand and need no
 * running machine.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using AboutPanel = SimulatedApplication::AboutPanel;

// Two runs of different weight and colour, with the line break inside the first: layout and
// description both have to keep it.
const AttributedString Credits{
    {{"MAROVEL · MR-31\n", Font::monospacedSystem(11, FontWeight::semibold), SemanticColor::label},
     {"Feito em Curitiba.", Font::system(11), SemanticColor::secondaryLabel}},
    TextAlignment::center,
    4};

AboutPanel panel(std::optional<std::string> copyright = std::nullopt, std::string name = "Quandri") {
    return {Credits, std::move(copyright), std::move(name), "1.0", "1", "© 2026 Velarim", true};
}

TEST(AboutPanel, showsTheBundlesNameVersionAndCopyrightWhileOpenUntilThePersonClosesIt) {
    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
    mac.launch(fakeAppMain(journal));
    mac.runUntilIdle();
    SimulatedApplication& app = *mac.application();
    EXPECT_EQ(app.openAboutPanel(), nullptr);

    sharedApplication().orderFrontStandardAboutPanel(Credits, std::nullopt);
    const AboutPanel* open = app.openAboutPanel();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->applicationName, "Quandri");
    EXPECT_EQ(open->versionLine(), "Version 1.0 (1)");
    EXPECT_EQ(open->copyrightLine(), "© 2026 Velarim");
    EXPECT_EQ(open->credits, Credits);

    // The one panel comes forward again with what the new call gives.
    sharedApplication().orderFrontStandardAboutPanel(Credits, "");
    // Each call adds a record and only the newest stays open, so the list tells how often the
    // panel was ordered.
    ASSERT_EQ(app.aboutPanels().size(), 2u);
    EXPECT_FALSE(app.aboutPanels()[0].open);
    // Asked for again instead of reusing `open`, which points at a record of the earlier call.
    EXPECT_EQ(app.openAboutPanel(), &app.aboutPanels()[1]);
    EXPECT_EQ(app.openAboutPanel()->copyrightLine(), "") << "an empty copyright blanks the line";

    app.closeAboutPanel();
    EXPECT_EQ(app.openAboutPanel(), nullptr);
    EXPECT_EQ(app.aboutPanels().size(), 2u) << "the record stays";
}

TEST(AboutPanel, theVersionLineLeavesOutABuildThatSaysNothingMore) {
    struct Case {
        const char* version;
        const char* build;
        const char* line;
    };
    // The build goes in brackets only when it is not empty and differs from the version: "1.0" and
    // "1" give "Version 1.0 (1)", but "1.0" twice gives "Version 1.0". Without a version the build
    // takes its place, and without either the line is empty.
    static constexpr auto Cases = std::array{
        Case{"1.0", "1", "Version 1.0 (1)"},
        Case{"1.0", "1.0", "Version 1.0"},
        Case{"1.0", "", "Version 1.0"},
        Case{"", "7", "Version 7"},
        Case{"", "", ""},
    };
    for (const auto& c : Cases) {
        AboutPanel p = panel();
        p.version = c.version;
        p.build = c.build;
        EXPECT_EQ(p.versionLine(), c.line) << c.version << " / " << c.build;
    }
}

TEST(AboutPanel, theWindowCentresTheIconAndTheTextsInOrderAndDropsABlankCopyright) {
    SimulatedTextSystem text;
    DialogWindow window = aboutPanelWindow(text, panel());
    EXPECT_TRUE(window.titled);
    auto icon = window.partsOf(DialogPart::Kind::icon);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_NEAR(icon[0]->frame.midX(), window.size.width / 2, 0.5);
    auto texts = window.partsOf(DialogPart::Kind::text);
    ASSERT_EQ(texts.size(), 4u);
    std::vector<std::string> shown;
    // Here y grows upwards: each text's top must not pass the bottom of what stands above it,
    // starting from the icon's.
    CGFloat above = icon[0]->frame.minY();
    for (const auto* t : texts) {
        shown.push_back(t->text.plainText());
        EXPECT_LE(t->frame.maxY(), above) << t->text.plainText();
        above = t->frame.minY();
        EXPECT_EQ(t->text.alignment, TextAlignment::center);
    }
    EXPECT_THAT(shown, ElementsAre("Quandri", "Version 1.0 (1)", Credits.plainText(), "© 2026 Velarim"));
    EXPECT_EQ(texts[0]->text.runs.at(0).font.weight, FontWeight::bold);
    // Two lines at size 11 come to about twice the height of one "M"; asking for 1.8 leaves room
    // for rounding, yet credits run together on one line would fail.
    EXPECT_GT(texts[2]->frame.height(), 1.8 * text.measure("M", Font::system(11), std::nullopt).height)
        << "the credits keep their line break";

    EXPECT_EQ(aboutPanelWindow(text, panel("")).partsOf(DialogPart::Kind::text).size(), 3u);
    EXPECT_GT(aboutPanelWindow(text, panel(std::nullopt, std::string(40, 'W'))).size.width,
              window.size.width);
}

TEST(AboutPanel, theDescriptionGivesEveryLineBelowTheName) {
    // The line break in the credits splits them into two lines of the description, each indented
    // like the others.
    EXPECT_THAT(describe(panel()),
                ElementsAre("About panel: Quandri", "  Version 1.0 (1)", "  MAROVEL · MR-31",
                            "  Feito em Curitiba.", "  © 2026 Velarim"));
    EXPECT_THAT(describe(panel("")), ElementsAre("About panel: Quandri", "  Version 1.0 (1)",
                                                 "  MAROVEL · MR-31", "  Feito em Curitiba."));
}

}  // namespace
}  // namespace plataforma::simulada
