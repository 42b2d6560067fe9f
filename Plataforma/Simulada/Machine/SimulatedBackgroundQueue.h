#pragma once

// Stands for a global dispatch queue used for the few calls that must leave the main thread. The
// simulated Mac has one thread, so "elsewhere" is a later turn of the main loop: the work runs
// after the given latency (none by default), and its completion is posted to the main queue from
// there, so it always runs after the work and on a turn of its own, as on a real Mac. A blocking call
// the work makes (pressing another app's item) holds only the work's thread: the main loop runs on
// and the completion comes that much later. The work runs
// marked as off the main thread (MainThread.h): AppKit's areas refuse it, as on a Mac.

#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class SimulatedBackgroundQueue final : public BackgroundQueue {
public:
    explicit SimulatedBackgroundQueue(RunLoop& mainLoop, double latency = 0)
        : loop_(mainLoop), latency_(latency) {}

    void async(Task work, Task completionOnMain) override;

    // How long the work waits before it runs, in seconds.
    void setLatency(double seconds) { latency_ = seconds; }
    double latency() const { return latency_; }

private:
    RunLoop& loop_;
    double latency_;
};

}  // namespace plataforma::simulada
