#pragma once

// Stands for the processes of the machine as NSRunningApplication shows them, the one registry the
// workspace and Accessibility read: the system's agents and the other apps, the app under test
// while it runs, and other copies of the app (same bundle identifier, their own process identifiers
// and launch dates). Listing includes the calling app itself, as on a Mac, in the order of the
// process identifiers, the order the processes started in. The app under test is the only real
// process; the others are scripted. Asked to quit, a copy quits after its scripted while, or never
// when it refuses; forced, it ends at once. The machine's other apps ignore requests to quit and
// cannot be forced (not modelled: their items leaving the bar on such a request); they quit when the
// machine says so. A handle reads its process's record when asked, and its isTerminated turns true
// only on a turn of the running app's loop after the end, as AppKit tells the process on its main
// thread: a wait that does not run the loop never sees it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/RunLoop.h"
#include "Plataforma/RunningApplication.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace plataforma::simulada {

// What the workspace shows of a process beside its identifier and launch date.
struct ProcessDescription {
    // Absent for an app whose bundle has none, or a process without a bundle.
    std::optional<std::string> bundleIdentifier;
    // The bundle's path; an app extension's ends in ".appex". Absent for a process without a bundle.
    std::optional<std::string> bundleURL;
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    std::string localizedName;
    // Its executable's path; absent for a process that reports none.
    std::optional<std::string> executable = std::nullopt;
};

class SimulatedRunningApplications {
public:
    // An agent is one of the system's background processes (the preferences daemon, the menu bar's
    // and Control Center's agents): in the kernel's process table, not in the workspace's list of
    // running applications (a choice: on a Mac Control Center's agent is listed there too, as an
    // accessory app, which the product never looks for).
    enum class Kind { app, otherApp, copy, agent };
    enum class Ending { none, quit, forced };
    struct Process {
        Kind kind = Kind::otherApp;
        int processIdentifier = 0;
        ProcessDescription description;
        // The owner its status items and preferences carry: another app's bundle identifier, or the
        // name its preferences go by when it has none; the app's own for the app and its copies.
        std::string owner;
        // The app under test's run; 0 for every other process.
        int run = 0;
        Date launched;
        // A copy quits this long after it is asked; none when it refuses.
        std::optional<double> quitsAfter;
        std::vector<Date> askedToQuit;
        std::optional<Date> ended;
        Ending ending = Ending::none;
        // The command name the kernel keeps (p_comm): the executable's name, cut to 16 characters.
        std::string command;
    };

    // now() is the date launches and ends are recorded with.
    SimulatedRunningApplications(VirtualClock& clock, std::function<Date()> now);
    ~SimulatedRunningApplications();

    // The running app's loop, which hears of ends; none between runs.
    void setAppLoop(RunLoop* loop) { appLoop_ = loop; }
    // Asked of the running app itself: what terminate on its own handle does.
    void setQuitApp(std::function<void()> quit) { quitApp_ = std::move(quit); }

    // A process starts. The app under test's activation policy is its own to change while it runs,
    // so its record reads it through `livePolicy` until the process ends.
    void add(Process process, std::function<ActivationPolicy()> livePolicy = {});
    // The process has ended by itself (the app's run ended, another app quit).
    void end(int processIdentifier, Ending how);

    // Every process still running, and those with that bundle identifier.
    std::vector<std::shared_ptr<RunningApplication>> running();
    std::vector<std::shared_ptr<RunningApplication>> withBundleIdentifier(
        const std::string& bundleIdentifier);
    // The record of that process, running or among the last ended ones; and only while it runs.
    // A long session starts thousands of runs: only the last `endedKept` ended processes are kept
    // (a handle given out keeps its own record).
    static constexpr std::size_t endedKept = 64;
    const Process* find(int processIdentifier) const;
    const Process* findRunning(int processIdentifier) const;
    // The first other app still running whose items carry that owner.
    const Process* findRunningOtherApp(const std::string& owner) const;
    std::vector<Process> all() const;

    struct Record;

private:
    void endRecord(Record& record, Ending as);
    void forgetOldest();
    std::shared_ptr<RunningApplication> open(const std::shared_ptr<Record>& record);

    VirtualClock& clock_;
    std::function<Date()> now_;
    RunLoop* appLoop_ = nullptr;
    std::function<void()> quitApp_;
    // In the order of their process identifiers.
    std::vector<std::shared_ptr<Record>> processes_;
};

}  // namespace plataforma::simulada
