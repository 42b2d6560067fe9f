#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plataforma {

// Starting a process (NSTask).
class Tasks {
public:
    virtual ~Tasks() = default;
    // Starts the executable with exactly these arguments; the error's description when it could not.
    virtual std::optional<std::string> launch(const std::string& executable,
                                              const std::vector<std::string>& arguments) = 0;
    // Starts it and waits until it has exited (launch, then waitUntilExit); the error's description
    // when it could not start. The wait runs the current run loop in the default mode, so main-queue
    // blocks and default-mode timers may run inside the call: the caller is ready for them.
    virtual std::optional<std::string> launchAndWaitUntilExit(const std::string& executable,
                                                              const std::vector<std::string>& arguments) = 0;
};

}  // namespace plataforma
