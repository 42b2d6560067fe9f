#pragma once

// Stands for one process's run loop and main queue. A Mac has one clock but each process has its
// own loop: when a process ends, what it had queued and the timers it had scheduled end with it,
// while the rest of the machine (other apps, the menu bar's own work) goes on. So every task and
// timer of a run goes through this loop, which lets go of them all when the run ends.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class ProcessRunLoop final : public RunLoop {
public:
    // Wraps every call of the run's code (a task, a timer's block) in the given hook, so the
    // machine knows when the app is on the stack.
    using Around = std::function<void(const std::function<void()>&)>;

    ProcessRunLoop(RunLoop& machineLoop, Around around);
    ~ProcessRunLoop() override;
    ProcessRunLoop(const ProcessRunLoop&) = delete;
    ProcessRunLoop& operator=(const ProcessRunLoop&) = delete;

    Date now() const override { return loop_.now(); }
    void async(Task block) override;
    void after(double seconds, Task block) override;
    std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                          std::function<void(Timer&)> block) override;

    // The process has ended: nothing queued runs, every timer is invalidated, and the blocks (with
    // what they captured) are let go. Later calls schedule nothing.
    void end();
    bool hasEnded() const;

private:
    struct Estado;
    RunLoop& loop_;
    std::shared_ptr<Estado> estado_;
};

}  // namespace plataforma::simulada
