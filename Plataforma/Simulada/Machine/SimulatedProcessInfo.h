#pragma once

// Stands for the running process's information: its identifier, name, the system's version, the
// environment it was started with, and the system's uptime: the machine's clock since the machine
// started, which the person's setting of the date and time does not move. Each is set by the test
// or the simulator before the app reads it; only the uptime moves by itself, with the clock.

#include <map>
#include <string>

#include "Plataforma/ProcessInfo.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace plataforma::simulada {

class SimulatedProcessInfo final : public ProcessInfo {
public:
    int processIdentifier() const override;
    std::string processName() const override;
    OperatingSystemVersion operatingSystemVersion() const override;
    std::map<std::string, std::string> environment() const override;
    double systemUptime() const override;

    void setProcessIdentifier(int pid) { pid_ = pid; }
    void setProcessName(std::string name) { name_ = std::move(name); }
    void setOperatingSystemVersion(OperatingSystemVersion version) { version_ = version; }
    void setEnvironment(std::map<std::string, std::string> environment) {
        environment_ = std::move(environment);
    }
    void setEnvironmentVariable(std::string name, std::string value) {
        environment_[std::move(name)] = std::move(value);
    }
    void removeEnvironmentVariable(const std::string& name) { environment_.erase(name); }
    // The machine's clock, and the date on it when the machine started; without one the uptime
    // stays 0.
    void setMachineClock(const VirtualClock& clock, Date machineStarted) {
        clock_ = &clock;
        bootedAt_ = machineStarted;
    }

private:
    const VirtualClock* clock_ = nullptr;
    Date bootedAt_;
    int pid_ = 4242;  // arbitrary
    std::string name_ = "Quandri";
    OperatingSystemVersion version_{14, 5, 0};
    std::map<std::string, std::string> environment_;
};

}  // namespace plataforma::simulada
