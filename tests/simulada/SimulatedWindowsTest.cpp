/*
 * Exercises the windows of one simulated app: frames, stacking order, key status, closing, hiding
 * and which app is in front. Each test starts with the app launched and idle, makes windows
 * through the factory and reads the result from the windows themselves, the app's lists or the
 * workspace. These answers rest on shared state, so the order of calls counts: a window is key
 * while its app is active, and visible while its app is not hidden.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

constexpr WindowStyleMask Titled = WindowStyle::titled | WindowStyle::closable;

class SimulatedWindowsTest : public ::testing::Test {
protected:
    // The app has to be running before a test makes windows or activates it; runUntilIdle lets the
    // launch finish first.
    void SetUp() override {
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    std::shared_ptr<ContentWindow> make(Rect content, WindowStyleMask style = Titled) {
        return windowFactory().makeWindow(content, style, BackingStoreType::buffered, false);
    }
    std::vector<SimulatedWindow*> shown() { return mac.appWindows()->shownWindows(); }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
};

TEST_F(SimulatedWindowsTest, TheFrameHoldsTheContentAndATitleBarUnlessTheContentFillsTheWindow) {
    struct Case {
        WindowStyleMask style;
        Rect frame;
    };
    // The title bar adds 28 to the height: 200 becomes 228. A borderless window has none, and with
    // fullSizeContentView the content extends under it, so both of those frames equal the content.
    const Case cases[] = {
        {WindowStyle::borderless, Rect::make(10, 20, 300, 200)},
        {Titled, Rect::make(10, 20, 300, 228)},
        {Titled | WindowStyle::fullSizeContentView, Rect::make(10, 20, 300, 200)},
    };
    for (const auto& c : cases) {
        auto w = make(Rect::make(10, 20, 300, 200), c.style);
        EXPECT_EQ(w->frame(), c.frame) << c.style;
        EXPECT_FALSE(w->isVisible());
        // Resizing keeps the top left corner.
        w->setContentSize({100, 50});
        // y grows upward, so the top edge is maxY. For the titled window 20 + 228 = 248 stays put
        // while the height falls to 50 + 28 = 78, which moves the bottom edge up to 170.
        EXPECT_EQ(w->frame().maxY(), c.frame.maxY());
        EXPECT_EQ(w->frame().minX(), 10);
        EXPECT_EQ(w->frame().height(), 50 + c.frame.height() - 200);
    }
}

TEST_F(SimulatedWindowsTest, CentreingPlacesItAsTheSystemCentresAWindow) {
    auto w = make(Rect::make(0, 0, 520, 364), Titled | WindowStyle::fullSizeContentView);
    w->center();
    EXPECT_EQ(w->frame(), centredWindowFrame(*screens().mainScreen(), {520, 364}));
}

TEST_F(SimulatedWindowsTest, WindowsStandFrontToBackByLevelAndOnlyTitledOnesBecomeKey) {
    auto normal = make(Rect::make(0, 0, 100, 100));
    auto floating = make(Rect::make(0, 0, 100, 100));
    auto panel = make(Rect::make(0, 0, 100, 100), WindowStyle::borderless);
    floating->level = floatingWindowLevel;
    floating->orderFrontRegardless();
    normal->orderFrontRegardless();
    panel->orderFrontRegardless();
    // The floating window was ordered first but stays in front because its level is higher; among
    // equals the latest goes in front, so panel stands before normal.
    EXPECT_THAT(shown(), ElementsAre(floating.get(), panel.get(), normal.get()));

    panel->makeKeyWindow();
    EXPECT_FALSE(panel->isKeyWindow());
    normal->makeKeyWindow();
    EXPECT_FALSE(normal->isKeyWindow()) << "an app that is not active has no key window";
    // The request made while inactive was remembered: activating is enough to make normal the key
    // window, with no second makeKeyWindow.
    sharedApplication().activate();
    EXPECT_TRUE(normal->isKeyWindow());
    mac.activateOtherApp(mac.addApp("com.exemplo.outro", "Outro"));
    EXPECT_FALSE(normal->isKeyWindow());
    sharedApplication().activate();
    EXPECT_TRUE(normal->isKeyWindow()) << "key again as the app comes back";
    normal->orderOut();
    EXPECT_FALSE(normal->isKeyWindow());
    // The titled floating window is still on screen, yet it does not take over the key status.
    EXPECT_EQ(mac.appWindows()->keyWindow(), nullptr);
}

TEST_F(SimulatedWindowsTest, ClosingTellsTheWindowsObserversFirstThenTakesItOff) {
    auto w = make(Rect::make(0, 0, 100, 100));
    auto other = make(Rect::make(0, 0, 100, 100));
    // Needed for the return at the end: a window released when it closes accepts no further
    // message. The other window keeps the default and is not used after its close.
    w->releasedWhenClosed = false;
    w->orderFrontRegardless();
    std::vector<bool> heard;
    // Bound to w, so closing other adds nothing; the one entry is true because the notice comes
    // while w is still visible.
    auto token = defaultCenter().addObserver(windowWillCloseNotification, w.get(),
                                             [&] { heard.push_back(w->isVisible()); });
    other->close();
    w->close();
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_FALSE(w->isVisible());
    // Kept by the app, it can come back.
    w->orderFrontRegardless();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SimulatedWindowsTest, TheWindowServerKeepsAWindowOnTheScreenAfterTheAppLetsGo) {
    // The pointer is gone at the end of this statement, and the window stays listed all the same.
    make(Rect::make(0, 0, 100, 100))->orderFrontRegardless();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(sharedApplication().windows().size(), 1u);
}

TEST_F(SimulatedWindowsTest, HidingTheAppHidesItsWindowsUntilItActivates) {
    auto w = make(Rect::make(0, 0, 100, 100));
    w->orderFrontRegardless();
    sharedApplication().hide();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(shown().empty());
    sharedApplication().activateIgnoringOtherApps();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SimulatedWindowsTest, UnhidingWithoutActivationShowsTheWindowsAndLeavesTheFrontAlone) {
    const int notas = mac.addApp("com.exemplo.notas", "Notas");
    auto w = make(Rect::make(0, 0, 100, 100));
    sharedApplication().hide();
    mac.activateOtherApp(notas);
    // Ordering front while hidden is not lost: the window appears once the app is unhidden,
    // without a second call.
    w->orderFrontRegardless();
    EXPECT_FALSE(w->isVisible()) << "ordered front while hidden";
    sharedApplication().unhideWithoutActivation();
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(sharedWorkspace().frontmostApplication());
    EXPECT_EQ(sharedWorkspace().frontmostApplication()->processIdentifier(), notas);
}

using SimulatedWindowsDeathTest = SimulatedWindowsTest;

// GoogleTest runs suites whose names end in DeathTest before the others. The window is released on
// close by default, but the shared pointer still holds the object, so the refusal comes from its
// state and not from a dangling pointer.
TEST_F(SimulatedWindowsDeathTest, AWindowReleasedWhenClosedTakesNoFurtherMessage) {
    auto w = make(Rect::make(0, 0, 100, 100));
    w->orderFrontRegardless();
    w->close();
    EXPECT_TRUE(sharedApplication().windows().empty());
    // The statement runs in a child process, so the test itself survives; the text is a regular
    // expression, hence the escaped brackets.
    EXPECT_DEATH(w->orderFrontRegardless(),
                 "-\\[NSWindow orderFrontRegardless\\] sent to a window released when it closed");
}

// Activation across apps: the frontmost app, yielding it, and an app that quit.
TEST_F(SimulatedWindowsTest, AnAppActivatesOnBehalfOfTheActiveOneOnlyWhenItYielded) {
    const int notas = mac.addApp("com.exemplo.notas", "Notas");
    const int clima = mac.addApp("com.exemplo.clima", "Clima");
    Workspace& ws = sharedWorkspace();
    auto naFrente = [&] {
        auto app = ws.frontmostApplication();
        return app ? app->processIdentifier() : 0;
    };
    // The app is running but was not activated, so no app is in front and the lambda gives 0.
    EXPECT_EQ(naFrente(), 0);
    mac.activateOtherApp(notas);
    mac.activateOtherApp(clima);
    ASSERT_EQ(naFrente(), clima);
    sharedApplication().activateIgnoringOtherApps();
    auto eu = ws.currentApplication();
    ASSERT_TRUE(eu);
    ASSERT_EQ(naFrente(), eu->processIdentifier());
    auto aNotas = ws.runningApplicationsWithBundleIdentifier("com.exemplo.notas").at(0);

    // Not yielded: declined.
    EXPECT_FALSE(ws.activateFromApplication(*aNotas, *eu, 0));
    sharedApplication().yieldActivationToApplication(*aNotas);
    EXPECT_TRUE(ws.activateFromApplication(*aNotas, *eu, 0));
    EXPECT_EQ(naFrente(), notas);
    // The yield is spent.
    EXPECT_FALSE(ws.activateFromApplication(*aNotas, *eu, 0));

    // A quit app leaves the order and the one before comes forward; hiding the app sends the front on.
    mac.quitOtherApp(notas);
    // The order before the quit was notas, this app, clima, so this app is next; once it hides,
    // clima follows.
    EXPECT_EQ(naFrente(), eu->processIdentifier());
    sharedApplication().hide();
    EXPECT_EQ(naFrente(), clima);
}

}  // namespace
}  // namespace plataforma::simulada
