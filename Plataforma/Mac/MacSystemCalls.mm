#include "Plataforma/Mac/MacSystemCalls.h"

#include <algorithm>
#include <cstring>
#include <errno.h>
#include <signal.h>
#include <sys/sysctl.h>
#include <unistd.h>
#include <vector>

namespace plataforma::mac {

int MacSystemCalls::sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) {
    return ::sysctlbyname(name, oldp, oldlenp, nullptr, 0);
}

int MacSystemCalls::processesOfUser(std::uint32_t uid, ProcessRecord* oldp, std::size_t* oldlenp) {
    if (!oldlenp) {
        errno = EINVAL;
        return -1;
    }
    int name[] = {CTL_KERN, KERN_PROC, KERN_PROC_UID, static_cast<int>(uid)};
    const u_int length = sizeof(name) / sizeof(name[0]);
    if (!oldp) {
        std::size_t bytes = 0;
        if (::sysctl(name, length, nullptr, &bytes, nullptr, 0) != 0) return -1;
        *oldlenp = bytes / sizeof(kinfo_proc) * sizeof(ProcessRecord);
        return 0;
    }
    // The kernel's records, as many as the caller's buffer holds of the seam's.
    const std::size_t capacity = *oldlenp / sizeof(ProcessRecord);
    std::vector<kinfo_proc> records(capacity);
    std::size_t bytes = capacity * sizeof(kinfo_proc);
    const int result = ::sysctl(name, length, records.data(), &bytes, nullptr, 0);
    const int error = errno;
    if (result != 0 && error != ENOMEM) return -1;
    const std::size_t copied = std::min(capacity, bytes / sizeof(kinfo_proc));
    for (std::size_t i = 0; i < copied; ++i) {
        const extern_proc& process = records[i].kp_proc;
        ProcessRecord record;
        record.pid = process.p_pid;
        std::strncpy(record.command, process.p_comm, sizeof(record.command) - 1);
        record.startSeconds = process.p_starttime.tv_sec;
        record.startMicroseconds = process.p_starttime.tv_usec;
        oldp[i] = record;
    }
    *oldlenp = copied * sizeof(ProcessRecord);
    if (result != 0) {
        errno = error;
        return -1;
    }
    return 0;
}

std::uint32_t MacSystemCalls::getuid() { return ::getuid(); }

int MacSystemCalls::kill(std::int32_t pid, int signalNumber) { return ::kill(pid, signalNumber); }

}  // namespace plataforma::mac
