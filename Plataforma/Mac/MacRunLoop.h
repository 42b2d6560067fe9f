#pragma once

// The main run loop, the main dispatch queue and a global queue of the user-initiated quality of
// service: NSRunLoop, NSTimer and Grand Central Dispatch.

#include "Plataforma/RunLoop.h"

namespace plataforma::mac {

class MacRunLoop final : public RunLoop {
public:
    Date now() const override;
    void async(Task block) override;
    void after(double seconds, Task block) override;
    std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                          std::function<void(Timer&)> block) override;
    std::shared_ptr<Timer> scheduledTimerInCommonModes(double interval, bool repeats,
                                                       std::function<void(Timer&)> block) override;
    RunLoopMode currentMode() const override;
    void runFor(double seconds) override;
};

class MacBackgroundQueue final : public BackgroundQueue {
public:
    void async(Task work, Task completionOnMain) override;
};

}  // namespace plataforma::mac
