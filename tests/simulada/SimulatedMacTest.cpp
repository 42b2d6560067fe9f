/*
 * Runs a fake app inside a whole simulated Mac and checks the life of its process: launching,
 * quitting, signals, alerts, and what outlives a run. Time is virtual, so scheduled work waits
 * until a test drains the loop, advances the clock or opens an alert that runs a loop of its own.
 * App and tests write to one journal, and its order is the main evidence. Free functions such as
 * sharedApplication() reach the machine through the fixture's scope, and the machine stays while
 * processes come and go, so one test can launch several runs.
 */
#include <algorithm>
#include <array>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

// The scope is built from mac.platform(), so it has to be declared after mac; it is then also
// destroyed first.
class SimulatedMacTest : public ::testing::Test {
protected:
    // Starts a run and lets the launch finish, atLaunch included. The 0.2 seconds already count
    // towards timers that atLaunch sets, which matters when working out when they fire.
    void launch(std::function<void(FakeApp&)> atLaunch = {}) {
        mac.launch(fakeAppMain(journal, std::move(atLaunch)));
        mac.runUntilIdle();
        mac.advance(0.2);
    }
    // The first dereference gives the current run's shared pointer, the second the app itself, so
    // call this only while a run is alive.
    FakeApp& app() { return **fakeAppDelegate; }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
};

TEST_F(SimulatedMacTest, runReturnsAtOnceAndLaunchingFinishesOnTheNextTurnOfTheLoop) {
    mac.launch(fakeAppMain(journal));
    EXPECT_TRUE(journal.empty());
    // The app's main function has already run by now, since its activation policy is set; only the
    // delegate's notice waits for the loop.
    EXPECT_EQ(mac.application()->activationPolicy(), ActivationPolicy::accessory);
    mac.runUntilIdle();
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching"));
    EXPECT_EQ(processInfo().operatingSystemVersion().majorVersion, 14);
    EXPECT_EQ(mainBundle().bundleIdentifier(), mac.appBundleIdentifier());
}

// A quit from the app's own menu: the run ends with everything it had scheduled and shown, while
// the machine's own work goes on; the next run is a new process that finds the defaults.
TEST_F(SimulatedMacTest, aRunThatEndsTakesItsTasksTimersAndItemsWithItButTheDefaultsStay) {
    launch([](FakeApp& app) {
        app.journal.push_back("counter " + std::to_string(*fakeAppCounter));
        ++*fakeAppCounter;
        app.journal.push_back("seen " + std::to_string(standardUserDefaults().integerForKey("runs")));
        standardUserDefaults().setInteger("runs", standardUserDefaults().integerForKey("runs") + 1);
        // Due 5 seconds after launch, but the run is quit before 2 seconds have passed, so this
        // text must not reach the journal.
        mainRunLoop().after(5, [&j = app.journal] { j.push_back("late task"); });
        app.timer =
            mainRunLoop().scheduledTimer(1, true, [&j = app.journal](Timer&) { j.push_back("tick"); });
        app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
        app.items.back()->setAutosaveName("Fake.item");
        app.items.back()->button()->setImage(describedImage("Fake"));
        auto menu = std::make_shared<Menu>();
        menu->addItem(MenuItem::make("Sair", [](MenuItem&) { sharedApplication().terminate(); }));
        app.items.back()->setMenu(menu);
    });
    // Set on the machine's clock and not on the process's loop, so it still fires after the run
    // has ended.
    mac.clock().after(3, [this] { journal.push_back("machine task"); });
    // Together with the 0.2 seconds of launch() this makes 1.2: the one-second timer has ticked
    // once, and neither the task due at 5 nor the machine's at 3.2 has run.
    mac.advance(1);
    const int primeiroPid = processInfo().processIdentifier();
    // A weak pointer, because a shared one would keep the delegate alive and hide whether the run
    // let go of it.
    std::weak_ptr<FakeApp> delegado = *fakeAppDelegate;

    // The choice has to be scripted before the click, since the click opens the menu and sees it
    // through to its end.
    mac.person().inNextMenu().choose("Sair");
    ASSERT_TRUE(mac.person().leftClick("Fake"));
    EXPECT_FALSE(mac.isRunning());
    EXPECT_TRUE(delegado.expired());
    EXPECT_FALSE(mac.findItem("Fake"));
    // Long enough to pass the late task and many more ticks, had they survived; the journal gains
    // only the machine's task.
    mac.advance(10);
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "counter 0", "seen 0", "tick", "willTerminate",
                                     "machine task"));
    EXPECT_EQ(mac.runs().at(0).end, RunEnd::terminated);

    journal.clear();
    *fakeAppCounter = 7;
    // The 7 put in the counter between the runs is not seen by the new process, which starts from
    // 0 again, while the saved default reads back as 1.
    launch([](FakeApp& app) {
        app.journal.push_back("counter " + std::to_string(*fakeAppCounter));
        app.journal.push_back("seen " + std::to_string(standardUserDefaults().integerForKey("runs")));
    });
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "counter 0", "seen 1"));
    EXPECT_EQ(mac.runNumber(), 2);
    EXPECT_NE(processInfo().processIdentifier(), primeiroPid);
}

