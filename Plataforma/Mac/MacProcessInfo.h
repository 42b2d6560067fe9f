#pragma once

#include "Plataforma/ProcessInfo.h"

namespace plataforma::mac {

// NSProcessInfo processInfo.
class MacProcessInfo final : public ProcessInfo {
public:
    int processIdentifier() const override;
    std::string processName() const override;
    OperatingSystemVersion operatingSystemVersion() const override;
    std::map<std::string, std::string> environment() const override;
    double systemUptime() const override;
};

}  // namespace plataforma::mac
