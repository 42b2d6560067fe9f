/*
 * Drives accessibility presses on a simulated status item and checks the answer, the menu window
 * that opens, the time the call costs and the record kept. The fixture grants accessibility trust,
 * adds an app with one item and starts the app under test, so each test begins with a readable
 * item. Tests script the next press through aperto(), fetch the element with item(), press it, and
 * then move the virtual clock to see the menu come and go. Menus are recognised in the window
 * list, except in one test that looks at the pixels of a written picture.
 */
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

constexpr auto Tool = "com.exemplo.ferramenta";

class SimulatedPressTest : public ::testing::Test {
protected:
    SimulatedPressTest() {
        mac.privacyGrants().setAccessibilityTrusted(true);
        pid = mac.addApp(Tool, "Ferramenta");
        id = mac.addStatusItem({Tool, "Tool", 40, "Item-0", 100, "Tool"});
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    // Walks from the app to its extras menu bar and takes the first child, the one item the
    // fixture added. Each answer is dereferenced unchecked, so call it while reads succeed: with
    // trust granted and the item in place.
    AXUIElementRef item() {
        auto& ax = accessibility();
        auto app = ax.createApplication(pid);
        auto extras = *ax.copyAttributeValue(*app, "AXExtrasMenuBar").as<AXUIElementRef>();
        return ax.copyAttributeValue(*extras, "AXChildren").as<std::vector<AXUIElementRef>>()->front();
    }
    // Matches both the layer and the owning process, so a menu of another app would not count.
    bool menuAberto() {
        auto janelas = windowList().copyWindowInfo(true);
        for (const auto& j : *janelas)
            if (j.find("kCGWindowLayer")->integer() == 101 && j.find("kCGWindowOwnerPID")->integer() == pid)
                return true;
        return false;
    }
    // Returns a reference to the app's own script, so what a test sets here decides how later
    // presses are answered.
    AppAccessibility::Press& aperto() { return mac.accessibility().app(pid).press; }

    SimulatedMac mac;
    // Built from mac, so it must be declared after it; it is then also destroyed first.
    PlatformScope escopo{mac.platform()};
    int pid = 0;
    std::uint64_t id = 0;
};

TEST_F(SimulatedPressTest, aPressOpensTheItemsMenuAsAWindowOfItsAppUntilThePersonClosesIt) {
    // The menu stays up for 2 seconds: still there at 1.9, gone at 2.1.
    aperto().menuOpenFor = 2;
    auto elemento = item();
    EXPECT_EQ(accessibility().performAction(*elemento, "AXShowMenu"), AXError::actionUnsupported);
    EXPECT_EQ(accessibility().performAction(*elemento, "AXPress"), AXError::success);
    EXPECT_TRUE(menuAberto());
    mac.advance(1.9);
    EXPECT_TRUE(menuAberto());
    mac.advance(0.2);
    EXPECT_FALSE(menuAberto());
}

// While the app's menu is up its main thread tracks the menu: a read waits until it closes, or
// costs the element's timeout when that comes first.
TEST_F(SimulatedPressTest, whileThePressedAppsMenuIsUpItsReadsWaitForItToClose) {
    aperto().menuOpenFor = 2;
    auto elemento = item();
    accessibility().performAction(*elemento, "AXPress");
    mac.advance(0.5);
    Date antes = mac.clock().now();
    // 0.5 of the menu's 2 seconds have passed, so 1.5 remain. The 0.2 second timeout comes first,
    // and the read fails after exactly that long.
    accessibility().setMessagingTimeout(*elemento, 0.2f);
    EXPECT_EQ(accessibility().copyAttributeValue(*elemento, "AXTitle").error, AXError::cannotComplete);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(antes), 0.2, 1e-4);
    // Zero lifts the 0.2 second limit, so the next read can last until the menu closes: 2 - 0.5 -
    // 0.2 = 1.3 seconds.
    accessibility().setMessagingTimeout(*elemento, 0);
    antes = mac.clock().now();
    EXPECT_TRUE(accessibility().copyAttributeValue(*elemento, "AXTitle").ok());
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(antes), 1.3, 1e-4) << "until the person closed it";
    mac.runUntilIdle();
    EXPECT_FALSE(menuAberto());
}

