/*
 * Schedules tasks and timers on a virtual clock, moves its time by hand and compares the order and
 * moment of each run. Running a due task sets the clock to the task's date, or leaves it alone if
 * that date has passed, so a logged "name@elapsed" shows both order and lateness. Time moves in
 * two ways: advancing runs what falls due on the way, while passing time without running leaves it
 * overdue for later. Both may also be called from inside a running task, which is where most of
 * the subtle cases lie.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/VirtualClock.h"

using plataforma::Date;
using plataforma::Task;
using plataforma::Timer;
using plataforma::simulada::VirtualClock;
using Lista = std::vector<std::string>;

namespace {

// Times in these tests are multiples of 1/4 s, which doubles hold exactly at the clock's magnitude.
class VirtualClockTest : public ::testing::Test {
protected:
    double decorrido() const { return relogio.now().timeIntervalSince(VirtualClock::defaultStart); }
    Date aos(double segundos) const { return VirtualClock::defaultStart.addingTimeInterval(segundos); }

    // Records "name@elapsed" when it runs.
    Task marca(std::string nome) {
        // The name is copied into the task, but the time is read when the task runs, so the text
        // shows when it ran and not when it was scheduled.
        return [this, nome] { ocorridos.push_back(nome + "@" + comoTexto(decorrido())); };
    }
    static std::string comoTexto(double v) {
        char buf[32];
        // %g drops trailing zeros, so one second reads "1" and a quarter more reads "1.25", as the
        // expected lists spell them.
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }

    VirtualClock relogio;
    Lista ocorridos;
};

TEST_F(VirtualClockTest, RunsByDueDateThenInTheOrderAdded) {
    relogio.after(2, marca("c"));
    relogio.after(1, marca("a1"));
    relogio.async(marca("agora"));
    relogio.after(1, marca("a2"));
    relogio.after(-5, marca("negativo"));  // a negative delay means now
    relogio.after(1, marca("a3"));

    relogio.advance(3);

    EXPECT_EQ(ocorridos, (Lista{"agora@0", "negativo@0", "a1@1", "a2@1", "a3@1", "c@2"}));
    EXPECT_EQ(relogio.now(), aos(3));
    EXPECT_EQ(relogio.pendingCount(), 0u);
}

TEST_F(VirtualClockTest, TasksAddedWhileRunningRunInTheSameAdvanceWhenDueWithinIt) {
    // Work added by a running task joins the queue behind what is already due at the same date, so
    // the sibling runs before "async" and "zero". The half-second task falls due at 1.5, inside
    // the window, but after the one waiting at 1.25. The five-second task is due at 6 and stays
    // pending.
    relogio.after(1, [this] {
        ocorridos.push_back("pai@1");
        relogio.after(0.5, marca("depois"));
        relogio.async(marca("async"));
        relogio.after(0, marca("zero"));
        relogio.after(5, marca("fora"));
    });
    relogio.after(1, marca("irmao"));
    relogio.after(1.25, marca("antes"));

    relogio.advance(2);

    EXPECT_EQ(ocorridos, (Lista{"pai@1", "irmao@1", "async@1", "zero@1", "antes@1.25", "depois@1.5"}));
    EXPECT_EQ(relogio.now(), aos(2));
    EXPECT_EQ(relogio.pendingCount(), 1u);
    EXPECT_EQ(relogio.nextDueDate(), aos(6));
}

// After the first quarter second, the half-second delay falls due at 0.75. The second window still
// runs on to 0.25 + 1 = 1.25.
TEST_F(VirtualClockTest, AdvanceEndsAtTheEndOfItsWindowEvenWithNothingToRun) {
    relogio.advance(0.25);
    EXPECT_EQ(relogio.now(), aos(0.25));
    relogio.after(0.5, marca("x"));
    relogio.advance(1);
    EXPECT_EQ(ocorridos, (Lista{"x@0.75"}));
    EXPECT_EQ(relogio.now(), aos(1.25));
    EXPECT_EQ(relogio.nextDueDate(), std::nullopt);
}

TEST_F(VirtualClockTest, RunUntilIdleRunsOnlyWhatIsDueNow) {
    // The task added while running is also due now, so it runs in the same call, after "b", which
    // was queued earlier. The one due a quarter second later stays, because this call doesn't move
    // the clock.
    relogio.async([this] {
        ocorridos.push_back("a@0");
        relogio.async(marca("filho"));
    });
    relogio.after(0, marca("b"));
    relogio.after(0.25, marca("cedo"));

    relogio.runUntilIdle();

    EXPECT_EQ(ocorridos, (Lista{"a@0", "b@0", "filho@0"}));
    EXPECT_EQ(relogio.now(), aos(0));
    EXPECT_EQ(relogio.nextDueDate(), aos(0.25));
}

TEST_F(VirtualClockTest, BlockingCallRunsNothingAndWhatFellDueRunsAfterwardsInOrder) {
    relogio.after(1, marca("a"));
    relogio.after(2, marca("b"));
    relogio.after(5, marca("c"));

    // Stands for a call that blocks the loop: the clock moves to 3 and the tasks due at 1 and 2
    // stay queued with their original dates.
    relogio.passTimeWithoutRunning(3);
    EXPECT_TRUE(ocorridos.empty());
    EXPECT_EQ(relogio.now(), aos(3));
    EXPECT_EQ(relogio.nextDueDate(), aos(1));  // overdue

    relogio.runUntilIdle();
    EXPECT_EQ(ocorridos, (Lista{"a@3", "b@3"}));  // run late, the date never goes back
    EXPECT_EQ(relogio.now(), aos(3));
}

TEST_F(VirtualClockTest, BlockingCallInsideATaskDelaysWhatFellDueDuringIt) {
    // The block lasts from 1 to 4, so the tasks due at 2 and 3 both run at 4, in due order. The
    // outer window keeps its original end at 10 and isn't extended by the three blocked seconds.
    relogio.after(1, [this] {
        ocorridos.push_back("bloqueia@1");
        relogio.passTimeWithoutRunning(3);
    });
    relogio.after(2, marca("a"));
    relogio.after(3, marca("b"));
    relogio.after(5, marca("c"));

    relogio.advance(10);

    EXPECT_EQ(ocorridos, (Lista{"bloqueia@1", "a@4", "b@4", "c@5"}));
    EXPECT_EQ(relogio.now(), aos(10));  // the blocked time was part of the window
}

TEST_F(VirtualClockTest, WaitRunsTheLoopInSlicesFromInsideATask) {
    bool sinal = false;
    relogio.after(1, [&] {
        ocorridos.push_back("espera@1");
        // The wait starts at 1 and gives up at 3. Its quarter-second slices end at 1.25, 1.5 and
        // 1.75, where the signal arrives, so it wakes well before the limit and the outer advance
        // then runs the task at 2.5.
        const Date limite = relogio.now().addingTimeInterval(2);
        while (!sinal && relogio.now() < limite) relogio.advance(0.25);
        ocorridos.push_back("acordou@" + comoTexto(decorrido()));
    });
    relogio.after(1, marca("mesmaHora"));
    relogio.after(1.25, marca("x"));
    relogio.after(1.75, [&] {
        ocorridos.push_back("sinal@1.75");
        sinal = true;
    });
    relogio.after(1.75, marca("depoisDoSinal"));
    relogio.after(2.5, marca("tarde"));

    relogio.advance(3);

    // The slice that saw the signal runs the rest of its own window before the wait looks again.
    EXPECT_EQ(ocorridos, (Lista{"espera@1", "mesmaHora@1", "x@1.25", "sinal@1.75", "depoisDoSinal@1.75",
                                "acordou@1.75", "tarde@2.5"}));
    EXPECT_EQ(relogio.now(), aos(3));
}

TEST_F(VirtualClockTest, WaitLongerThanTheWindowLeavesTheClockWhereTheWaitEnded) {
    // The inner advance goes from 1 to 6, past the outer window's end at 2. The outer one must not
    // pull the clock back when it resumes, nor run the task due at 6.5.
    relogio.after(1, [this] { relogio.advance(5); });
    relogio.after(3, marca("dentroDaEspera"));
    relogio.after(6.5, marca("depois"));

    relogio.advance(2);

    EXPECT_EQ(ocorridos, (Lista{"dentroDaEspera@3"}));
    EXPECT_EQ(relogio.now(), aos(6));
    relogio.advance(1);
    EXPECT_EQ(ocorridos, (Lista{"dentroDaEspera@3", "depois@6.5"}));
}

TEST_F(VirtualClockTest, OneShotTimerFiresOnceThenIsInvalid) {
    auto timer = relogio.scheduledTimer(1, false, [this](Timer&) { ocorridos.push_back("t"); });
    // Short of the interval, so the timer must neither have fired nor lost its validity.
    relogio.advance(0.75);
    EXPECT_TRUE(ocorridos.empty());
    EXPECT_TRUE(timer->isValid());

    relogio.advance(10);
    EXPECT_EQ(ocorridos, (Lista{"t"}));
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(relogio.pendingCount(), 0u);
}

TEST_F(VirtualClockTest, RepeatingTimerFiresEveryIntervalUntilInvalidated) {
    auto timer = relogio.scheduledTimer(1, true, [this](Timer&) { marca("t")(); });
    relogio.advance(3.5);
    EXPECT_EQ(ocorridos, (Lista{"t@1", "t@2", "t@3"}));

    // Invalidating removes the pending firing at once, without waiting for the clock to reach 4.
    timer->invalidate();
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(relogio.pendingCount(), 0u);
    relogio.advance(5);
    EXPECT_EQ(ocorridos.size(), 3u);
}

TEST_F(VirtualClockTest, TimerInvalidatedFromItsOwnBlockStopsAndIsReleased) {
    int disparos = 0;
    // Only the timer's block will hold this pointer once the local one is reset, so its weak copy
    // expires exactly when the block is destroyed.
    auto captura = std::make_shared<int>(0);
    std::weak_ptr<int> capturaFraca = captura;
    std::weak_ptr<Timer> fraco = relogio.scheduledTimer(1, true, [&disparos, captura](Timer& t) {
        if (++disparos == 3) t.invalidate();
    });
    captura.reset();

    // Leaves room for ten firings, so stopping at three can only come from the block's own
    // invalidation.
    relogio.advance(10);

    EXPECT_EQ(disparos, 3);
    EXPECT_TRUE(fraco.expired());  // the loop let go of the timer and of what its block held
    EXPECT_TRUE(capturaFraca.expired());
    EXPECT_EQ(relogio.pendingCount(), 0u);
}

TEST_F(VirtualClockTest, DroppedPointerDoesNotStopAValidTimer) {
    // The returned pointer is thrown away and the clock keeps the timer alive. It fires at 0.5, 1,
    // 1.5 and 2, so a firing that falls on the window's end is included.
    int disparos = 0;
    (void)relogio.scheduledTimer(0.5, true, [&disparos](Timer&) { ++disparos; });
    relogio.advance(2);
    EXPECT_EQ(disparos, 4);
}

TEST_F(VirtualClockTest, RepeatingTimerMissedDuringABlockingCallFiresOnceThenKeepsItsSchedule) {
    auto timer = relogio.scheduledTimer(1, true, [this](Timer&) { marca("t")(); });
    // The firings due at 1, 2 and 3 are missed and merge into one at 3.5. The next comes at 4, on
    // the original one-second grid, and not at 4.5, a full interval after the late one.
    relogio.passTimeWithoutRunning(3.5);
    relogio.advance(1);
    EXPECT_EQ(ocorridos, (Lista{"t@3.5", "t@4"}));
}

TEST_F(VirtualClockTest, ClearDropsEverythingAndInvalidatesTimers) {
    relogio.async(marca("a"));
    auto timer = relogio.scheduledTimer(1, true, [this](Timer&) { marca("t")(); });

    relogio.clear();

    EXPECT_EQ(relogio.pendingCount(), 0u);
    EXPECT_FALSE(timer->isValid());
    relogio.advance(5);
    EXPECT_TRUE(ocorridos.empty());
}

TEST_F(VirtualClockTest, ClearFromInsideATimerEndsThatTimerToo) {
    // The timer repeats, so without the clear it would be queued again after its block returns.
    // Clearing from inside the block must prevent that too.
    auto timer = relogio.scheduledTimer(1, true, [this](Timer&) { relogio.clear(); });
    relogio.advance(1);
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(relogio.pendingCount(), 0u);
}

TEST(VirtualClock, StartsAtTheGivenDateAndTimersOutlivingItAreInvalid) {
    // Declared outside the inner scope so that it outlives the clock, whose destruction has to
    // invalidate it.
    std::shared_ptr<Timer> timer;
    {
        VirtualClock relogio(Date{1000});
        EXPECT_EQ(relogio.now(), Date{1000});
        timer = relogio.scheduledTimer(1, true, [](Timer&) {});
    }
    EXPECT_FALSE(timer->isValid());
    timer->invalidate();  // harmless once the clock is gone
}

}  // namespace
