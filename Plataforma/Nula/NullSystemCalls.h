#pragma once

#include <cerrno>

#include "Plataforma/SystemCalls.h"

namespace plataforma::nula {

// Knows no name.
class NullSystemCalls final : public SystemCalls {
public:
    int sysctlbyname(const char*, void*, std::size_t*) override {
        errno = ENOENT;
        return -1;
    }
};

}  // namespace plataforma::nula