TEST_F(SimulatedPressTest, theScreenPictureShowsThePressedAppsMenuBelowItsItem) {
    TemporaryFolder pasta;
    const auto sem = pasta.path() / "sem.png";
    const auto com = pasta.path() / "com.png";
    ASSERT_TRUE(writeScreenPicture(mac, sem));
    accessibility().performAction(*item(), "AXPress");
    ASSERT_TRUE(writeScreenPicture(mac, com));
    // The surfaces come from a C library, so each pointer carries cairo_surface_destroy as its
    // deleter.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> antes(
        cairo_image_surface_create_from_png(sem.c_str()), cairo_surface_destroy);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> depois(
        cairo_image_surface_create_from_png(com.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_image_surface_get_height(antes.get()), 48) << "the bar alone";
    // The picture has two pixels to a point: a bar of 24 points gives the 48 above, and here the
    // height must exceed 2 * (24 + 160) = 368 pixels to hold the menu as well.
    ASSERT_GT(cairo_image_surface_get_height(depois.get()), 2 * (24 + 160));
    // The menu's light face below the item's left edge, where the wallpaper was.
    const auto frame = mac.findItem("Tool")->frame;
    // Samples 8 points inside the item's left edge and 100 points below the bar, doubled to
    // pixels, which makes the row 248.
    const int coluna = static_cast<int>((frame.minX() + 8) * 2);
    const int linha = (24 + 100) * 2;
    // Cairo asks for a flush before the pixel data is read directly.
    cairo_surface_flush(depois.get());
    std::uint32_t argb = 0;
    // Rows lie one stride apart, which can be more than the width times 4, so the offset uses the
    // stride for the row and four bytes for each column.
    std::memcpy(&argb,
                cairo_image_surface_get_data(depois.get()) +
                    linha * cairo_image_surface_get_stride(depois.get()) + coluna * 4,
                4);
    // Bits 8 to 15 hold the green channel. 0.965 * 255 rounds to 246, so values from 244 to 248
    // pass.
    EXPECT_NEAR((argb >> 8) & 0xff, std::lround(0.965 * 255), 2);
}

TEST_F(SimulatedPressTest, aRefusalOrAnItemNotOnTheScreenOpensNothing) {
    struct Caso {
        const char* nome;
        AXError resposta;
        bool foraDaTela;
        AXError esperado;
    };
    // The off-screen case must come last, because orderOut is not undone. It also shows that a
    // press can answer success and still open no menu.
    for (const auto& c : {Caso{"refused", AXError::failure, false, AXError::failure},
                          Caso{"off the screen", AXError::success, true, AXError::success}}) {
        SCOPED_TRACE(c.nome);
        aperto().answer = c.resposta;
        auto* barra = mac.menuBar().item(id).get();
        if (c.foraDaTela) mac.menuBar().orderOut(*barra);
        EXPECT_EQ(accessibility().performAction(*item(), "AXPress"), c.esperado);
        EXPECT_FALSE(menuAberto());
    }
    // Fetched before trust is withdrawn, since item() relies on reads that succeed.
    auto elemento = item();
    mac.privacyGrants().setAccessibilityTrusted(false);
    EXPECT_EQ(accessibility().performAction(*elemento, "AXPress"), AXError::apiDisabled);
}

// A long session presses items thousands of times: the record keeps the latest presses only.
TEST_F(SimulatedPressTest, theRecordOfPressesKeepsTheLatestOnly) {
    // The presses are many and the test is about the record alone, so none of them opens a menu.
    aperto().opensMenu = false;
    auto elemento = item();
    aperto().answer = AXError::failure;
    accessibility().performAction(*elemento, "AXPress");
    aperto().answer = AXError::success;
    // One failure, pressesKept - 1 successes and one unsupported action make pressesKept + 1
    // presses, so exactly the first, the failure, has to drop out.
    for (std::size_t vez = 1; vez < SimulatedAccessibility::pressesKept; ++vez)
        accessibility().performAction(*elemento, "AXPress");
    aperto().answer = AXError::actionUnsupported;
    accessibility().performAction(*elemento, "AXPress");
    const auto& apertos = mac.accessibility().presses();
    ASSERT_EQ(apertos.size(), SimulatedAccessibility::pressesKept);
    EXPECT_EQ(apertos.front().answer, AXError::success) << "the oldest press is gone";
    EXPECT_EQ(apertos.back().answer, AXError::actionUnsupported);
    EXPECT_EQ(apertos.back().itemId, id);
}

TEST_F(SimulatedPressTest, aBusyAppsPressOffTheMainThreadHoldsOnlyThatThread) {
    // The app's menu tracking holds its main thread: the answer waits for the element's timeout.
    aperto().answer = AXError::cannotComplete;
    auto elemento = item();
    accessibility().setMessagingTimeout(*elemento, 0.2f);
    const Date antes = mac.clock().now();
    std::optional<AXError> resposta;
    std::optional<Date> quando;
    // The first block does the press on the background queue; the second is its completion and
    // notes the virtual time at which the work counts as finished.
    backgroundQueue().async([&] { resposta = accessibility().performAction(*elemento, "AXPress"); },
                            [&] { quando = mac.clock().now(); });
    mac.advance(0.05);
    EXPECT_EQ(resposta, AXError::cannotComplete);
    EXPECT_TRUE(menuAberto()) << "the menu opened meanwhile";
    // At 0.05 seconds the answer is already stored, but the completion is held back until the 0.2
    // second timeout has passed on the clock.
    EXPECT_FALSE(quando);
    mac.advance(0.3);
    ASSERT_TRUE(quando);
    EXPECT_NEAR(quando->secondsSince1970 - antes.secondsSince1970, 0.2, 1e-6);
}

}  // namespace
}  // namespace plataforma::simulada
