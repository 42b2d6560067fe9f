// The workspace's activation of apps: which one is in front, and cooperative activation.

#include <algorithm>

#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"
#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"

namespace plataforma::simulada {

namespace {

// Gives null both when no process table is connected and when the identifier is not among the
// running ones, so callers need no check of their own first.
std::shared_ptr<RunningApplication> comPid(SimulatedRunningApplications* processes, int pid) {
    if (!processes) return nullptr;
    for (auto& app : processes->running())
        if (app->processIdentifier() == pid) return app;
    return nullptr;
}

}  // namespace

std::shared_ptr<RunningApplication> SimulatedWorkspace::frontmostApplication() const {
    auto pid = frontmostProcessIdentifier();
    return pid ? comPid(processes_, *pid) : nullptr;
}

std::shared_ptr<RunningApplication> SimulatedWorkspace::currentApplication() const {
    if (!processes_) return nullptr;
    // The table may keep entries for ended runs, so the first app entry that has not ended is
    // taken as the current one.
    for (const auto& p : processes_->all())
        if (p.kind == SimulatedRunningApplications::Kind::app && !p.ended)
            return comPid(processes_, p.processIdentifier);
    return nullptr;
}

bool SimulatedWorkspace::activateFromApplication(const RunningApplication& application,
                                                 const RunningApplication& from,
                                                 ApplicationActivationOptions) {
    return activateOnBehalf(application.processIdentifier(), from.processIdentifier());
}

// Erasing before inserting keeps each process in the order once: with 5, 7, 9, activating 9 gives
// 9, 5, 7. A process that is not running leaves the order as it was.
void SimulatedWorkspace::activate(int processIdentifier) {
    if (!isRunning(processIdentifier)) return;
    std::erase(order_, processIdentifier);
    order_.insert(order_.begin(), processIdentifier);
}

// With the process out of the order, the next running one counts as frontmost. Yields it gave or
// received go too, so none made before the hide can be used after it.
void SimulatedWorkspace::hide(int processIdentifier) {
    std::erase(order_, processIdentifier);
    std::erase_if(given_, [processIdentifier](const auto& given) {
        return given.first == processIdentifier || given.second == processIdentifier;
    });
}

// Only the frontmost process has activation to give; a yield from any other is dropped without
// notice.
void SimulatedWorkspace::yieldActivation(int from, int to) {
    if (frontmostProcessIdentifier() != from) return;
    given_.emplace_back(from, to);
}

// Succeeds only for a pair recorded by yieldActivation, while the giver is still in front and the
// receiver runs. A success uses up one yield; a refusal leaves it recorded for a later try.
bool SimulatedWorkspace::activateOnBehalf(int processIdentifier, int from) {
    auto given = std::find(given_.begin(), given_.end(), std::pair{from, processIdentifier});
    if (given == given_.end() || frontmostProcessIdentifier() != from || !isRunning(processIdentifier))
        return false;
    given_.erase(given);
    activate(processIdentifier);
    return true;
}

std::optional<int> SimulatedWorkspace::frontmostProcessIdentifier() const {
    // A process that ended has left the front, whoever ended it.
    for (int pid : order_)
        if (isRunning(pid)) return pid;
    return std::nullopt;
}

bool SimulatedWorkspace::isRunning(int processIdentifier) const {
    return processes_ && processes_->findRunning(processIdentifier) != nullptr;
}

}  // namespace plataforma::simulada
