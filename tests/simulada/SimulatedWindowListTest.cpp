#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

// One window of the list as the test reads it.
struct Seen {
    long layer = 0;
    double x = 0, y = 0, width = 0;
    long pid = 0;
    std::optional<bool> onScreen;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> seen(const PropertyList::Array& list) {
    std::vector<Seen> all;
    for (const auto& w : list) {
        const auto* b = w.find("kCGWindowBounds");
        const auto* on = w.find("kCGWindowIsOnscreen");
        all.push_back({*w.find("kCGWindowLayer")->integer(), *b->find("X")->number(), *b->find("Y")->number(),
                       *b->find("Width")->number(), *w.find("kCGWindowOwnerPID")->integer(),
                       on ? on->boolean() : std::nullopt});
    }
    return all;
}

// On a 1000 × 600 screen whose notch covers 450 … 550: another app's item under the notch, one
// left of it, and the app's own items, one ordered out and one not laid out yet; a menu is open.
TEST(SimulatedWindowList, listsEveryWindowFrontToBackNewestFirstWithOnlyTheVisibleOnesOnScreen) {
    SimulatedMac mac;
    PlatformScope scope(mac.platform());
    mac.setScreens({SimulatedScreens::withNotch(Rect::make(0, 0, 1000, 600), 100)});
    constexpr double clock = 1000 - 58;
    // Arriving in an order that is not theirs on the bar.
    mac.addStatusItem({"com.exemplo.longe", "Longe", 50, "l", 30.0, ""});
    mac.addStatusItem({"com.exemplo.perto", "Perto", clock - 550, "p", 10.0, ""});
    mac.addStatusItem({"com.exemplo.sob", "Sob", 100, "s", 20.0, ""});
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.a", 40);
    mac.appDefaults().setDouble("NSStatusItem Preferred Position Fake.b", 50);
    std::vector<std::string> journal;
    mac.launch(fakeAppMain(journal, [](FakeApp& app) {
        for (const char* nome : {"Fake.a", "Fake.b"}) {
            app.items.push_back(systemStatusBar().statusItem(20));
            app.items.back()->setAutosaveName(nome);
        }
    }));
    mac.runUntilIdle();
    mac.advance(0.2);
    FakeApp& app = **fakeAppDelegate;
    app.items[1]->button()->window()->orderOut();
    app.items.push_back(systemStatusBar().statusItem(12));
    auto menu = std::make_shared<Menu>();
    menu->addItem(MenuItem::make("Abrir"));

    const long eu = mac.runs().back().processIdentifier;
    auto pid = [&](std::string_view dono) {
        for (const auto& a : mac.otherApps())
            if (a.owner == dono) return static_cast<long>(a.processIdentifier);
        return 0L;
    };
    // Read while the menu is open, from inside its tracking.
    bool lido = false;
    mac.person().inNextMenu().look([&](const Menu&) {
        lido = true;
        auto todas = seen(windowList().copyWindowInfo(false).value());
        ASSERT_EQ(todas.size(), 7u);
        EXPECT_EQ(todas[0].layer, windowList().popUpMenuWindowLevel());
        EXPECT_EQ(todas[0].x, 550);
        EXPECT_EQ(todas[0].y, 24) << "below the bar, y down";
        EXPECT_EQ(todas[0].pid, pid("com.exemplo.perto"));
        const std::vector<Seen> status(todas.begin() + 1, todas.end());
        EXPECT_EQ(status, (std::vector<Seen>{
                              {25, 0, 600 - 24, 12, eu, std::nullopt},  // not laid out: at the origin
                              {25, 360, 0, 20, eu, std::nullopt},       // ordered out, in its slot
                              {25, 380, 0, 20, eu, true},
                              {25, 450, 0, 100, pid("com.exemplo.sob"), std::nullopt},  // under the notch
                              {25, 550, 0, clock - 550, pid("com.exemplo.perto"), true},
                              {25, 400, 0, 50, pid("com.exemplo.longe"), true},
                          }));

        auto visiveis = seen(windowList().copyWindowInfo(true).value());
        ASSERT_EQ(visiveis.size(), 4u);
        for (const auto& w : visiveis) EXPECT_EQ(w.onScreen, true);
        EXPECT_EQ(visiveis[1].x, 380);
        EXPECT_EQ(visiveis[3].x, 400);
    });
    mac.menuTracking().track(menu, mac.findItem("Perto")->id, 0);
    EXPECT_TRUE(lido);
    EXPECT_EQ(seen(windowList().copyWindowInfo(true).value()).size(), 3u) << "the menu has closed";
}

}  // namespace
}  // namespace plataforma::simulada