// A long session keeps the last runs' records, numbered on from the first run.
TEST_F(SimulatedMacTest, aLongSessionKeepsTheLastRunsAndNumbersThemAll) {
    // Six more than are kept, and one more launch after the loop, so the oldest records must have
    // been dropped.
    const int vezes = static_cast<int>(SimulatedMac::runsKept) + 6;
    for (int vez = 0; vez < vezes; ++vez) {
        launch();
        if (vez % 2)
            mac.quitApp();
        else
            mac.sendSignal(SIGKILL);
    }
    launch();
    ASSERT_EQ(mac.runs().size(), SimulatedMac::runsKept);
    EXPECT_EQ(mac.runNumber(), vezes + 1);
    // The last run is number runsKept + 7, so the oldest one kept is (runsKept + 7) - runsKept + 1
    // = 8, whatever the limit is.
    EXPECT_EQ(mac.runs().front().run, vezes + 2 - static_cast<int>(SimulatedMac::runsKept));
    const auto& ultimas = mac.runs();
    // The loop's last pass must have an odd index for this run to have ended by quitting and the
    // one before it by SIGKILL. That index is runsKept + 5, so these two checks need an even
    // runsKept.
    EXPECT_EQ(ultimas[ultimas.size() - 2].end, RunEnd::terminated);
    EXPECT_EQ(ultimas[ultimas.size() - 3].signal, SIGKILL);
    EXPECT_EQ(ultimas.back().end, RunEnd::running);
    EXPECT_EQ(ultimas.back().processIdentifier, processInfo().processIdentifier());
}

TEST_F(SimulatedMacTest, quittingFromOutsideTellsTheDelegateFirstAndReopeningAsksItWithoutWindows) {
    launch();
    mac.reopenApp();
    mac.quitApp();
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "reopen(false)", "willTerminate"));
    EXPECT_FALSE(mac.isRunning());
}

TEST_F(SimulatedMacTest, theLanguagesOfARunAreFixedAtItsLaunch) {
    mac.appDefaults().setObject("AppleLanguages", PropertyList::Array{"en"});
    launch();
    EXPECT_EQ(mainBundle().preferredLocalizations().front(), "en");
    // The change reaches only the next process: the running one goes on answering "en", and the
    // launch after the quit answers "pt-BR".
    mac.appDefaults().removeObjectForKey("AppleLanguages");
    EXPECT_EQ(mainBundle().preferredLocalizations().front(), "en");
    mac.quitApp();
    launch();
    EXPECT_EQ(mainBundle().preferredLocalizations().front(), "pt-BR");
}

