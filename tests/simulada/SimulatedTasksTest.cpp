/*
 * Checks how launched tasks are recorded, and how a shell script that waits for a process to end
 * and then opens the app again is recognised as a relaunch. A launch that matches is passed to the
 * relaunch callback with its pid and bundle path; other commands are recorded without being
 * treated as one. A launch answers an error text when it fails and nothing when it succeeds. The
 * last test runs a whole machine, to show that waiting for a task turns the app's loop inside the
 * call.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Machine/SimulatedTasks.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using Request = SimulatedTasks::RelaunchRequest;

// Contains spaces and double quotes, to show that the path travels as a separate argument, the
// script's $0, and needs no quoting.
constexpr auto QuotedPath = R"(/Users/ana/My "odd" Apps/Quandri 2.app)";

TEST(SimulatedTasks, onlyTheExactRelaunchScriptsAreRelaunches) {
    struct Case {
        const char* script;
        std::optional<int> pid;
    };
    // The first two are the accepted forms, with and without full paths to the tools. The rest
    // each break one thing: a pid of zero, one with a letter, one too large for an int, an
    // unquoted $0, a command added after or before, and a fixed path in place of $0.
    const auto Cases = std::array{
        Case{R"(while kill -0 4242 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")", 4242},
        Case{R"(while /bin/kill -0 77 2>/dev/null; do /bin/sleep 0.1; done; /usr/bin/open "$0")", 77},
        Case{R"(while kill -0 0 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")", std::nullopt},
        Case{R"(while kill -0 12a 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")", std::nullopt},
        Case{R"(while kill -0 99999999999 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")",
             std::nullopt},
        Case{R"(while kill -0 4242 2>/dev/null; do sleep 0.2; done; /usr/bin/open $0)", std::nullopt},
        Case{R"(while kill -0 4242 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0"; rm -rf ~)",
             std::nullopt},
        Case{R"(rm -rf ~; while kill -0 4242 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")",
             std::nullopt},
        Case{R"(while kill -0 4242 2>/dev/null; do sleep 0.2; done; /usr/bin/open "/Applications/X.app")",
             std::nullopt},
    };
    for (const auto& c : Cases) {
        auto pedido = SimulatedTasks::relaunchRequest("/bin/sh", {"-c", c.script, QuotedPath});
        EXPECT_EQ(pedido, c.pid ? std::optional(Request{*c.pid, QuotedPath}) : std::nullopt) << c.script;
    }
    // This script is valid, so each refusal below comes from what surrounds it: another shell, no
    // path, an empty path, or one argument too many.
    constexpr auto Good = R"(while kill -0 1 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")";
    EXPECT_FALSE(SimulatedTasks::relaunchRequest("/bin/bash", {"-c", Good, QuotedPath}));
    EXPECT_FALSE(SimulatedTasks::relaunchRequest("/bin/sh", {"-c", Good}));
    EXPECT_FALSE(SimulatedTasks::relaunchRequest("/bin/sh", {"-c", Good, ""}));
    EXPECT_FALSE(SimulatedTasks::relaunchRequest("/bin/sh", {"-c", Good, QuotedPath, "extra"}));
}

TEST(SimulatedTasks, aRelaunchReachesTheMachineWithTheBundlePathAsItWasGiven) {
    SimulatedTasks tasks;
    std::vector<Request> pedidos;
    tasks.setRelaunch([&](int pid, std::string path) { pedidos.push_back({pid, std::move(path)}); });

    const std::vector<std::string> relaunch = {
        "-c", R"(while kill -0 501 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")", QuotedPath};
    EXPECT_EQ(tasks.launch("/bin/sh", relaunch), std::nullopt);
    // A script that is not a relaunch still counts as started; it just doesn't reach the callback.
    EXPECT_EQ(tasks.launch("/bin/sh", {"-c", "echo hello"}), std::nullopt);
    EXPECT_EQ(tasks.launch("/usr/bin/xattr", {"-dr", "com.apple.quarantine", "/Applications/Q.app"}),
              std::nullopt);

    // Three tasks were launched and one was a relaunch; the path arrives with its quotes and
    // spaces unchanged.
    EXPECT_THAT(pedidos, ElementsAre(Request{501, QuotedPath}));
    ASSERT_EQ(tasks.launches().size(), 3u);
    EXPECT_EQ(tasks.launches()[0].arguments, relaunch);
    EXPECT_TRUE(tasks.launches()[2].started);
}

TEST(SimulatedTasks, failedLaunchesAreRecordedAndRelaunchNothing) {
    SimulatedTasks tasks;
    int relancamentos = 0;
    tasks.setRelaunch([&](int, std::string) { ++relancamentos; });

    auto erro = tasks.launch("/usr/local/bin/nothing", {});
    ASSERT_TRUE(erro);
    EXPECT_THAT(*erro, ::testing::HasSubstr("nothing"));

    // The script launched next is a proper relaunch, so the count staying at zero shows that a
    // failed launch does not reach the callback.
    tasks.setFailure("Launch refused");
    EXPECT_EQ(tasks.launch(
                  "/bin/sh",
                  {"-c", R"(while kill -0 9 2>/dev/null; do sleep 0.2; done; /usr/bin/open "$0")", "/A.app"}),
              "Launch refused");
    EXPECT_EQ(relancamentos, 0);
    ASSERT_EQ(tasks.launches().size(), 2u);
    EXPECT_FALSE(tasks.launches()[0].started);
    EXPECT_FALSE(tasks.launches()[1].started);
}

TEST(SimulatedTasks, aWaitForATaskTurnsTheAppsLoopInTheDefaultModeInsideTheCall) {
    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
    mac.launch([] { sharedApplication().run(); });
    mac.runUntilIdle();

    std::vector<std::string> ordem;
    // Waits in the queue until the loop turns, which first happens inside the waiting launch
    // below.
    mainRunLoop().async([&] { ordem.push_back("queued block"); });
    // Due in 60 seconds, far beyond the wait, so its absence from the list shows that the wait
    // does not run timers ahead of time.
    auto tarde = mainRunLoop().scheduledTimer(60, false, [&](Timer&) { ordem.push_back("later timer"); });
    ordem.push_back("launch");
    EXPECT_EQ(tasks().launchAndWaitUntilExit("/bin/sleep", {"0"}), std::nullopt);
    ordem.push_back("returned");
    // A task that never started is not waited for: nothing runs inside that call.
    mainRunLoop().async([&] { ordem.push_back("after the failed launch"); });
    // The error comes back without the loop turning, so the block queued just above is still
    // waiting when the order is checked.
    EXPECT_TRUE(tasks().launchAndWaitUntilExit("/usr/local/bin/nothing", {}));
    ordem.push_back("end");

    EXPECT_THAT(ordem, ElementsAre("launch", "queued block", "returned", "end"));
    ASSERT_EQ(mac.tasksRecord().launches().size(), 2u);
    // waitedFor tells the two apart: true for the task that ran, false for the one that could not
    // start.
    EXPECT_TRUE(mac.tasksRecord().launches()[0].waitedFor);
    EXPECT_FALSE(mac.tasksRecord().launches()[1].waitedFor);
}

}  // namespace
}  // namespace plataforma::simulada
