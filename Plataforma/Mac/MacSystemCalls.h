#pragma once

#include "Plataforma/SystemCalls.h"

namespace plataforma::mac {

// The C library's sysctlbyname, sysctl on the process table, getuid and kill.
class MacSystemCalls final : public SystemCalls {
public:
    int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) override;
    int processesOfUser(std::uint32_t uid, ProcessRecord* oldp, std::size_t* oldlenp) override;
    std::uint32_t getuid() override;
    int kill(std::int32_t pid, int signalNumber) override;
};

}  // namespace plataforma::mac
