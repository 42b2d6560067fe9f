#pragma once

// Stands for the system's agents that serve the list of apps allowed in the menu bar and Control
// Center's icons, as processes of the person's session with start times: the preferences daemon
// "cfprefsd", "MenuBarAgent" and "ControlCenter". They are in the machine's process table (and so
// in sysctl's list of the user's processes), not in the workspace's list of apps.
//
// - An agent reads what it serves when it starts. Afterwards it hears of each write the daemon
//   synchronizes to the disk, and reads again at once, as long as it started after the daemon's
//   latest start: one that was running when the daemon restarted keeps a dead connection and misses
//   every change until it is restarted (reported on a Mac; when a connected agent applies a write is
//   unknown there, and here it is at once).
// - SIGTERM (or SIGKILL) ends an agent; the system starts it again after `restartDelay` (a choice:
//   launchd's delay is not documented), with a new process identifier and start time. The daemon
//   restarts the same way, which leaves every agent running then disconnected.
// - Control Center is one process: its agent owns the Wi-Fi, Battery and Control Center items (its
//   items carry the owner "com.apple.controlcenter", and it is listed among the running apps). Its
//   end takes them off the bar, and the process that starts again puts them back (see SimulatedMac).

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"

namespace plataforma::simulada {

class SystemAgents {
public:
    static constexpr auto preferencesDaemon = "cfprefsd";
    static constexpr auto menuBarAgent = "MenuBarAgent";
    static constexpr auto controlCenter = "ControlCenter";
    static constexpr auto controlCenterOwner = "com.apple.controlcenter";
    static constexpr double restartDelay = 1.0;

    // `newPid` hands out process identifiers; `read(name)` is the agent reading what it serves.
    SystemAgents(VirtualClock& clock, SimulatedRunningApplications& processes, std::function<int()> newPid,
                 std::function<Date()> now);

    void setRead(std::function<void(const std::string& agent)> read) { read_ = std::move(read); }
    // Heard when a signal ended an agent, after its process ended.
    void setEnded(std::function<void(const std::string& agent, int pid)> ended) { ended_ = std::move(ended); }
    // The three start, the daemon first, this long before now.
    void start(double secondsAgo);
    bool started() const { return !pids_.empty(); }

    // kill(pid, signal) aimed at an agent; false when the process is none of them.
    bool signal(int pid, int signalNumber);
    // The daemon restarts by itself (an update, a crash): the agents running now stay disconnected.
    void restartPreferencesDaemon();
    // The daemon wrote a domain to the disk: every connected agent reads again.
    void synchronized();

    // While it runs.
    std::optional<int> pidOf(const std::string& name) const;
    bool connected(const std::string& name) const;
    // How many times the agent was ended.
    int timesEnded(const std::string& name) const;

private:
    void startAgent(const std::string& name, Date when);

    VirtualClock& clock_;
    SimulatedRunningApplications& processes_;
    std::function<int()> newPid_;
    std::function<Date()> now_;
    std::function<void(const std::string&)> read_;
    std::function<void(const std::string&, int)> ended_;
    std::map<std::string, int> pids_;
    std::map<std::string, Date> starts_;
    std::map<std::string, int> ends_;
};

}  // namespace plataforma::simulada