// As on a Mac, a source watches a signal without changing what it does to the process: the app
// must ignore it too. Each case is one run; the source's handler quits, as the app's does.
TEST_F(SimulatedMacTest, aSignalEndsTheProcessUnlessItIsIgnoredAndThenOnlySourcesHearIt) {
    struct Case {
        bool ignored;
        bool source;
        SignalOutcome outcome;
        RunEnd end;
        bool willTerminate;
    };
    // Ignoring the signal is what keeps the process alive. With a source as well, the handler
    // quits in an orderly way; without one, nothing happens at all. A source alone does not save
    // the process, and the delegate is not told.
    static constexpr auto Cases = std::array{
        Case{true, true, SignalOutcome::handled, RunEnd::terminated, true},
        Case{true, false, SignalOutcome::ignored, RunEnd::running, false},
        Case{false, true, SignalOutcome::killed, RunEnd::crashed, false},
    };
    for (const auto& c : Cases) {
        journal.clear();
        launch([&c](FakeApp& app) {
            if (c.ignored) signals().ignore(SIGTERM);
            if (!c.source) return;
            app.source = signals().makeSignalSource(SIGTERM);
            app.source->setEventHandler([&j = app.journal] {
                j.push_back("SIGTERM");
                sharedApplication().terminate();
            });
            // A source starts out suspended, so without this call its handler would not run.
            app.source->resume();
        });
        EXPECT_EQ(mac.sendSignal(SIGTERM), c.outcome);
        // The handler is delivered by the loop, so how the run ended can only be read after
        // draining it.
        mac.runUntilIdle();
        EXPECT_EQ(mac.runs().back().end, c.end);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "willTerminate"), c.willTerminate ? 1 : 0);
        if (c.end == RunEnd::crashed) {
            EXPECT_EQ(mac.runs().back().signal, SIGTERM);
        }
        // The ignored case leaves its run going, and it has to end before the next launch. In the
        // other two cases the process is already gone and the call changes nothing.
        mac.quitApp();
    }
    EXPECT_EQ(mac.sendSignal(SIGTERM), SignalOutcome::notRunning);
}

TEST_F(SimulatedMacTest, aSuspendedSourceHandsOnTheSignalOnceResumed) {
    launch([](FakeApp& app) {
        signals().ignore(SIGTERM);
        app.source = signals().makeSignalSource(SIGTERM);
        app.source->setEventHandler([&j = app.journal] { j.push_back("SIGTERM"); });
    });
    // The source has not been resumed, so the signal is held rather than lost: the journal stays
    // as it was until resume() is called and the loop is drained.
    mac.sendSignal(SIGTERM);
    mac.runUntilIdle();
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching"));
    app().source->resume();
    mac.runUntilIdle();
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "SIGTERM"));
}

TEST_F(SimulatedMacTest, alertsRunAModalLoopTakeTheScriptedAnswersInOrderAndAnUnscriptedOneIsRecorded) {
    launch();
    // One answer for two alerts: the first takes it, after 30 seconds of virtual time, and the
    // second finds none left.
    mac.answerNextAlert(alertSecondButtonReturn, 30);
    // The modal loop drains the main queue but holds default-mode timers until it ends.
    mainRunLoop().after(10, [this] { journal.push_back("block meanwhile"); });
    // Due after 5 seconds, well inside the 30 the alert stays up, yet missing from the journal
    // when the alert closes.
    auto timer = mainRunLoop().scheduledTimer(5, false, [this](Timer&) { journal.push_back("timer"); });
    const Date antes = now();

    EXPECT_EQ((Alert{"Primeiro", "", {"OK", "Cancelar"}}.runModal()), alertSecondButtonReturn);
    EXPECT_EQ(now().timeIntervalSince(antes), 30);
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "block meanwhile"));
    // With no answer scripted, the alert still returns, taking its first button, so the app's code
    // goes on and the test can find the alert afterwards in unexpectedAlerts().
    EXPECT_EQ((Alert{"Segundo", "Sem resposta", {"Sim", "Não"}}.runModal()), alertFirstButtonReturn);
    mac.runUntilIdle();
    EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "block meanwhile", "timer"));

    ASSERT_EQ(mac.alertsShown().size(), 2u);
    EXPECT_TRUE(mac.alertsShown()[0].expected);
    ASSERT_EQ(mac.unexpectedAlerts().size(), 1u);
    EXPECT_EQ(mac.unexpectedAlerts()[0].messageText, "Segundo");
    EXPECT_EQ(mac.unexpectedAlerts()[0].informativeText, "Sem resposta");
}

}  // namespace
}  // namespace plataforma::simulada

