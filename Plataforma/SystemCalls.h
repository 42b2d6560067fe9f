#pragma once

#include <cstddef>

namespace plataforma {

// The C library calls the product makes, as thin as their C forms.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    // sysctlbyname: with no buffer, answers the size needed in *oldlenp; 0 on success, -1 on failure.
    virtual int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) = 0;
};

}  // namespace plataforma
