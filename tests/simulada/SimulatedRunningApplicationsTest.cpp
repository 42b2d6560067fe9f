/*
 * Checks the list of running applications and the handles it gives out: what they report, how a
 * quit becomes visible, and which ended processes stay on record. The fixture launches the app
 * under test and runs it until idle; tests then add copies or other apps and list them through the
 * shared workspace. The machine's process record and a handle's isTerminated() are separate views,
 * and the handle learns of an end on a turn of the app's loop. Two further tests cover a nested
 * run of the loop and a failed attempt to open an app.
 */
#include <gtest/gtest.h>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

class CopiasDoApp : public ::testing::Test {
protected:
    CopiasDoApp() : escopo(mac.platform()) {
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    // Lists by the app's own bundle identifier, so the result holds the app under test at index 0
    // and started copies after it. Tests rely on that order when they take element 1.
    std::vector<std::shared_ptr<RunningApplication>> listar() {
        return sharedWorkspace().runningApplicationsWithBundleIdentifier(mac.appBundleIdentifier());
    }

    SimulatedMac mac;
    PlatformScope escopo;
};

TEST_F(CopiasDoApp, theListHoldsTheAppItselfAndTheOtherCopiesWithTheirPidsAndLaunchDates) {
    const int copia = mac.startOtherCopy({.quitsAfter = 1, .startedSecondsAgo = 300});
    auto lista = listar();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0]->processIdentifier(), processInfo().processIdentifier());
    EXPECT_EQ(lista[1]->processIdentifier(), copia);
    // An exact comparison works because the virtual time does not move between starting the copy
    // and reading now().
    EXPECT_EQ(lista[1]->launchDate(), now().addingTimeInterval(-300));
    EXPECT_EQ(lista[1]->bundleIdentifier(), mac.appBundleIdentifier());
    EXPECT_EQ(lista[1]->bundleURL(), mac.bundlePath());
    EXPECT_EQ(lista[1]->localizedName(), "Quandri");
    EXPECT_EQ(lista[1]->activationPolicy(), ActivationPolicy::accessory);
    // The app's own handle reads the policy it has now.
    EXPECT_EQ(lista[0]->activationPolicy(), ActivationPolicy::regular);
    sharedApplication().setActivationPolicy(ActivationPolicy::accessory);
    EXPECT_EQ(lista[0]->activationPolicy(), ActivationPolicy::accessory);
}

TEST_F(CopiasDoApp, anotherAppThatQuitsLeavesBothListsAndItsHandleSeesItOnALaterTurn) {
    const int outro = mac.addApp("com.example.Outro", "Outro");
    // The handle is taken before the quit, since a lookup afterwards finds nothing to return.
    auto app = sharedWorkspace().runningApplicationsWithBundleIdentifier("com.example.Outro").at(0);
    EXPECT_EQ(sharedWorkspace().runningApplications().back()->processIdentifier(), outro);
    mac.quitOtherApp(outro);
    EXPECT_TRUE(sharedWorkspace().runningApplicationsWithBundleIdentifier("com.example.Outro").empty());
    EXPECT_NE(sharedWorkspace().runningApplications().back()->processIdentifier(), outro);
    // The lists have already dropped the app, but its handle still reports it as running until the
    // loop turns.
    EXPECT_FALSE(app->isTerminated());
    mac.runUntilIdle();
    EXPECT_TRUE(app->isTerminated());
    EXPECT_EQ(mac.processes().find(outro)->ending, SimulatedRunningApplications::Ending::quit);
}

TEST_F(CopiasDoApp, aQuitIsSeenOnlyOnATurnOfTheAppsLoopAfterIt) {
    const int copia = mac.startOtherCopy({.quitsAfter = 1});
    auto outra = listar()[1];
    ASSERT_TRUE(outra->terminate());
    // Time passing without the loop running shows nothing.
    mac.clock().passTimeWithoutRunning(2);
    // The copy quits 1 second after being asked and 2 seconds have gone by, yet the handle needs a
    // turn of the loop to notice.
    EXPECT_FALSE(outra->isTerminated());
    mac.runUntilIdle();
    EXPECT_TRUE(mac.processes().find(copia)->ended);
    EXPECT_TRUE(outra->isTerminated());
    EXPECT_EQ(listar().size(), 1u);
}

// The handles of every listing share the process's one record: each sees the end, and listing again
// and again keeps nothing more for a process.
TEST_F(CopiasDoApp, everyListingsHandleSeesTheEnd) {
    const int copia = mac.startOtherCopy({.quitsAfter = 1});
    auto primeira = listar()[1];
    // The results are dropped at once; the handles taken before and after these listings must both
    // see the end.
    for (int vez = 0; vez < 1000; ++vez) listar();
    auto ultima = listar()[1];
    ASSERT_TRUE(ultima->terminate());
    mac.advance(2);
    ASSERT_TRUE(mac.processes().find(copia)->ended);
    EXPECT_TRUE(primeira->isTerminated());
    EXPECT_TRUE(ultima->isTerminated());
}

