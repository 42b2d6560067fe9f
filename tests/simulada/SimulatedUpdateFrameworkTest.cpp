/*
 * Drives a simulated update framework from its start to what the user sees: the feed decides
 * whether a check opens the framework's own update window or a modal alert, and the delegate hears
 * which one is coming. The feed is either a file the test writes or a simulated one that takes
 * offers. A controller has to be started before its checks do anything, and an open window blocks
 * further checks until it is closed. The language tests build their own machine parts, since the
 * language is fixed when the bundle is made.
 */
#include <array>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedBundle.h"
#include "Plataforma/Simulada/Machine/SimulatedUpdateFramework.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"
#include "Plataforma/Simulada/Windows/UpdateWindow.h"
#include "RecordingLogSink.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the framework told the app about its windows.
class Windows final : public UpdaterUserDriverDelegate {
public:
    // Counts the question and answers yes; the counter is mutable because this method is const.
    // Starting an updater asks it once, before any check.
    bool supportsGentleScheduledUpdateReminders() const override {
        ++askedGentle;
        return true;
    }
    void standardUserDriverWillHandleShowingUpdate(bool handle) override {
        heard.push_back(handle ? "willShowUpdate(true)" : "willShowUpdate(false)");
    }
    void standardUserDriverWillShowModalAlert() override { heard.push_back("willShowModalAlert"); }

    mutable int askedGentle = 0;
    std::vector<std::string> heard;
};

// The app's bundle says 1.0 (Recursos/Info.plist); the app runs in English.
class SimulatedUpdateFrameworkTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the framework reads it; each call replaces the earlier feed.
    void writeFeed(const std::string& text) { std::ofstream(feed) << text; }
    // Passing false makes a controller that exists but is not started. The UpdaterDelegate has no
    // other owner here, while windows stays alive through the fixture.
    std::shared_ptr<UpdaterController> start(bool starting = true) {
        return framework.makeStandardUpdaterController(starting, std::make_shared<UpdaterDelegate>(),
                                                       windows);
    }

    // The order of these members matters: feed is derived from folder, alerts takes clock, bundle
    // takes log, and framework takes bundle, alerts and feed. Each is built before its user and
    // destroyed after it.
    TemporaryFolder folder;
    std::filesystem::path feed = folder.path() / "feed.plist";
    VirtualClock clock;
    SimulatedAlerts alerts{clock};
    RecordingLogSink log;
    SimulatedBundle bundle{"/Applications/Quandri.app", log, {"en"}};
    SimulatedUpdateFramework framework{bundle, alerts, feed};
    std::shared_ptr<Windows> windows = std::make_shared<Windows>();
};

TEST_F(SimulatedUpdateFrameworkTest, aNewerVersionOpensTheFrameworksOwnWindowAndBlocksChecksUntilClosed) {
    writeFeed(SimulatedUpdateFramework::feedFor("1.1", "Faster collapsing."));
    auto controller = start();
    EXPECT_EQ(windows->askedGentle, 1);
    ASSERT_TRUE(controller->canCheckForUpdates());

    controller->checkForUpdates();
    EXPECT_THAT(windows->heard, ElementsAre("willShowUpdate(true)"));
    ASSERT_EQ(framework.updateWindows().size(), 1u);
    EXPECT_EQ(framework.updateWindows()[0].version, "1.1");
    EXPECT_EQ(framework.updateWindows()[0].notes, "Faster collapsing.");
    EXPECT_EQ(framework.updateWindows()[0].heading(), "A new version of Quandri is available!");
    EXPECT_EQ(framework.updateWindows()[0].versionsLine(),
              "Quandri 1.1 is now available—you have 1.0. Would you like to download it now?");
    EXPECT_EQ(framework.openUpdateWindow(), &framework.updateWindows()[0]);
    EXPECT_THAT(alerts.shown(), IsEmpty());

    EXPECT_FALSE(controller->canCheckForUpdates());
    // Asking in spite of canCheckForUpdates is harmless: while one window is open, no second one
    // is added.
    controller->checkForUpdates();
    EXPECT_EQ(framework.updateWindows().size(), 1u);

    framework.closeUpdateWindow();
    EXPECT_EQ(framework.openUpdateWindow(), nullptr);
    EXPECT_TRUE(controller->canCheckForUpdates());
}

