#pragma once

#include "Plataforma/ProcessInfo.h"

namespace plataforma::nula {

// No identity: process 0, no name, system version 0.0.0, an empty environment, and a machine that
// has just started.
class NullProcessInfo final : public ProcessInfo {
public:
    int processIdentifier() const override { return 0; }
    std::string processName() const override { return {}; }
    OperatingSystemVersion operatingSystemVersion() const override { return {}; }
    std::map<std::string, std::string> environment() const override { return {}; }
    double systemUptime() const override { return 0; }
};

}  // namespace plataforma::nula
