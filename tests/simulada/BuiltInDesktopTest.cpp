/*
 * Installs the built-in desktop on a simulated Mac and compares its menu bar, as text read from
 * left to right, with the expected icons. The variations add a second screen, a notch,
 * Command-drags or an app with items of its own. Positions are checked through item frames, whose
 * x grows to the right.
 */
#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

constexpr std::string_view EveryIcon =
    "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight Wi-Fi "
    "Bateria "
    "Central 09:00";

TEST(BuiltInDesktop, showsTheSystemsAndTheOtherAppsIconsAllOnTheScreen) {
    SimulatedMac mac;
    installBuiltInDesktop(mac, {.secondScreen = true});
    EXPECT_EQ(mac.menuBarText(), EveryIcon);
    EXPECT_EQ(mac.screens().screens().size(), 2u);
    for (const auto& item : mac.statusItems()) EXPECT_TRUE(item.onScreen) << item.title;
    EXPECT_GT(mac.findItem("Nuvem")->frame.minX(), 600);
}

TEST(BuiltInDesktop, theStoredPositionsAreTheOnesADragWouldWrite) {
    SimulatedMac mac;
    installBuiltInDesktop(mac);
    // Taken before the drag, to compare the whole domain afterwards. Dropping Nuvem on its own
    // middle changes no order, so a difference could only mean that the installed positions are
    // not what a drag stores.
    const auto antes = mac.storage().domain("com.apple.controlcenter");
    const auto nuvem = mac.findItem("Nuvem").value();

    ASSERT_TRUE(mac.person().commandDrag(nuvem.id, nuvem.frame.midX()));
    EXPECT_EQ(mac.storage().domain("com.apple.controlcenter"), antes);
    EXPECT_EQ(mac.menuBarText(), EveryIcon);
}

TEST(BuiltInDesktop, theNotchedLaptopFitsEveryIconRightOfTheNotchWithTheFindersMenusLeftOfIt) {
    SimulatedMac mac;
    installBuiltInDesktop(mac, {.notchedLaptop = true});
    EXPECT_EQ(mac.menuBarText(), EveryIcon);
    const Rect notch = mac.menuBar().notch().value();
    EXPECT_EQ(notch.midX(), mac.screens().screens().front().frame.midX());
    EXPECT_GE(mac.findItem("Nuvem")->frame.minX(), notch.maxX());
    // Together with the line above this pins the leftmost icon to less than 24 points from the
    // notch: the row fits, but only just.
    EXPECT_LT(mac.findItem("Nuvem")->frame.minX(), notch.maxX() + 24) << "no room for another icon";
    ASSERT_FALSE(mac.menuBar().frontmostAppMenus().empty());
    EXPECT_EQ(mac.menuBar().frontmostAppMenus()[1].text, "Finder");
    EXPECT_LE(mac.menuBar().frontmostAppMenus().back().frame.maxX(), notch.minX());
}

TEST(BuiltInDesktop, centralStaysNextToTheClockAndADragToItsRightLandsJustLeftOfIt) {
    SimulatedMac mac;
    installBuiltInDesktop(mac);
    const auto clock = mac.menuBar().clockFrame().value();
    // Central refuses to be dragged at all. Nuvem, dropped at the clock's far edge, is accepted
    // but ends left of Central.
    EXPECT_FALSE(mac.person().commandDrag("Central", 700));
    ASSERT_TRUE(mac.person().commandDrag("Nuvem", clock.maxX()));
    EXPECT_EQ(
        mac.menuBarText(),
        "Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight Wi-Fi Bateria "
        "Nuvem Central 09:00");
}

// The app's two items arrive without positions: the newest at the left end, shown by the glyphs
// the legend gives for their descriptions.
TEST(BuiltInDesktop, theAppsItemsShowThroughTheLegend) {
    SimulatedMac mac;
    // Declared after the Mac, so it is destroyed first and never outlives the platform it refers
    // to.
    PlatformScope scope(mac.platform());
    installBuiltInDesktop(mac);
    std::vector<std::string> journal;
    mac.launch(fakeAppMain(journal, [](FakeApp& app) {
        // Esconder ícones is created first and Barrinha second. The newer one goes to the left
        // end, hence "│ ››" in the expected text.
        for (const char* descricao : {"Esconder ícones", "Barrinha do Quandri"}) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            app.items.back()->button()->setImage(describedImage(descricao));
        }
    }));
    mac.runUntilIdle();
    mac.advance(0.1);
    // The waits add up to 120.1 seconds, which takes the clock from 09:00 to 09:02.
    mac.advance(120);

    const MenuBar::Legend legenda{{"Esconder ícones", "››"}, {"Barrinha do Quandri", "│"}};
    EXPECT_EQ(
        mac.menuBarText(legenda),
        "│ ›› Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
        "Wi-Fi Bateria Central 09:02");
}

}  // namespace
}  // namespace plataforma::simulada