TEST_F(SimulatedUpdateFrameworkTest, noNewerVersionOrNoReadableFeedIsAModalAlert) {
    struct Case {
        std::string feed;
        const char* title;
    };
    // 1.0 equals the installed version and 0.9.9 is older, so both count as up to date; the third
    // text cannot be parsed and has to give the error alert instead.
    const auto Cases = std::array{
        Case{SimulatedUpdateFramework::feedFor("1.0", ""), SimulatedUpdateFramework::upToDateTitleKey},
        Case{SimulatedUpdateFramework::feedFor("0.9.9", ""), SimulatedUpdateFramework::upToDateTitleKey},
        Case{"not a property list", SimulatedUpdateFramework::errorTitleKey},
    };
    for (const auto& c : Cases) {
        writeFeed(c.feed);
        // Cleared for each case, whereas the alerts pile up over the loop; hence back() inside it,
        // and shown()[0] after it for the first case.
        windows->heard.clear();
        start()->checkForUpdates();
        EXPECT_THAT(windows->heard, ElementsAre("willShowModalAlert")) << c.feed;
        ASSERT_FALSE(alerts.shown().empty());
        EXPECT_EQ(alerts.shown().back().messageText, c.title) << c.feed;
    }
    EXPECT_THAT(framework.updateWindows(), IsEmpty());
    EXPECT_EQ(alerts.shown()[0].informativeText, "Quandri 1.0 is currently the newest version available.");
}

TEST_F(SimulatedUpdateFrameworkTest, theSimulatedFeedOffersNothingNewerUntilItOffersTheNextVersion) {
    // With no feed path the framework uses its simulated feed, which has nothing newer until
    // offerUpdate is called.
    framework.setFeed(std::nullopt);
    auto controller = start();
    controller->checkForUpdates();
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].messageText, SimulatedUpdateFramework::upToDateTitleKey);

    // No version is given, so the framework picks the one after the installed 1.0, and it chooses
    // between the two notes by language. The running controller sees the offer at its next check.
    framework.offerUpdate(
        SimulatedUpdateFramework::Offer{std::nullopt, {{"pt-BR", "Mais rápido."}, {"en", "Faster."}}});
    controller->checkForUpdates();
    ASSERT_EQ(framework.updateWindows().size(), 1u);
    EXPECT_EQ(framework.updateWindows()[0].version, "1.1") << "the one after the app's";
    EXPECT_EQ(framework.updateWindows()[0].notes, "Faster.") << "in the app's language";
}

