/*
 * Pins down how the simulated menu bar orders, measures, hides and reports status items. Items
 * come either straight from the Mac, as other apps' items, or from the fake app's launch; the
 * tests then read frames, visibility and the bar's text, which runs from left to right and ends in
 * the clock. Items are laid out from the clock leftwards, and a drag stores their positions as
 * distances from the screen's right edge. New items and new lengths of the fake app take effect
 * after a simulated delay, so time must be advanced before looking.
 */
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"

namespace plataforma::simulada {
namespace {

constexpr std::string_view OtherOwner = "com.exemplo.outro";
// The bar's y and the clock's left edge on the default 1440 × 900 screen.
constexpr CGFloat BarY = 900 - 24;
// Comes to 1382, so the item next to the clock has a stored distance of 1440 - 1382 = 58 when a
// drag writes it.
constexpr CGFloat ClockMinX = 1440 - 8 - 50;

class MenuBarTest : public ::testing::Test {
protected:
    // Another app's item, named after its title; with a position it also has an autosave name.
    std::uint64_t other(const std::string& title, std::optional<double> position, CGFloat width = 20,
                        std::string owner = std::string(OtherOwner)) {
        // The autosave name is "Item-" plus the title, so other("B", 108) is found again in its
        // owner's defaults under a key ending in "Item-B". Without a position the name is empty
        // and the item counts as unplaced.
        return mac.addStatusItem(
            {std::move(owner), title, width, position ? "Item-" + title : "", position, ""});
    }
    // Launches the fake app and lets the bar lay out what it made at launch.
    void launch(std::function<void(FakeApp&)> atLaunch) {
        mac.launch(fakeAppMain(journal, std::move(atLaunch)));
        mac.runUntilIdle();
        // Goes past the latency of about 0.1 during which new items stay hidden at the origin;
        // tests that look at that phase launch without this helper.
        mac.advance(0.2);
    }
    // Another app's A and B, and the fake app's 12-point divider between them.
    void dividerBetweenAAndB() {
        other("A", 10);
        other("B", 30);
        // Stored before the launch, so that the position is already there when the item takes its
        // autosave name. At 20 it falls between A's 10 and B's 30.
        mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.div", 20);
        launch([](FakeApp& app) {
            app.items.push_back(systemStatusBar().statusItem(12));
            app.items.back()->setAutosaveName("Fake.div");
        });
    }
    // Time for the bar to lay the items out again after a change of length.
    void laidOutAgain() { mac.advance(mac.menuBar().resizeLatency()); }
    // Control Center's own item, pinned next to the clock.
    std::uint64_t central(std::optional<double> position = 58) {
        // The default position of 58 is the distance from the right edge of the 1440-point screen
        // to the clock's left edge, so it already agrees with the place that pinning gives.
        return mac.addStatusItem({.owner = "com.apple.controlcenter",
                                  .title = "CC",
                                  .length = 30,
                                  .autosaveName = "Item-CC",
                                  .storedPosition = position,
                                  .description = "",
                                  .pinned = true});
    }
    // Valid after a launch: fakeAppMain fills in the delegate, and until then the inner pointer is
    // null.
    FakeApp& app() { return **fakeAppDelegate; }
    // Throws when no item matches, which fails the test at once instead of comparing an empty
    // frame.
    Rect frameOf(std::string_view text) { return mac.findItem(text).value().frame; }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
};

TEST_F(MenuBarTest, itemsTouchFromTheClockInAscendingStoredPositionThenTheUnplacedNewestLeftmost) {
    other("A", 30);
    other("B", 10);
    other("Sem1", std::nullopt);
    other("C", 20);
    other("Sem2", std::nullopt);

    EXPECT_EQ(mac.menuBarText(), "Sem2 Sem1 A C B 09:00");
    CGFloat direita = ClockMinX;
    // Walks from the clock leftwards, the reverse of the text above. B's left edge is at 1362, C's
    // at 1342 and A's at 1322; then come the unplaced items, the older one nearer the clock.
    for (std::string_view titulo : {"B", "C", "A", "Sem1", "Sem2"}) {
        EXPECT_EQ(frameOf(titulo), Rect::make(direita - 20, BarY, 20, 24)) << titulo;
        direita -= 20;
    }
}

TEST_F(MenuBarTest, aPositionWithinHalfAPointOfATakenSlotCountsAsNone) {
    struct Case {
        double stored;
        std::string_view shown;
    };
    // A holds 10 and B holds 30. N at 10.4 is too close to A and goes leftmost like a new unplaced
    // item, while 10.6 keeps its place between A and B. The limit is inclusive: 29.5 is exactly
    // half a point from 30 and is refused.
    static constexpr auto Cases = std::array{
        Case{20, "Z B N A 09:00"},   Case{10.4, "N Z B A 09:00"}, Case{10.6, "Z B N A 09:00"},
        Case{29.5, "N Z B A 09:00"}, Case{5, "Z B A N 09:00"},
    };
    for (const auto& c : Cases) {
        SimulatedMac outro;
        outro.addStatusItem({"com.exemplo.a", "A", 20, "a", 10.0, ""});
        outro.addStatusItem({"com.exemplo.b", "B", 20, "b", 30.0, ""});
        outro.addStatusItem({"com.exemplo.z", "Z", 20, "", std::nullopt, ""});
        outro.addStatusItem({"com.exemplo.n", "N", 20, "n", c.stored, ""});
        EXPECT_EQ(outro.menuBarText(), c.shown) << c.stored;
    }
}

TEST_F(MenuBarTest, aNewItemSitsHiddenAtTheOriginUntilTheLatencyHasPassed) {
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.item", 10);
    mac.launch(fakeAppMain(journal, [](FakeApp& app) {
        app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
        app.items.back()->setAutosaveName("Fake.item");
    }));
    // Lets the launch finish without using up the latency, so the window can still be seen in its
    // hidden state.
    mac.runUntilIdle();
    Window* janela = app().items.at(0)->button()->window();
    ASSERT_NE(janela, nullptr);

    EXPECT_EQ(janela->frame(), Rect::make(0, 0, 24, 24));
    EXPECT_FALSE(janela->isVisible());
    mac.advance(0.09);
    EXPECT_FALSE(janela->isVisible());
    mac.advance(0.02);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->frame(), Rect::make(ClockMinX - 24, BarY, 24, 24));
}

TEST_F(MenuBarTest, widthsFollowTheLengthTheImageOrTheTitle) {
    struct Case {
        CGFloat length;
        bool image;
        std::string_view title;
        CGFloat width;
    };
    // A fixed length is used as it is, up to a cap of 10000. With a variable length the image
    // decides before the title, and an item with neither falls back to 24. "Música" counts as 6
    // characters, though it has 7 bytes in UTF-8, which gives 54.
    static constexpr auto Cases = std::array{
        Case{12, false, "", 12},
        Case{20000, false, "", 10000},
        Case{squareStatusItemLength, true, "Abc", 24},
        Case{variableStatusItemLength, true, "Abc", 30 + 8},
        Case{variableStatusItemLength, false, "Abc", 3 * 7 + 12},
        Case{variableStatusItemLength, false, "Música", 6 * 7 + 12},
        Case{variableStatusItemLength, false, "", 24},
    };
    for (const auto& c : Cases) {
        BarItem item;
        item.length = c.length;
        item.title = c.title;
        if (c.image) item.image = describedImage("x", 30);
        EXPECT_EQ(MenuBar::widthOf(item), c.width) << c.length << " " << c.title;
    }
}

TEST_F(MenuBarTest, aLongItemPushesWhatIsLeftOfItOffTheScreenWithTheirWindowsStillVisible) {
    dividerBetweenAAndB();
    ASSERT_EQ(mac.menuBarText(), "B A 09:00");

    // The divider's right edge stays at A's left edge, 1362, so its left edge moves to 1362 -
    // 10000 = -8638. B ends there: off the screen, yet its window still says it is visible, which
    // is why visible and onScreen are checked apart.
    app().items[0]->setLength(10000);
    laidOutAgain();
    auto b = mac.findItem("B").value();
    EXPECT_LT(b.frame.maxX(), 0);
    EXPECT_TRUE(b.visible);
    EXPECT_FALSE(b.onScreen);
    EXPECT_EQ(app().items[0]->button()->window()->frame().maxX(), frameOf("A").minX());
    EXPECT_EQ(mac.menuBarText(), "A 09:00");

    app().items[0]->setLength(12);
    laidOutAgain();
    EXPECT_EQ(mac.menuBarText(), "B A 09:00");
}

TEST_F(MenuBarTest, aNewLengthTakesRoomOnlyOnceTheBarLaysTheItemsOutAgain) {
    dividerBetweenAAndB();
    const Rect antes = frameOf("B");
    app().items[0]->setLength(10000);
    // Just short of the latency nothing has moved, not even the divider's own window; the
    // remaining 0.01 below completes the wait and triggers the layout.
    mac.advance(mac.menuBar().resizeLatency() - 0.01);
    EXPECT_EQ(frameOf("B"), antes) << "every window keeps its frame meanwhile";
    EXPECT_EQ(app().items[0]->button()->window()->frame().width(), 12);
    mac.advance(0.01);
    EXPECT_LT(frameOf("B").maxX(), 0);
    EXPECT_GT(mac.menuBar().resizeLatency(), 0) << "a Mac takes a moment";
}

TEST_F(MenuBarTest, removingAnItemForgetsItsPositionButLettingGoOfItDoesNot) {
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.x", 10);
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.y", 20);
    launch([](FakeApp& app) {
        for (const char* nome : {"Fake.x", "Fake.y"}) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            app.items.back()->setAutosaveName(nome);
            // The items have no title, so the image's description is what findItem can match them
            // by.
            app.items.back()->button()->setImage(describedImage(nome));
        }
    });
    ASSERT_EQ(frameOf("Fake.y").maxX(), ClockMinX - 24);

