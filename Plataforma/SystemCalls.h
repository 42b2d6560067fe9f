#pragma once

#include <cstddef>
#include <cstdint>

namespace plataforma {

// The C library calls the product makes, as thin as their C forms.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    // sysctlbyname: with no buffer, answers the size needed in *oldlenp; 0 on success, -1 on failure.
    virtual int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) = 0;

    // One process as the kernel's process table gives it (the parts of kinfo_proc the product
    // reads): its identifier, its command name (at most 16 characters, NUL-terminated) and when it
    // started, in seconds and microseconds since 1970.
    struct ProcessRecord {
        std::int32_t pid = 0;
        char command[17] = {};
        std::int64_t startSeconds = 0;
        std::int32_t startMicroseconds = 0;
    };
    // sysctl {CTL_KERN, KERN_PROC, KERN_PROC_UID, uid}: the processes of that user, in records.
    // With no buffer, answers in *oldlenp the bytes needed now (the table may grow before the next
    // call); with one, fills what fits, sets *oldlenp to the bytes copied and fails with ENOMEM
    // when the table did not fit. 0 on success, -1 on failure.
    virtual int processesOfUser(std::uint32_t uid, ProcessRecord* oldp, std::size_t* oldlenp) = 0;
    virtual std::uint32_t getuid() = 0;
    // kill(2): 0 when the signal was sent, -1 otherwise.
    virtual int kill(std::int32_t pid, int signalNumber) = 0;
};

}  // namespace plataforma
