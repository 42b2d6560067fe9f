#include "Plataforma/Simulada/Machine/SimulatedProcessInfo.h"

namespace plataforma::simulada {

int SimulatedProcessInfo::processIdentifier() const { return pid_; }
std::string SimulatedProcessInfo::processName() const { return nome_; }
OperatingSystemVersion SimulatedProcessInfo::operatingSystemVersion() const { return versao_; }
std::map<std::string, std::string> SimulatedProcessInfo::environment() const { return ambiente_; }
// The machine's clock never goes back, and the wall clock's offset is not on it.
double SimulatedProcessInfo::systemUptime() const {
    return relogio_ ? relogio_->now().timeIntervalSince(ligadoEm_) : 0;
}

}  // namespace plataforma::simulada
