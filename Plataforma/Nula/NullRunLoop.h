#pragma once

#include "Plataforma/RunLoop.h"

namespace plataforma::nula {

// A timer that never fires: valid until invalidated.
class NullTimer final : public Timer {
public:
    void invalidate() override { valid_ = false; }
    bool isValid() const override { return valid_; }

private:
    bool valid_ = true;
};

// A loop that never turns: the clock stands at 1970, the mode is the default one, and every block
// is let go unrun.
class NullRunLoop final : public RunLoop {
public:
    Date now() const override { return Date{}; }
    void async(Task) override {}
    void after(double, Task) override {}
    std::shared_ptr<Timer> scheduledTimer(double, bool, std::function<void(Timer&)>) override {
        return std::make_shared<NullTimer>();
    }
    std::shared_ptr<Timer> scheduledTimerInCommonModes(double, bool, std::function<void(Timer&)>) override {
        return std::make_shared<NullTimer>();
    }
    RunLoopMode currentMode() const override { return RunLoopMode::defaultMode; }
    // No time passes and nothing runs.
    void runFor(double) override {}
};

class NullBackgroundQueue final : public BackgroundQueue {
public:
    void async(Task, Task) override {}
};

}  // namespace plataforma::nula
