#pragma once

// Stands for one process's run loop and main queue. A Mac has one clock but each process has its
// own loop: when a process ends, what it had queued and the timers it had scheduled end with it,
// while the rest of the machine (other apps, the menu bar's own work) goes on. So every task and
// timer of a run goes through this loop, which lets go of them all when the run ends.
//
// The loop also has the process's run-loop mode: the default mode, except while the machine runs
// a nested loop for a menu being tracked or a modal alert (runInMode). Main-queue blocks run in
// every mode; a timer from scheduledTimer only in the default mode, so it waits while a menu or an
// alert is up and fires once, late, when the default mode is back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Plataforma/RunLoop.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace plataforma::simulada {

class ProcessRunLoop final : public RunLoop {
public:
    // Wraps every call of the run's code (a task, a timer's block) in the given hook, so the
    // machine knows when the app is on the stack.
    using Around = std::function<void(const std::function<void()>&)>;

    ProcessRunLoop(VirtualClock& machineLoop, Around around);
    ~ProcessRunLoop() override;
    ProcessRunLoop(const ProcessRunLoop&) = delete;
    ProcessRunLoop& operator=(const ProcessRunLoop&) = delete;

    // The machine's clock moved by the person's setting of the date and time.
    Date now() const override;
    // The offset of that setting, held by the machine (which outlives every run) and read at each
    // call, so a new setting reaches the running process at once.
    void followWallClockOffset(const double& seconds) { wallClockOffset_ = &seconds; }
    void async(Task block) override;
    void after(double seconds, Task block) override;
    std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                          std::function<void(Timer&)> block) override;
    std::shared_ptr<Timer> scheduledTimerInCommonModes(double interval, bool repeats,
                                                       std::function<void(Timer&)> block) override;
    RunLoopMode currentMode() const override { return *mode_; }
    // A wait that runs the loop: the machine's clock advances from inside the caller (advance is
    // re-entrant), with this process's loop in the default mode meanwhile.
    void runFor(double seconds) override;

    // Runs the call with the loop in the given mode, as a nested loop of a menu or a modal alert
    // runs, and puts the mode back afterwards, however the call ends.
    void runInMode(RunLoopMode mode, const std::function<void()>& call);

    // The process has ended: nothing queued runs, every timer is invalidated, and the blocks (with
    // what they captured) are let go. Later calls schedule nothing.
    void end();
    bool hasEnded() const;

private:
    struct State;
    std::shared_ptr<Timer> scheduleTimer(double interval, bool repeats, std::function<void(Timer&)> block,
                                         unsigned modes);

    VirtualClock& loop_;
    std::shared_ptr<State> state_;
    std::shared_ptr<RunLoopMode> mode_ = std::make_shared<RunLoopMode>(RunLoopMode::defaultMode);
    const double* wallClockOffset_ = nullptr;
};

}  // namespace plataforma::simulada
