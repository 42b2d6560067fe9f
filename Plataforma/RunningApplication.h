#pragma once

#include <optional>
#include <string>

#include "Plataforma/Valores/Date.h"

namespace plataforma {

// A running app as the workspace lists it (NSRunningApplication). The lists include the calling
// process itself. isTerminated changes only while the caller's run loop runs: the system tells the
// process on its main thread, so a wait for a quit must run the loop to see it.
class RunningApplication {
public:
    virtual ~RunningApplication() = default;
    virtual int processIdentifier() const = 0;
    virtual std::optional<std::string> bundleIdentifier() const = 0;
    virtual std::optional<Date> launchDate() const = 0;
    virtual bool isTerminated() const = 0;
    // Asks the app to quit as Quit from the Dock does; the app may take its time or refuse. False
    // when the request could not be sent.
    virtual bool terminate() = 0;
    // Ends it at once, as Force Quit does.
    virtual bool forceTerminate() = 0;
};

}  // namespace plataforma
