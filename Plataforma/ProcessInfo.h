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
    // Seconds since the machine started, on a clock that only moves on: setting the date and time
    // does not change it, so it measures how long ago something happened where a date cannot.
    virtual double systemUptime() const = 0;
};

}  // namespace plataforma
