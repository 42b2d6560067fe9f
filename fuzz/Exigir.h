#pragma once

#include <cstdio>
#include <optional>
#include <string>

// Says which promise broke before stopping, so the crash report tells it.
inline void exigir(const std::optional<std::string>& quebra) {
    if (!quebra) return;
    std::fprintf(stderr, "broken: %s\n", quebra->c_str());
    __builtin_trap();
}
