// The workspace's activation of apps: which one is in front, and cooperative activation.

#include <algorithm>

#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"
#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"

namespace plataforma::simulada {

namespace {

std::shared_ptr<RunningApplication> comPid(SimulatedRunningApplications* processos, int pid) {
    if (!processos) return nullptr;
    for (auto& app : processos->running())
        if (app->processIdentifier() == pid) return app;
    return nullptr;
}

}  // namespace

std::shared_ptr<RunningApplication> SimulatedWorkspace::frontmostApplication() const {
    auto pid = frontmostProcessIdentifier();
    return pid ? comPid(processos_, *pid) : nullptr;
}

std::shared_ptr<RunningApplication> SimulatedWorkspace::currentApplication() const {
    if (!processos_) return nullptr;
    for (const auto& p : processos_->all())
        if (p.kind == SimulatedRunningApplications::Kind::app && !p.ended)
            return comPid(processos_, p.processIdentifier);
    return nullptr;
}

bool SimulatedWorkspace::activateFromApplication(const RunningApplication& application,
                                                 const RunningApplication& from,
                                                 ApplicationActivationOptions) {
    return activateOnBehalf(application.processIdentifier(), from.processIdentifier());
}

void SimulatedWorkspace::activate(int processIdentifier) {
    if (!isRunning(processIdentifier)) return;
    std::erase(ordem_, processIdentifier);
    ordem_.insert(ordem_.begin(), processIdentifier);
}

void SimulatedWorkspace::hide(int processIdentifier) {
    std::erase(ordem_, processIdentifier);
    std::erase_if(cedidas_, [processIdentifier](const auto& cedida) {
        return cedida.first == processIdentifier || cedida.second == processIdentifier;
    });
}

void SimulatedWorkspace::yieldActivation(int from, int to) {
    if (frontmostProcessIdentifier() != from) return;
    cedidas_.emplace_back(from, to);
}

bool SimulatedWorkspace::activateOnBehalf(int processIdentifier, int from) {
    auto cedida = std::find(cedidas_.begin(), cedidas_.end(), std::pair{from, processIdentifier});
    if (cedida == cedidas_.end() || frontmostProcessIdentifier() != from || !isRunning(processIdentifier))
        return false;
    cedidas_.erase(cedida);
    activate(processIdentifier);
    return true;
}

std::optional<int> SimulatedWorkspace::frontmostProcessIdentifier() const {
    // A process that ended has left the front, whoever ended it.
    for (int pid : ordem_)
        if (isRunning(pid)) return pid;
    return std::nullopt;
}

bool SimulatedWorkspace::isRunning(int processIdentifier) const {
    return processos_ && processos_->findRunning(processIdentifier) != nullptr;
}

}  // namespace plataforma::simulada
