#pragma once

#include <functional>
#include <memory>

#include "Plataforma/Valores/Date.h"

namespace plataforma {

using Task = std::function<void()>;

// The modes the main run loop runs in. While a menu is being tracked the loop runs in the
// event-tracking mode, while a modal alert or panel is up in the modal-panel mode, otherwise in
// the default mode. The common modes are all three.
enum class RunLoopMode { defaultMode, eventTracking, modalPanel };

// A scheduled timer; the run loop keeps it alive until it is invalidated or, for a one-shot
// timer, until it has fired.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void invalidate() = 0;
    virtual bool isValid() const = 0;
};

// The main thread's run loop and main dispatch queue: the current date, blocks run later on the
// main thread, and timers. Everything the product does runs here, on the main thread.
class RunLoop {
public:
    virtual ~RunLoop() = default;

    virtual Date now() const = 0;
    // Runs the block on a later turn of the main queue, after what is already queued. The main
    // queue is drained in the common modes: the block runs inside menu tracking and modal alerts.
    virtual void async(Task block) = 0;
    // Runs the block on the main queue once the given seconds have passed; common modes too.
    virtual void after(double seconds, Task block) = 0;
    // A timer in the default mode only, as NSTimer's scheduledTimer makes it: it does not fire
    // while a menu tracks or a modal alert is up. A fire that fell due meanwhile happens once,
    // late, when the loop is back in the default mode; a repeating timer skips the fires it missed.
    virtual std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                                  std::function<void(Timer&)> block) = 0;
    // A timer added for the common modes: it fires in every mode, menus and alerts included.
    virtual std::shared_ptr<Timer> scheduledTimerInCommonModes(double interval, bool repeats,
                                                               std::function<void(Timer&)> block) = 0;
    // The mode the loop is running in now.
    virtual RunLoopMode currentMode() const = 0;
    // Runs the loop in the default mode for the seconds (runUntilDate: now + seconds), from inside
    // the caller: what falls due meanwhile runs before the call returns.
    virtual void runFor(double seconds) = 0;
};

// A queue for the few calls that must leave the main thread (a global queue of the user-initiated
// quality of service). The work runs elsewhere, off the
// main thread, where AppKit may not be touched; the completion always runs on the main queue,
// after the work has finished.
class BackgroundQueue {
public:
    virtual ~BackgroundQueue() = default;
    virtual void async(Task work, Task completionOnMain) = 0;
};

}  // namespace plataforma
