#include "Plataforma/Simulada/MenuBar/SystemAgents.h"

#include <csignal>

namespace plataforma::simulada {

SystemAgents::SystemAgents(VirtualClock& clock, SimulatedRunningApplications& processes,
                           std::function<int()> newPid, std::function<Date()> now)
    : relogio_(clock), processos_(processes), novoPid_(std::move(newPid)), agora_(std::move(now)) {}

void SystemAgents::start(double secondsAgo) {
    const Date quando = agora_().addingTimeInterval(-secondsAgo);
    iniciar(preferencesDaemon, quando);
    iniciar(menuBarAgent, quando.addingTimeInterval(1));
    iniciar(controlCenter, quando.addingTimeInterval(1));
}

void SystemAgents::iniciar(const std::string& nome, Date quando) {
    SimulatedRunningApplications::Process processo;
    processo.kind = SimulatedRunningApplications::Kind::agent;
    processo.processIdentifier = novoPid_();
    processo.description.localizedName = nome;
    processo.description.activationPolicy = ActivationPolicy::prohibited;
    processo.owner = nome;
    if (nome == controlCenter) {
        // The one process behind Control Center's items: listed among the running apps, as the Mac
        // lists it, under the name the Mac's language gives it.
        processo.kind = SimulatedRunningApplications::Kind::otherApp;
        processo.owner = controlCenterOwner;
        processo.description.bundleIdentifier = controlCenterOwner;
        processo.description.bundleURL = "/System/Library/CoreServices/ControlCenter.app";
        processo.description.localizedName = "Central de Controle";
    }
    processo.command = nome;
    processo.launched = quando;
    pids_[nome] = processo.processIdentifier;
    inicios_[nome] = quando;
    processos_.add(std::move(processo));
    if (nome != preferencesDaemon && ler_) ler_(nome);
}

bool SystemAgents::signal(int pid, int signalNumber) {
    for (const auto& [nome, seu] : pids_) {
        if (seu != pid) continue;
        if (signalNumber == 0) return true;
        if (signalNumber != SIGTERM && signalNumber != SIGKILL) return true;
        const std::string quem = nome;
        processos_.end(pid, SimulatedRunningApplications::Ending::forced);
        pids_.erase(quem);
        ++fins_[quem];
        if (acabou_) acabou_(quem, pid);
        relogio_.after(restartDelay, [this, quem] { iniciar(quem, agora_()); });
        return true;
    }
    return false;
}

void SystemAgents::restartPreferencesDaemon() {
    if (auto pid = pidOf(preferencesDaemon)) signal(*pid, SIGTERM);
}

void SystemAgents::synchronized() {
    for (const auto* nome : {menuBarAgent, controlCenter})
        if (connected(nome) && ler_) ler_(nome);
}

std::optional<int> SystemAgents::pidOf(const std::string& name) const {
    auto achado = pids_.find(name);
    if (achado == pids_.end()) return std::nullopt;
    return achado->second;
}

bool SystemAgents::connected(const std::string& name) const {
    if (!pids_.contains(name) || !pids_.contains(preferencesDaemon)) return false;
    return inicios_.at(name) >= inicios_.at(preferencesDaemon);
}

int SystemAgents::timesEnded(const std::string& name) const {
    auto achado = fins_.find(name);
    return achado == fins_.end() ? 0 : achado->second;
}

}  // namespace plataforma::simulada
