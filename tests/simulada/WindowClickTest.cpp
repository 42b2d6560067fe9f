// The person's click in a window of the app while another app is in front: it activates the app
// and makes the window key, even where the Mac declines the app's own requests, unless the window
// is a non-activating panel; and the click that activates goes no further than the window.

#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"
#include "Plataforma/Valores/KeyCodes.h"

namespace plataforma::simulada {
namespace {

// Options for a machine that may turn down the app's own activate(), so a test that then sees the
// app in front knows the click put it there.
SimulatedMac::Options declining() {
    SimulatedMac::Options options;
    options.activationMayBeDeclined = true;
    return options;
}

class WindowClickTest : public ::testing::Test {
protected:
    // Leaves the app running but behind another one, the state each test starts from.
    void SetUp() override {
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
        other = mac.addApp("com.exemplo.outro", "Outro");
        mac.activateOtherApp(other);
    }
    // A window of the style given at the middle of the screen, with a button that counts its clicks
    // filling it; made key by the app when asked.
    std::shared_ptr<ContentWindow> shown(WindowStyleMask style, bool panel, bool madeKey,
                                         bool keyOnlyIfNeeded = false) {
        // The cast gives both arms of the conditional the same pointer type.
        auto window = panel ? std::shared_ptr<ContentWindow>(windowFactory().makePanel(
                                  Rect::make(620, 400, 200, 100), style, BackingStoreType::buffered, false))
                            : windowFactory().makeWindow(Rect::make(620, 400, 200, 100), style,
                                                         BackingStoreType::buffered, false);
        // Only a Panel has this flag; for a plain window the cast gives null and keyOnlyIfNeeded
        // is ignored.
        if (auto* p = dynamic_cast<Panel*>(window.get())) p->becomesKeyOnlyIfNeeded = keyOnlyIfNeeded;
        // The app is inactive while its window is up, so a window that hid on deactivation could
        // not be clicked.
        window->hidesOnDeactivate = false;
        window->level = floatingWindowLevel;
        auto button = std::make_shared<Button>();
        // In the window's own coordinates: it covers the whole 200 by 100, so a click anywhere
        // inside lands on the button.
        button->frame = Rect::make(0, 0, 200, 100);
        button->action = [this] { ++clicks; };
        window->setContentView(button);
        // Orders the window in without needing the app to be active, which it is not here.
        window->orderFrontRegardless();
        if (madeKey) window->makeKeyWindow();
        return window;
    }
    void clickInTheMiddle() {
        // The centre of the rectangle in shown(): 620 + 200 / 2 = 720 and 400 + 100 / 2 = 450.
        // Change both together.
        mac.person().movePointer({720, 450}, 0);
        mac.person().clickButton();
        mac.runUntilIdle();
    }
    bool appInFront() {
        // The last run is the current one; SetUp's launch ensures there is one.
        return mac.workspaceRecord().frontmostProcessIdentifier() == mac.runs().back().processIdentifier;
    }

    SimulatedMac mac{declining()};
    // Declared after mac, whose platform it takes, so it is also destroyed first.
    PlatformScope scope{mac.platform()};
    int other = 0;
    int clicks = 0;
};

TEST_F(WindowClickTest, AClickActivatesTheAppAndMakesTheWindowKeyUnlessItIsANonactivatingPanel) {
    struct Case {
        const char* name;
        WindowStyleMask style;
        bool panel;
        bool keyOnlyIfNeeded;
        // After the click.
        bool appInFront;
        bool key;
        // The first click's clicks on the button; a second one always clicks it.
        int firstClicks;
    };
    constexpr auto titled = WindowStyle::titled | WindowStyle::closable;
    constexpr auto nonactivating = WindowStyle::nonactivatingPanel;
    // A click that activates is spent on that, hence 0 first clicks; where nothing is activated it
    // reaches the button at once, hence 1. Without a title bar the non-activating panel does not
    // even become key.
    const Case cases[] = {
        {"an ordinary window", titled, false, false, true, true, 0},
        {"a titled panel", titled, true, false, true, true, 0},
        {"a panel key only if needed", titled, true, true, true, false, 0},
        {"a titled non-activating panel", titled | nonactivating, true, false, false, true, 1},
        {"a borderless non-activating panel", nonactivating, true, false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the app in front, and then its first click would no longer
        // be an activating one.
        mac.activateOtherApp(other);
        clicks = 0;
        auto window = shown(c.style, c.panel, false, c.keyOnlyIfNeeded);
        sharedApplication().activate();
        EXPECT_FALSE(appInFront()) << "the app's own request is declined";
        clickInTheMiddle();
        EXPECT_EQ(appInFront(), c.appInFront);
        EXPECT_EQ(window->isKeyWindow(), c.key);
        EXPECT_EQ(clicks, c.firstClicks);
        clickInTheMiddle();
        // One more than the first click gave: 0 + 1 for the windows that activate, 1 + 1 for the
        // non-activating panels.
        EXPECT_EQ(clicks, c.firstClicks + 1);
        // The next case's window goes up at the same place.
        window->orderOut();
    }
}

TEST_F(WindowClickTest, AButtonClickedByItsTitleFollowsTheSameRule) {
    auto window = shown(WindowStyle::titled, false, false);
    // shown() made the content view a Button, so the static cast holds; the title is what the
    // press finds it by.
    static_cast<Button&>(*window->contentView).title = "Começar";
    // True even though the button's action does not run, so the count below is what tells the two
    // presses apart.
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    EXPECT_TRUE(appInFront());
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(clicks, 0) << "the click that activates only brings the window forward";
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowClickTest, TheKeysReachAKeyNonactivatingPanelWhileAnotherAppIsInFront) {
    std::vector<std::uint16_t> heard;
    auto monitor = eventMonitors().addLocalMonitorForEvents(
        eventMask(EventType::keyDown), [&heard](const Event& event) -> std::optional<Event> {
            // Records the key and returns no event, so the key goes no further than this monitor.
            heard.push_back(event.keyCode);
            return std::nullopt;
        });
    auto ordinary = shown(WindowStyle::titled, false, true);
    mac.person().pressKeyCombination(KeyCode::escape, 0);
    EXPECT_TRUE(heard.empty()) << "the app is not active: its window is not key";
    // Taken away first, so that the panel alone can account for the next key.
    ordinary->orderOut();

    auto panel = shown(WindowStyle::titled | WindowStyle::nonactivatingPanel, true, true);
    mac.person().pressKeyCombination(KeyCode::escape, 0);
    // Exactly one escape: the one pressed over the ordinary window was not delivered late.
    EXPECT_EQ(heard, std::vector<std::uint16_t>{KeyCode::escape});
    EXPECT_FALSE(appInFront());
    ASSERT_TRUE(monitor);
    eventMonitors().removeMonitor(*monitor);
}

}  // namespace
}  // namespace plataforma::simulada
