#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Application.h"
#include "Plataforma/Image.h"
#include "Plataforma/Valores/Date.h"

namespace plataforma {

// A running app as the workspace lists it (NSRunningApplication). The lists include the calling
// process itself. Its properties are read from the process when asked; isTerminated changes only
// while the caller's run loop runs: the system tells the process on its main thread, so a wait for
// a quit must run the loop to see it.
class RunningApplication {
public:
    virtual ~RunningApplication() = default;
    virtual int processIdentifier() const = 0;
    // Absent for an app whose bundle has none, or a process without a bundle.
    virtual std::optional<std::string> bundleIdentifier() const = 0;
    // The bundle's path ("/Applications/Nuvem.app"); an app extension's ends in ".appex". Absent for
    // a process without a bundle.
    virtual std::optional<std::string> bundleURL() const = 0;
    // The path of its executable (executableURL); absent for a process that reports none.
    virtual std::optional<std::string> executableURL() const = 0;
    virtual ActivationPolicy activationPolicy() const = 0;
    // Empty for a process that has no name to show.
    virtual std::string localizedName() const = 0;
    // The app's icon; null for a process that has none.
    virtual std::shared_ptr<Image> icon() const = 0;
    virtual std::optional<Date> launchDate() const = 0;
    virtual bool isTerminated() const = 0;
    // Asks the app to quit as Quit from the Dock does; the app may take its time or refuse. False
    // when the request could not be sent.
    virtual bool terminate() = 0;
    // Ends it at once, as Force Quit does.
    virtual bool forceTerminate() = 0;
};

}  // namespace plataforma