// Every text the framework shows, in the app's language: its table for Portuguese, its own English.
TEST(SimulatedUpdateFrameworkLanguages, everyTextFollowsTheAppsLanguage) {
    struct Case {
        const char* language;
        // Title then text of the up-to-date alert, followed by title then text of the error alert,
        // in the order the two checks raise them.
        std::vector<std::string> alert;
        std::vector<std::string> window;
    };
    const std::array cases{
        Case{"pt-BR",
             {"Você está com a versão mais recente!", "O Quandri 1.0 é a versão mais recente disponível.",
              "Erro na atualização",
              "Não deu para buscar as informações de atualização. Tente de novo mais tarde."},
             {"update window: Há uma nova versão do Quandri!",
              "  O Quandri 1.1 já está disponível — você tem a 1.0. Quer baixar agora?",
              "  Notas da versão:", "    Mais rápido.",
              "  buttons: [Pular esta versão] | [Lembrar mais tarde] | [Instalar atualização] (default)"}},
        Case{"en",
             {"You\xE2\x80\x99re up to date!", "Quandri 1.0 is currently the newest version available.",
              "Update Error", "An error occurred in retrieving update information. Please try again later."},
             {"update window: A new version of Quandri is available!",
              "  Quandri 1.1 is now available\xE2\x80\x94you have 1.0. Would you like to download it now?",
              "  Release Notes:", "    Faster.",
              "  buttons: [Skip This Version] | [Remind Me Later] | [Install Update] (default)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TemporaryFolder folder;
        const auto unreadable = folder.path() / "feed.plist";
        std::ofstream(unreadable) << "not a property list";
        VirtualClock clock;
        SimulatedAlerts alerts{clock};
        RecordingLogSink log;
        SimulatedBundle bundle{"/Applications/Quandri.app", log, {c.language}};
        // Built with no feed path, it starts on the simulated feed, so the first check finds
        // nothing newer and gives the first alert.
        SimulatedUpdateFramework framework{bundle, alerts};
        auto controller =
            framework.makeStandardUpdaterController(true, std::make_shared<UpdaterDelegate>(), nullptr);
        controller->checkForUpdates();
        // Switches the running framework to a file it cannot parse, so the second check gives the
        // error alert.
        framework.setFeed(unreadable);
        controller->checkForUpdates();
        ASSERT_EQ(alerts.shown().size(), 2u);
        EXPECT_EQ(
            (std::vector<std::string>{alerts.shown()[0].messageText, alerts.shown()[0].informativeText,
                                      alerts.shown()[1].messageText, alerts.shown()[1].informativeText}),
            c.alert);

        framework.setFeed(std::nullopt);
        framework.offerUpdate(
            SimulatedUpdateFramework::Offer{"1.1", {{"pt-BR", "Mais rápido."}, {"en", "Faster."}}});
        controller->checkForUpdates();
        ASSERT_TRUE(framework.openUpdateWindow());
        EXPECT_EQ(describe(*framework.openUpdateWindow()), c.window);
        EXPECT_EQ(framework.openUpdateWindow()->windowTitle(),
                  std::string(c.language) == "en" ? "Software Update" : "Atualização de software");
    }
}

TEST_F(SimulatedUpdateFrameworkTest, anUpdaterNotStartedNeitherAsksNorChecks) {
    // 2.0 is newer than 1.0, so the missing window comes from the updater not being started and
    // not from the feed.
    writeFeed(SimulatedUpdateFramework::feedFor("2.0", ""));
    auto controller = start(false);
    EXPECT_EQ(windows->askedGentle, 0);
    EXPECT_FALSE(controller->canCheckForUpdates());
    controller->checkForUpdates();
    EXPECT_THAT(framework.updateWindows(), IsEmpty());
    EXPECT_THAT(framework.controllers(),
                ElementsAre(::testing::Field(&SimulatedUpdateFramework::ControllerRecord::started, false)));
}

TEST_F(SimulatedUpdateFrameworkTest, theDelegatesAreHeldWeakly) {
    writeFeed(SimulatedUpdateFramework::feedFor("1.1", ""));
    auto controller = start();
    // Expired as soon as the fixture lets go, which shows that neither the framework nor the
    // controller owns the delegate. The check below must then work with nobody to tell.
    std::weak_ptr<Windows> fraco = windows;
    windows.reset();
    EXPECT_TRUE(fraco.expired());
    controller->checkForUpdates();
    EXPECT_EQ(framework.updateWindows().size(), 1u);
}

TEST(SimulatedUpdateFrameworkVersions, versionsCompareNumberByNumber) {
    struct Case {
        const char* offered;
        const char* installed;
        bool newer;
    };
    // Numbers are compared from the left as integers: 1.10 beats 1.9 because 10 > 9, though as
    // text it would sort first. Missing numbers count as zero, so 1.0 is not newer than 1.0.0
    // while 1.0.1 beats 1.0. The first difference decides, so 2 beats 1.99.99.
    static constexpr auto Cases = std::array{
        Case{"1.10", "1.9", true}, Case{"1.0.1", "1.0", true}, Case{"1.0", "1.0.0", false},
        Case{"1.0", "1.0", false}, Case{"0.9", "1.0", false},  Case{"2", "1.99.99", true},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(SimulatedUpdateFramework::isNewer(c.offered, c.installed), c.newer)
            << c.offered << " vs " << c.installed;
}

}  // namespace
}  // namespace plataforma::simulada
