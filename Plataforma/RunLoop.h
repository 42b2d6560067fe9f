#pragma once

#include <functional>
#include <memory>

#include "Plataforma/Valores/Date.h"

namespace plataforma {

using Task = std::function<void()>;

// A scheduled timer; the run loop keeps it alive until it is invalidated or, for a one-shot
// timer, until it has fired.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void invalidate() = 0;
    virtual bool isValid() const = 0;
};

// The main thread's run loop and main dispatch queue: the current date, blocks run later on the
// main thread, and timers. Everything the product does runs here.
class RunLoop {
public:
    virtual ~RunLoop() = default;

    virtual Date now() const = 0;
    // Runs the block on a later turn of the main queue, after what is already queued.
    virtual void async(Task block) = 0;
    // Runs the block on the main queue once the given seconds have passed.
    virtual void after(double seconds, Task block) = 0;
    virtual std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                                  std::function<void(Timer&)> block) = 0;
};

// A queue for the few calls that must leave the main thread. The work runs elsewhere; the
// completion always runs on the main queue, after the work has finished.
class BackgroundQueue {
public:
    virtual ~BackgroundQueue() = default;
    virtual void async(Task work, Task completionOnMain) = 0;
};

}  // namespace plataforma