TEST_F(CopiasDoApp, aCopyThatRefusesGoesOnlyWhenForcedAndOtherAppsNeverGo) {
    // With no quitsAfter value the copy ignores terminate(), so even 60 seconds later it is still
    // running.
    const int copia = mac.startOtherCopy({.quitsAfter = std::nullopt});
    auto outra = listar()[1];
    outra->terminate();
    mac.advance(60);
    EXPECT_FALSE(outra->isTerminated());
    ASSERT_TRUE(outra->forceTerminate());
    mac.runUntilIdle();
    EXPECT_TRUE(outra->isTerminated());
    EXPECT_EQ(mac.processes().find(copia)->ending, SimulatedRunningApplications::Ending::forced);
    // Forcing a process that has already ended answers false.
    EXPECT_FALSE(outra->forceTerminate());

    mac.addApp("com.example.Outro", "Outro");
    auto app = sharedWorkspace().runningApplicationsWithBundleIdentifier("com.example.Outro")[0];
    // A true answer does not mean the app quits: for an app that is not a copy, terminate()
    // answers true, forceTerminate() answers false, and it still runs a minute later.
    EXPECT_TRUE(app->terminate());
    EXPECT_FALSE(app->forceTerminate());
    mac.advance(60);
    EXPECT_FALSE(app->isTerminated());
}

TEST_F(CopiasDoApp, theLoopRunForASliceRunsWhatFallsDueInTheDefaultModeFromInsideTheCaller) {
    std::vector<std::string> ordem;
    // Wrapped in a block so that runFor is called from inside a turn of the loop that is already
    // running.
    mainRunLoop().async([&] {
        mainRunLoop().scheduledTimer(0.05, false, [&](Timer&) { ordem.push_back("timer"); });
        // The timer is due at 0.05 seconds, within this slice of 0.1, so it fires before runFor
        // returns and "timer" precedes "depois".
        mainRunLoop().runFor(0.1);
        ordem.push_back("depois");
    });
    mac.runUntilIdle();
    EXPECT_EQ(ordem, (std::vector<std::string>{"timer", "depois"}));
}

TEST_F(CopiasDoApp, openingAnythingButAnAppAnswersAnErrorOffTheMainThread) {
    // The outer optional tells whether the handler was called at all, the inner one whether it was
    // given an error.
    std::optional<std::optional<std::string>> resposta;
    // Starts as true so that the false expected below can come only from the handler.
    bool noPrincipal = true;
    mainRunLoop().async([&] {
        sharedWorkspace().openApplication("/Applications/Nada.app", {.createsNewApplicationInstance = true},
                                          [&](std::optional<std::string> erro) {
                                              resposta = erro;
                                              noPrincipal = isMainThread();
                                          });
    });
    mac.runUntilIdle();
    ASSERT_TRUE(resposta);
    EXPECT_EQ(*resposta, "The application \xE2\x80\x9CNada.app\xE2\x80\x9D can\xE2\x80\x99t be opened.");
    EXPECT_FALSE(noPrincipal);
    // The one run is the fixture's launch; the failed opening added none.
    EXPECT_EQ(mac.runs().size(), 1u);
}

// A long session starts thousands of processes: the running ones are all there, and of the ended
// ones only the last.
TEST_F(CopiasDoApp, aLongSessionKeepsTheRunningProcessesAndOnlyTheLastEndedOnes) {
    const auto antes = mac.processes().all().size();
    std::vector<int> terminados;
    // Ends 36 more processes than are kept, so the earliest ones must have been forgotten while
    // the last is still found.
    for (std::size_t i = 0; i < SimulatedRunningApplications::endedKept + 36; ++i) {
        const int pid = mac.addApp("com.example.app" + std::to_string(i), "App");
        mac.quitOtherApp(pid);
        terminados.push_back(pid);
    }
    const int vivo = mac.addApp("com.example.viva", "Viva");
    // What was there before, plus the ended processes that are kept, plus the one still running.
    EXPECT_EQ(mac.processes().all().size(), antes + SimulatedRunningApplications::endedKept + 1);
    EXPECT_EQ(mac.processes().find(terminados.front()), nullptr);
    ASSERT_NE(mac.processes().find(terminados.back()), nullptr);
    EXPECT_TRUE(mac.processes().find(terminados.back())->ended);
    EXPECT_NE(mac.processes().findRunning(vivo), nullptr);
    EXPECT_NE(mac.processes().findRunning(processInfo().processIdentifier()), nullptr);
}

}  // namespace
}  // namespace plataforma::simulada