    // Removal closes the gap without any time being advanced. The app still holds the item, so its
    // window can be asked about afterwards.
    systemStatusBar().removeStatusItem(*app().items[0]);
    EXPECT_EQ(frameOf("Fake.y").maxX(), ClockMinX);
    EXPECT_FALSE(app().items[0]->button()->window()->isVisible());
    EXPECT_FALSE(mac.appDefaults().objectForKey("NSStatusItem Preferred Position Fake.x"));

    // Drops the pointers that kept the items alive. Fake.y leaves the bar, but its stored 20
    // remains for a later item of the same name.
    app().items.clear();
    EXPECT_FALSE(mac.findItem("Fake.y"));
    EXPECT_EQ(mac.appDefaults().doubleForKey("NSStatusItem Preferred Position Fake.y"), 20);
}

TEST_F(MenuBarTest, aCommandDragWritesWhereEveryItemNowStandsIntoEachOwnersDefaultsKeyByKey) {
    other("Wi", 58, 30, "com.apple.controlcenter");
    other("Nu", 88, 30, "com.exemplo.nuvem");
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.seta", 118);
    int avisos = 0;
    launch([&avisos](FakeApp& app) {
        // Added at launch, after the position above was stored, so that write is not counted. The
        // token is kept in the app so that it lives as long as the app does.
        app.observers.push_back(defaultCenter().addObserver(std::string(userDefaultsDidChangeNotification),
                                                            [&avisos] { ++avisos; }));
        for (const char* nome : {"Fake.seta", "Fake.outro"}) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            app.items.back()->setAutosaveName(nome);
        }
        app.items[0]->button()->setImage(describedImage("Seta"));
    });
    ASSERT_EQ(mac.menuBarText({{"Seta", "››"}}), "›› Nu Wi 09:00");

    // Between Wi (middle 1367) and Nu (middle 1337).
    ASSERT_TRUE(mac.person().commandDrag("Seta", 1360));
    mac.runUntilIdle();

    EXPECT_EQ(mac.menuBarText({{"Seta", "››"}}), "Nu ›› Wi 09:00");
    // Reads the owner's own domain in storage, because the drag writes positions for other apps as
    // well as for the fake one.
    auto posicao = [&](std::string_view dono, std::string_view nome) {
        return mac.storage().value(dono, "NSStatusItem Preferred Position " + std::string(nome));
    };
    // Each value is 1440 minus the item's right edge after the drop: Wi ends at 1382 (58), Seta at
    // 1352 (88), Nu at 1328 (112) and Fake.outro at 1298 (142). Fake.outro had no position before
    // and gets one although it was not the item dragged.
    EXPECT_EQ(posicao("com.apple.controlcenter", "Item-Wi"), PropertyList(58.0));
    EXPECT_EQ(posicao(mac.appBundleIdentifier(), "Fake.seta"), PropertyList(88.0));
    EXPECT_EQ(posicao("com.exemplo.nuvem", "Item-Nu"), PropertyList(112.0));
    EXPECT_EQ(posicao(mac.appBundleIdentifier(), "Fake.outro"), PropertyList(142.0));
    // AppKit writes each of the app's items with its own setObject:forKey:, each a notification.
    EXPECT_EQ(avisos, 2);
}

