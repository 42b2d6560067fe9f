/*
 * Answers queries about the process from values held in the object, each by value, so changing a
 * returned environment leaves the stored one alone.
 */
#include "Plataforma/Simulada/SimulatedProcessInfo.h"

namespace plataforma::simulada {

int SimulatedProcessInfo::processIdentifier() const { return pid_; }
std::string SimulatedProcessInfo::processName() const { return nome_; }
OperatingSystemVersion SimulatedProcessInfo::operatingSystemVersion() const { return versao_; }
std::map<std::string, std::string> SimulatedProcessInfo::environment() const { return ambiente_; }

}  // namespace plataforma::simulada
