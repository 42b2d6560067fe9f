#pragma once

#include <cerrno>

#include "Plataforma/SystemCalls.h"

namespace plataforma::nula {

// Knows no name and no process.
class NullSystemCalls final : public SystemCalls {
public:
    int sysctlbyname(const char*, void*, std::size_t*) override {
        errno = ENOENT;
        return -1;
    }
    // A process table with no process in it.
    int processesOfUser(std::uint32_t, ProcessRecord*, std::size_t* oldlenp) override {
        if (oldlenp) *oldlenp = 0;
        return 0;
    }
    std::uint32_t getuid() override { return 501; }
    int kill(std::int32_t, int) override {
        errno = ESRCH;
        return -1;
    }
};

}  // namespace plataforma::nula