TEST_F(MenuBarTest, theTextShowsTitlesThenLegendGlyphsThenDescriptionsAndSkipsTheRest) {
    launch([](FakeApp& app) {
        for (const char* descricao : {"Conhecida", "Estranha", ""}) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            if (*descricao) app.items.back()->button()->setImage(describedImage(descricao));
        }
        // Has a description but no width, so the text leaves it out, just as it leaves out the
        // item with neither title nor image.
        app.items.push_back(systemStatusBar().statusItem(0));
        app.items.back()->button()->setImage(describedImage("Vazia"));
    });
    other("Título", 10);

    EXPECT_EQ(mac.menuBarText({{"Conhecida", "│"}}), "[Estranha] │ Título 09:00");
}

TEST_F(MenuBarTest, nothingStandsRightOfThePinnedItemWhateverItsStoredPosition) {
    struct Case {
        std::optional<double> stored;
        std::string_view shown;
    };
    // N asks for places right of A, even a negative one, and ends up directly left of CC. With 20
    // it sits between A and B as usual, and without a position it goes leftmost.
    static constexpr auto Cases = std::array{
        Case{0, "B A N CC 09:00"},
        Case{1, "B A N CC 09:00"},
        Case{-50, "B A N CC 09:00"},
        Case{20, "B N A CC 09:00"},
        Case{std::nullopt, "N B A CC 09:00"},
    };
    for (const auto& c : Cases) {
        SimulatedMac outro;
        // Arriving after the others, its stored position may not be smaller than theirs.
        outro.addStatusItem({"com.exemplo.a", "A", 20, "a", 10.0, ""});
        outro.addStatusItem({"com.exemplo.b", "B", 20, "b", 30.0, ""});
        outro.addStatusItem({"com.exemplo.n", "N", 20, "n", c.stored, ""});
        // Pinning outweighs both the stored 500 and arriving last: CC still ends at the clock's
        // left edge.
        outro.addStatusItem({.owner = "com.apple.controlcenter",
                             .title = "CC",
                             .length = 30,
                             .autosaveName = "Item-CC",
                             .storedPosition = 500,
                             .description = "",
                             .pinned = true});
        EXPECT_EQ(outro.menuBarText(), c.shown) << c.stored.value_or(-1);
        EXPECT_EQ(outro.findItem("CC")->frame.maxX(), ClockMinX);
    }
}

