#pragma once

#include <map>
#include <string>

namespace plataforma {

struct OperatingSystemVersion {
    long majorVersion = 0;
    long minorVersion = 0;
    long patchVersion = 0;
};

class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;
    virtual int processIdentifier() const = 0;
    virtual std::string processName() const = 0;
    virtual OperatingSystemVersion operatingSystemVersion() const = 0;
    virtual std::map<std::string, std::string> environment() const = 0;
};

}  // namespace plataforma
