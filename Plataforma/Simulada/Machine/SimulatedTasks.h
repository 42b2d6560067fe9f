#pragma once

// Stands for starting processes (NSTask). Every launch is recorded with its exact executable and
// arguments, started or not. Only executables the machine has can start (the few system tools the
// product runs; a test adds others); any other fails as a missing file does, and a test can make
// every launch fail with a description of its choosing. Started processes do nothing here, with one
// exception: the app's relaunch, "/bin/sh" "-c" with a script that waits while `kill -0 <pid>`
// finds the old process, sleeping between tries, and then runs `/usr/bin/open "$0"` with the
// bundle's path as the shell's $0. That one is handed to the machine's relaunch hook, which opens
// the bundle once the old process has ended. Any other script is only recorded. The other is
// "/usr/bin/xattr" "-d" or "-dr", an attribute name and paths, each its own argument: it removes the
// attribute from those entries of the machine's file system (recursively with -r) at once, and
// exits at once, so a wait for it takes no time (a choice). A wait still turns the app's loop once
// in the default mode, as NSTask's wait runs the current run loop: what is due then (main-queue
// blocks, default-mode timers) runs inside the call.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"
#include "Plataforma/Tasks.h"

namespace plataforma::simulada {

class SimulatedTasks final : public Tasks {
public:
    using Relaunch = std::function<void(int waitForPid, std::string bundlePath)>;

    struct Launch {
        std::string executable;
        std::vector<std::string> arguments;
        bool started = false;
        bool waitedFor = false;
    };
    struct RelaunchRequest {
        int waitForPid = 0;
        std::string bundlePath;
        friend bool operator==(const RelaunchRequest&, const RelaunchRequest&) = default;
    };

    SimulatedTasks();

    std::optional<std::string> launch(const std::string& executable,
                                      const std::vector<std::string>& arguments) override;
    std::optional<std::string> launchAndWaitUntilExit(const std::string& executable,
                                                      const std::vector<std::string>& arguments) override;
    // Where xattr removes attributes.
    void setFileSystem(SimulatedFileSystem* fileSystem) { files_ = fileSystem; }
    // What a wait for a task runs meanwhile: one turn of the app's loop.
    void setWaiting(std::function<void()> turn) { wait_ = std::move(turn); }

    void setRelaunch(Relaunch relaunch) { relaunch_ = std::move(relaunch); }
    void addExecutable(std::string path) { executables_.insert(std::move(path)); }
    // While set, every launch fails with this description.
    void setFailure(std::optional<std::string> localizedDescription) {
        failure_ = std::move(localizedDescription);
    }

    const std::vector<Launch>& launches() const { return launched_; }

    // The relaunch a shell command stands for, when it is exactly one.
    static std::optional<RelaunchRequest> relaunchRequest(const std::string& executable,
                                                          const std::vector<std::string>& arguments);

private:
    std::set<std::string> executables_;
    std::optional<std::string> failure_;
    Relaunch relaunch_;
    std::function<void()> wait_;
    std::vector<Launch> launched_;
    SimulatedFileSystem* files_ = nullptr;
};

}  // namespace plataforma::simulada
