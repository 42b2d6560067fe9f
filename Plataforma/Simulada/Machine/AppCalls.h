#pragma once

#include <functional>

#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

// How the machine calls into an app: only while the given run is still the running one.
class AppCalls {
public:
    virtual ~AppCalls() = default;
    virtual void callApp(int run, const std::function<void()>& call) = 0;
    // Runs a nested loop of the run's process in the mode (the call advances the clock).
    virtual void runNested(int run, RunLoopMode mode, const std::function<void()>& loop) = 0;
    // Lets the seconds pass with the loop running, in whatever mode it runs now.
    virtual void runLoopFor(double seconds) = 0;
};

}  // namespace plataforma::simulada