TEST_F(MenuBarTest, aDragDropsNothingRightOfThePinnedItemWhichCannotBeDraggedAndWritesItsDistanceToo) {
    const auto cc = central();
    other("A", 88);
    other("B", 108);
    ASSERT_EQ(mac.menuBarText(), "B A CC 09:00");

    EXPECT_FALSE(mac.person().commandDrag(cc, 100));
    // The drop point, 1402, is right of the clock's left edge, yet B stops at CC's left edge, 1440
    // - 30 - 58 = 1352. Hence B is stored as 88 and A, 20 points further left, as 108.
    ASSERT_TRUE(mac.person().commandDrag("B", ClockMinX + 20));
    EXPECT_EQ(mac.menuBarText(), "A B CC 09:00");
    auto posicao = [&](std::string_view dono, std::string_view nome) {
        return mac.storage().value(dono, "NSStatusItem Preferred Position " + std::string(nome));
    };
    EXPECT_EQ(posicao("com.apple.controlcenter", "Item-CC"), PropertyList(58.0));
    EXPECT_EQ(posicao(OtherOwner, "Item-B"), PropertyList(88.0));
    EXPECT_EQ(posicao(OtherOwner, "Item-A"), PropertyList(108.0));
}

TEST_F(MenuBarTest, anItemOverlappingTheNotchKeepsItsPlaceThereButIsNotShownWhileALongItemStaysShown) {
    // A 400-point screen with its notch over 150 … 250.
    mac.setScreens({SimulatedScreens::withNotch(Rect::make(0, 0, 400, 300), 100)});
    constexpr CGFloat clock = 400 - 8 - 50;
    // The clock starts at 342, so this width is 92 and Perto covers 250 to 342. Merely touching
    // the notch is not overlapping, so Perto and Longe stay shown.
    other("Perto", 10, clock - 250);
    other("Sob", 20, 100);
    other("Longe", 30, 20);
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.div", 15);
    launch([](FakeApp& app) {
        app.items.push_back(systemStatusBar().statusItem(0));
        app.items.back()->setAutosaveName("Fake.div");
    });

    // Perto ends at the notch's right edge, Sob fills it, Longe ends at its left edge.
    EXPECT_EQ(mac.menuBarText(), "Longe Perto 09:00");
    auto sob = mac.findItem("Sob").value();
    EXPECT_EQ(sob.frame, Rect::make(150, 300 - 24, 100, 24));
    EXPECT_FALSE(sob.visible);
    EXPECT_TRUE(mac.findItem("Longe")->visible);

    // Lengthened past the screen's width the divider pushes them all off and still shows.
    app().items[0]->setLength(10000);
    laidOutAgain();
    Window* janela = app().items[0]->button()->window();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->frame().maxX(), 250);
    EXPECT_TRUE(mac.findItem("Sob")->visible) << "off the screen, away from the notch";
    EXPECT_EQ(mac.menuBarText(), "Perto 09:00");

    // Six points wide it overlaps the notch's right edge itself.
    app().items[0]->setLength(6);
    laidOutAgain();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(mac.findItem("Sob")->visible);
    EXPECT_EQ(mac.menuBarText(), "Longe Perto 09:00");
}

