/*
 * Drives a ProcessRunLoop on a VirtualClock and compares the order in which labelled blocks and
 * timers ran. The loop queues its work on the clock it is given, so nothing happens until
 * relogio.advance moves virtual time. Work queued directly on the clock stands for the machine,
 * and must carry on whatever the process does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/ProcessRunLoop.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

TEST(ProcessRunLoop, anEndedRunLetsGoOfWhatItQueuedWhileTheMachineGoesOn) {
    VirtualClock relogio;
    std::vector<std::string> ouvido;
    int chamadas = 0;
    // The wrapper receives every callback of the process and must call f itself. Only "soon" and
    // "tick" pass through it, which gives the count of 2; "machine" goes straight to the clock.
    ProcessRunLoop processo(relogio, [&chamadas](const std::function<void()>& f) {
        ++chamadas;
        f();
    });
    auto capturado = std::make_shared<int>(0);
    std::weak_ptr<int> fraco = capturado;
    // This block and the timer each hold a copy of capturado, so once the local pointer is reset,
    // fraco expires only if end() destroys both closures.
    processo.after(5, [&ouvido, capturado] { ouvido.push_back("late"); });
    processo.async([&ouvido] { ouvido.push_back("soon"); });
    auto timer = processo.scheduledTimer(1, true, [&ouvido, capturado](Timer&) { ouvido.push_back("tick"); });
    relogio.after(3, [&ouvido] { ouvido.push_back("machine"); });
    capturado.reset();

    relogio.advance(1);
    processo.end();
    EXPECT_TRUE(fraco.expired());
    EXPECT_FALSE(timer->isValid());
    processo.async([&ouvido] { ouvido.push_back("after the end"); });
    relogio.advance(10);

    EXPECT_THAT(ouvido, ElementsAre("soon", "tick", "machine"));
    EXPECT_EQ(chamadas, 2);
}

}  // namespace
}  // namespace plataforma::simulada

namespace plataforma::simulada {
namespace {

// A menu tracked for 20 s from t = 1: what runs inside it, and what waits for the default mode.
TEST(ProcessRunLoop, inANestedModeOnlyTheBlocksAndCommonTimersRunAndADefaultTimerFiresOnceLate) {
    VirtualClock relogio;
    ProcessRunLoop processo(relogio, {});
    std::vector<std::string> ouvido;
    auto quando = [&] {
        return std::to_string(static_cast<int>(relogio.now().timeIntervalSince(VirtualClock::defaultStart)));
    };
    // Due at 5, 10, 15 and 20, all while tracking runs from 1 to 21. The missed firings collapse
    // into one at 21, and the next ones keep the original grid: 25 and 30.
    auto padrao = processo.scheduledTimer(5, true, [&](Timer&) { ouvido.push_back("default@" + quando()); });
    auto comum = processo.scheduledTimerInCommonModes(8, false, [&](Timer&) {
        ouvido.push_back("common@" + quando() + "/" +
                         (processo.currentMode() == RunLoopMode::eventTracking ? "tracking" : "default"));
    });
    processo.after(12, [&] { ouvido.push_back("block@" + quando()); });
    relogio.after(1, [&] {
        processo.runInMode(RunLoopMode::eventTracking, [&] { relogio.advance(20); });
        ouvido.push_back("menu closed@" + quando());
    });

    relogio.advance(30);

    EXPECT_THAT(ouvido, ElementsAre("common@8/tracking", "block@12", "menu closed@21", "default@21",
                                    "default@25", "default@30"));
    EXPECT_EQ(processo.currentMode(), RunLoopMode::defaultMode);
}

}  // namespace
}  // namespace plataforma::simulada
