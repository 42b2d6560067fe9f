#include "Plataforma/Simulada/Machine/SimulatedProcessInfo.h"

namespace plataforma::simulada {

int SimulatedProcessInfo::processIdentifier() const { return pid_; }
std::string SimulatedProcessInfo::processName() const { return name_; }
OperatingSystemVersion SimulatedProcessInfo::operatingSystemVersion() const { return version_; }
std::map<std::string, std::string> SimulatedProcessInfo::environment() const { return environment_; }
// The machine's clock never goes back, and the wall clock's offset is not on it.
double SimulatedProcessInfo::systemUptime() const {
    return clock_ ? clock_->now().timeIntervalSince(bootedAt_) : 0;
}

}  // namespace plataforma::simulada
