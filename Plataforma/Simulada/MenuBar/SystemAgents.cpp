/*
 * Runs the three agents as entries in the process table and brings each back on the virtual clock
 * after a signal ends it. Start times decide who hears the preferences daemon: an agent older than
 * the running daemon is skipped when a write is synchronized. The read and ended callbacks may be
 * left unset, but the first reads happen inside start, so a read callback has to be set before it
 * to hear them.
 */
#include "Plataforma/Simulada/MenuBar/SystemAgents.h"

#include <csignal>

namespace plataforma::simulada {

SystemAgents::SystemAgents(VirtualClock& clock, SimulatedRunningApplications& processes,
                           std::function<int()> newPid, std::function<Date()> now)
    : clock_(clock), processes_(processes), newPid_(std::move(newPid)), now_(std::move(now)) {}

void SystemAgents::start(double secondsAgo) {
    const Date when = now_().addingTimeInterval(-secondsAgo);
    // The daemon gets the earliest time, so the other two count as connected: started 60 seconds
    // before 1000, it has 940 and they have 941.
    startAgent(preferencesDaemon, when);
    startAgent(menuBarAgent, when.addingTimeInterval(1));
    startAgent(controlCenter, when.addingTimeInterval(1));
}

void SystemAgents::startAgent(const std::string& name, Date when) {
    SimulatedRunningApplications::Process process;
    process.kind = SimulatedRunningApplications::Kind::agent;
    process.processIdentifier = newPid_();
    process.description.localizedName = name;
    process.description.activationPolicy = ActivationPolicy::prohibited;
    process.owner = name;
    if (name == controlCenter) {
        // The one process behind Control Center's items: listed among the running apps, as the Mac
        // lists it, under the name the Mac's language gives it.
        process.kind = SimulatedRunningApplications::Kind::otherApp;
        process.owner = controlCenterOwner;
        process.description.bundleIdentifier = controlCenterOwner;
        process.description.bundleURL = "/System/Library/CoreServices/ControlCenter.app";
        process.description.localizedName = "Central de Controle";
    }
    process.command = name;
    process.launched = when;
    // Both tables are filled before the read callback runs, so pidOf and connected already answer
    // for the new process there.
    pids_[name] = process.processIdentifier;
    starts_[name] = when;
    processes_.add(std::move(process));
    if (name != preferencesDaemon && read_) read_(name);
}

bool SystemAgents::signal(int pid, int signalNumber) {
    for (const auto& [name, agentPid] : pids_) {
        if (agentPid != pid) continue;
        // Signal 0 only asks whether the process exists. Signals other than the two below are
        // accepted without effect.
        if (signalNumber == 0) return true;
        if (signalNumber != SIGTERM && signalNumber != SIGKILL) return true;
        // A copy, because name refers to the key that erase destroys below. Returning right after
        // also keeps the loop from going on with an erased entry.
        const std::string who = name;
        processes_.end(pid, SimulatedRunningApplications::Ending::forced);
        pids_.erase(who);
        ++ends_[who];
        if (ended_) ended_(who, pid);
        // Until this fires the agent has no identifier, and if it is the daemon, no agent is
        // connected.
        clock_.after(restartDelay, [this, who] { startAgent(who, now_()); });
        return true;
    }
    return false;
}

void SystemAgents::restartPreferencesDaemon() {
    if (auto pid = pidOf(preferencesDaemon)) signal(*pid, SIGTERM);
}

void SystemAgents::synchronized() {
    // An agent that is down misses nothing by being skipped, since it reads when it starts.
    for (const auto* name : {menuBarAgent, controlCenter})
        if (connected(name) && read_) read_(name);
}

std::optional<int> SystemAgents::pidOf(const std::string& name) const {
    auto found = pids_.find(name);
    if (found == pids_.end()) return std::nullopt;
    return found->second;
}

bool SystemAgents::connected(const std::string& name) const {
    if (!pids_.contains(name) || !pids_.contains(preferencesDaemon)) return false;
    // Equal times count as connected, so an agent and the daemon ended at the same instant come
    // back connected. If only the daemon restarts, at 101, an agent started at 50 stays cut off
    // until it restarts too.
    return starts_.at(name) >= starts_.at(preferencesDaemon);
}

int SystemAgents::timesEnded(const std::string& name) const {
    // Counts outlive restarts; an agent not yet ended has no entry and gives 0.
    auto found = ends_.find(name);
    return found == ends_.end() ? 0 : found->second;
}

}  // namespace plataforma::simulada
