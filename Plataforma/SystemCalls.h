#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

// The C library and the window server's lists, as thin as their C forms.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    // sysctlbyname: with no buffer, answers the size needed; 0 on success, -1 on failure.
    virtual int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) = 0;
    // CGWindowListCopyWindowInfo(kCGWindowListOptionAll or on-screen only): one dictionary per
    // window with "kCGWindowLayer", "kCGWindowBounds" ({X, Y, Width, Height}, top-left origin),
    // "kCGWindowOwnerPID" and "kCGWindowIsOnscreen"; absent when the list can't be read.
    virtual std::optional<PropertyList::Array> copyWindowInfo(bool onScreenOnly) const = 0;
    // CGWindowLevelForKey(kCGStatusWindowLevelKey), and the pop-up menu level.
    virtual long statusWindowLevel() const = 0;
    virtual long popUpMenuWindowLevel() const = 0;
};

// Starting a process (NSTask).
class Tasks {
public:
    virtual ~Tasks() = default;
    // Starts executable with exactly these arguments; an error when it could not start.
    virtual std::optional<std::string> launch(const std::string& executable,
                                              const std::vector<std::string>& arguments) = 0;
};

}  // namespace plataforma
