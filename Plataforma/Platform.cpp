/*
 * Holds the process's one installed platform, which a PlatformScope sets and clears.
 */
#include "Plataforma/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma {

namespace {
// Borrowed, not owned, and read without a lock.
Platform* instalada = nullptr;
}

Platform& Platform::current() {
    if (!instalada) {
        std::fputs("no platform is installed in this process\n", stderr);
        // current() returns a reference, so it has no way to answer "none".
        std::abort();
    }
    return *instalada;
}

bool Platform::isInstalled() { return instalada != nullptr; }

PlatformScope::PlatformScope(Platform& platform) {
    if (instalada) {
        std::fputs("a platform is already installed in this process\n", stderr);
        std::abort();
    }
    instalada = &platform;
}

PlatformScope::~PlatformScope() { instalada = nullptr; }

}  // namespace plataforma