TEST_F(MenuBarTest, theFrontAppsMenusTakeTheLeftOfTheBarAndHideTheItemsTheyWouldCover) {
    mac.setScreens({SimulatedScreens::withNotch(Rect::make(0, 0, 600, 300), 100)});
    // A 442 … 542, B 350 … 442, D under the notch (250 … 350), C 180 … 250.
    other("A", 58, 100);
    other("B", 158, 92);
    other("D", 250, 100);
    other("C", 350, 70);
    ASSERT_EQ(mac.menuBarText(), "C B A 09:00");

    // Left of the notch the menus cover C; "Visualizar" would overlap the notch and goes past it.
    const SimulatedTextSystem texto;
    mac.menuBar().setFrontmostApp(FrontmostApp{"App", {"Arquivo", "Editar", "Visualizar"}}, texto);
    const auto& menus = mac.menuBar().frontmostAppMenus();
    // The three given titles follow two entries of the bar's own, the second of them bold.
    ASSERT_EQ(menus.size(), 5u);
    EXPECT_EQ(menus[0].frame.minX(), 0);
    EXPECT_TRUE(menus[1].bold);
    const Rect notch = mac.menuBar().notch().value();
    for (std::size_t i = 1; i < menus.size(); ++i) {
        EXPECT_GE(menus[i].frame.minX(), menus[i - 1].frame.maxX()) << menus[i].text;
        EXPECT_TRUE(menus[i].frame.maxX() <= notch.minX() || menus[i].frame.minX() >= notch.maxX())
            << menus[i].text;
        // Widths are measured in the regular menu font plus padding on both sides. The bold entry
        // is wider than that measure, so it gets a tolerance of 10 points.
        EXPECT_NEAR(
            menus[i].frame.width(),
            texto.measure(menus[i].text, Font::menu(13), std::nullopt).width + 2 * MenuBar::menuTitlePadding,
            i == 1 ? 10 : 0.01);
    }
    EXPECT_EQ(menus.back().frame.minX(), notch.maxX());
    // "Visualizar" starts at 350, the notch's right edge, which is where B begins, so B goes along
    // with C. D is under the notch in either case.
    EXPECT_EQ(mac.menuBarText(), "A 09:00");

    mac.menuBar().setFrontmostApp(std::nullopt, texto);
    EXPECT_TRUE(mac.menuBar().frontmostAppMenus().empty());
    EXPECT_EQ(mac.menuBarText(), "C B A 09:00");
}

TEST_F(MenuBarTest, theBarStaysOnTheFirstScreenWhenTheMainScreenIsAnother) {
    const Screen primeira = SimulatedScreens::withMenuBar(Rect::make(0, 0, 1440, 900));
    const Screen segunda = SimulatedScreens::withMenuBar(Rect::make(-1920, 0, 1920, 1080));
    mac.setScreens({primeira, segunda});
    other("A", 10);
    const Rect antes = frameOf("A");

    mac.screens().setMainScreen(1);
    EXPECT_EQ(mac.screens().mainScreen(), segunda);
    EXPECT_EQ(mac.screens().screens().front(), primeira);
    // Lays the bar out again on purpose: without it an unchanged frame could just mean that
    // nothing had been recomputed.
    mac.menuBar().relayout();
    EXPECT_EQ(frameOf("A"), antes);
    EXPECT_EQ(antes, Rect::make(ClockMinX - 20, BarY, 20, 24));

    // An index past the last screen leaves the main screen as it was. Reducing the list to one
    // screen below brings the main screen back to that one.
    mac.screens().setMainScreen(2);
    EXPECT_EQ(mac.screens().mainScreen(), segunda) << "no third screen to move to";
    mac.setScreens({primeira});
    EXPECT_EQ(mac.screens().mainScreen(), primeira);
}

}  // namespace
}  // namespace plataforma::simulada