namespace plataforma::simulada {
namespace {

// terminate() ends the process where it is called, as exit() does on a Mac: nothing after it runs,
// neither in the caller nor in the calls under way around it (a menu's tracking, a modal alert).
TEST_F(SimulatedMacTest, terminateNeverReturnsToTheAppsCode) {
    // Each case quits in its own way and also writes to the journal after the call that ends the
    // process. Those extra lines would break the exact match below if control ever came back.
    struct Caso {
        const char* nome;
        std::function<void(SimulatedMac&, std::vector<std::string>&)> quit;
    };
    const Caso casos[] = {
        {"from a task",
         [](SimulatedMac& m, std::vector<std::string>& j) {
             mainRunLoop().async([&j] {
                 sharedApplication().terminate();
                 j.push_back("after terminate");
             });
             m.runUntilIdle();
         }},
        {"from a menu's action",
         [](SimulatedMac& m, std::vector<std::string>& j) {
             auto menu = std::make_shared<Menu>();
             menu->addItem(MenuItem::make("Quit", [&j](MenuItem&) {
                 sharedApplication().terminate();
                 j.push_back("after terminate");
             }));
             // Scripted first because track() follows the menu to its end before returning. The
             // test calls track() itself, so control must still get back to the test although the
             // action never resumes.
             m.person().inNextMenu().choose("Quit");
             m.menuTracking().track(menu, 0, m.runNumber());
         }},
        {"from a block run while an alert is up",
         [](SimulatedMac& m, std::vector<std::string>& j) {
             m.answerNextAlert(alertFirstButtonReturn, 10);
             // Two calls are under way when the process ends: this task, waiting in runModal(),
             // and the inner block, which falls due at 1 second while the alert stays up for 10.
             // Neither may resume.
             mainRunLoop().async([&j] {
                 mainRunLoop().after(1, [&j] {
                     sharedApplication().terminate();
                     j.push_back("after terminate");
                 });
                 Alert{"Reading", "", {"OK"}}.runModal();
                 j.push_back("after the alert");
             });
             m.runUntilIdle();
         }},
    };
    for (const auto& caso : casos) {
        // The same machine serves the three cases, each as a new run, so the journal is emptied to
        // leave only this run's lines.
        journal.clear();
        launch();
        caso.quit(mac, journal);
        EXPECT_THAT(journal, ElementsAre("didFinishLaunching", "willTerminate")) << caso.nome;
        EXPECT_FALSE(mac.isRunning()) << caso.nome;
        EXPECT_EQ(mac.runs().back().end, RunEnd::terminated) << caso.nome;
    }
    EXPECT_TRUE(mac.unexpectedMenus().empty());
}

// Once a run has ended the seam hands out the machine's areas and its loop, never what the ended
// process had: a process's area asked for then stops the test.
TEST_F(SimulatedMacTest, betweenRunsTheSeamAnswersWithTheMachineAndRefusesTheEndedProcesssAreas) {
    launch();
    mac.quitApp();
    mac.runUntilIdle();
    ASSERT_FALSE(mac.isRunning());
    // Comparing addresses shows that it is the machine's clock itself, not a leftover loop that
    // merely behaves like it.
    EXPECT_EQ(&mainRunLoop(), static_cast<RunLoop*>(&mac.clock()));
    bool ran = false;
    mainRunLoop().after(1, [&ran] { ran = true; });
    mac.advance(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(&plataforma::accessibility(), static_cast<Accessibility*>(&mac.accessibility()));
    // The statement runs in a child process, so the death leaves this test's machine intact for
    // the checks and the launch that follow.
    EXPECT_DEATH(standardUserDefaults(),
                 "the standard user defaults belongs to a process, and the app is not running");
    EXPECT_DEATH(sharedApplication(), "the shared application belongs to a process");

    launch();
    // A new launch makes the process's areas available again, and they belong to the new run's
    // application.
    EXPECT_EQ(&sharedApplication(), static_cast<Application*>(mac.application()));
}

// Work handed to a background queue runs off the main thread, where AppKit may not be touched.
TEST_F(SimulatedMacTest, backgroundWorkThatTouchesTheStatusBarStopsTheTestAsTheMainThreadCheckerDoes) {
    launch();
    // The queued work runs only when the clock advances, so the advance has to be inside the
    // statement that is expected to die. The message is matched as a pattern, hence the escaped
    // brackets.
    EXPECT_DEATH(
        {
            backgroundQueue().async([] { systemStatusBar().statusItem(squareStatusItemLength); }, {});
            mac.advance(1);
        },
        "Main Thread Checker: UI API called on a background thread: -\\[NSStatusBar "
        "statusItemWithLength:\\]");
}

}  // namespace
}  // namespace plataforma::simulada
