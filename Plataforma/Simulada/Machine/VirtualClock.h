#pragma once

// Stands for the main thread's run loop and main dispatch queue, on a clock that moves only when
// told to. Tests move it with advance; the simulator moves the same clock from the wall clock by
// calling advance with the wall time that passed since its last call, so a person sees things
// happen in real time while every rule below still holds.
//
// Rules, as the real loop behaves:
// - tasks run in the order of their due dates, and in the order they were added for equal dates;
// - a task may add tasks, and those due within the running window run in the same advance;
// - a blocking call lets time pass without running anything (passTimeWithoutRunning); what fell due
//   meanwhile runs at the next turn, in order, and the date never goes backwards;
// - a wait may run the loop for a slice from inside a task (advance is re-entrant);
// - a repeating timer is rescheduled from its fire date, not from when it ran; fire dates missed
//   during a blocking call give one late fire, not a burst;
// - a timer's interval of 0 or less is taken as 0.1 ms, as the system does, so a repeating timer
//   can never spin the loop without letting time pass;
// - a task or timer of a process may be limited to some run-loop modes: it runs only while its
//   process's loop runs in one of them, and otherwise waits, due, until the mode comes back (so a
//   default-mode timer that fell due during a menu fires once, late, afterwards). The machine's
//   own tasks run in every mode.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class VirtualClock final : public RunLoop {
public:
    // The run-loop modes a task may run in, and the mode its process's loop runs in now; a task
    // with no loop mode (the machine's) runs whatever the mode.
    struct ModeFilter {
        std::shared_ptr<const RunLoopMode> loopMode;
        unsigned modes = allModes;
        bool allows() const { return !loopMode || (modes & modeBit(*loopMode)) != 0; }
    };
    static constexpr unsigned modeBit(RunLoopMode mode) { return 1u << static_cast<unsigned>(mode); }
    static constexpr unsigned allModes = 0b111;

    // Monday 5 January 2026, 09:00:00 UTC: a fixed start, so every run sees the same dates.
    static constexpr Date defaultStart = Date{1767603600};

    explicit VirtualClock(Date start = defaultStart);
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    Date now() const override { return now_; }
    void async(Task block) override;
    void after(double seconds, Task block) override;
    std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                          std::function<void(Timer&)> block) override;
    // The machine's own timers know no modes: these two are the same.
    std::shared_ptr<Timer> scheduledTimerInCommonModes(double interval, bool repeats,
                                                       std::function<void(Timer&)> block) override {
        return scheduledTimer(interval, repeats, std::move(block));
    }
    RunLoopMode currentMode() const override { return RunLoopMode::defaultMode; }
    void runFor(double seconds) override { advance(seconds); }

    // A process's tasks and timers, limited to the modes of the filter.
    void after(double seconds, Task block, ModeFilter filter);
    std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, std::function<void(Timer&)> block,
                                          ModeFilter filter);

    // Runs, in order, everything due up to now + seconds (including what those tasks add within the
    // window), with now() at each task's due date while it runs; ends with now() at now + seconds.
    void advance(double seconds);
    // Runs everything due now, including what those tasks add for now.
    void runUntilIdle() { advance(0); }
    // A blocking call: the date moves on and nothing runs. Off the main thread only that thread
    // waits (runOffMainThread answers how long) and the clock does not move.
    void passTimeWithoutRunning(double seconds);
    // Drops every pending task and invalidates every timer: the process has ended.
    void clear();

    // The due date of the earliest pending task that may run in its mode now; after a blocking
    // call it may lie before now().
    std::optional<Date> nextDueDate() const;
    std::size_t pendingCount() const;

private:
    class SimulatedTimer;
    using Key = std::pair<double, std::uint64_t>;  // due date, then the order of adding
    struct Entry {
        Task task;
        std::shared_ptr<SimulatedTimer> timer;  // set for a timer's next fire instead of a task
        ModeFilter filter;
    };
    // Shared with the timers, so a timer that outlives the clock can still be invalidated safely.
    struct Queue {
        using Entries = std::map<Key, Entry>;
        Entries entries;
        std::uint64_t nextOrder = 0;
        std::uint64_t cleanups = 0;  // how many times clear() ran
    };

    Key schedule(Date when, Entry entry);
    // The earliest entry, due by the given date, that may run in its loop's mode now.
    Queue::Entries::iterator firstThatMayRun(std::optional<Date> until) const;
    void fire(const std::shared_ptr<SimulatedTimer>& timer, Date due);

    Date now_;
    std::shared_ptr<Queue> queue_;
};

}  // namespace plataforma::simulada
