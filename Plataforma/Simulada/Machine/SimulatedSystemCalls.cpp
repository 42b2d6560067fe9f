/*
 * Answers from scripted data in the C manner: 0 on success, -1 with errno on failure. Both readers
 * serve two steps, a call without a buffer for the size and one to fetch, and look the data up
 * afresh each time, so a process table that grows in between ends in ENOMEM.
 */
#include "Plataforma/Simulada/Machine/SimulatedSystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace plataforma::simulada {

SimulatedSystemCalls::SimulatedSystemCalls()
    : values_{{"hw.model", std::string("Mac14,2")}, {"sysctl.proc_translated", std::int32_t{1}}} {}

int SimulatedSystemCalls::sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) {
    if (!name) {
        errno = EFAULT;
        return -1;
    }
    auto found = values_.find(name);
    if (found == values_.end()) {
        errno = ENOENT;
        return -1;
    }
    if (auto* failure = std::get_if<Failure>(&found->second)) {
        errno = failure->errno_;
        return -1;
    }

    std::vector<unsigned char> bytes;
    if (auto* text = std::get_if<std::string>(&found->second)) {
        bytes.assign(text->begin(), text->end());
        // With its NUL, "Mac14,2" needs 8 bytes.
        bytes.push_back(0);
    } else {
        auto number = std::get<std::int32_t>(found->second);
        bytes.resize(sizeof number);
        std::memcpy(bytes.data(), &number, sizeof number);
    }

    // Nothing asked for and nowhere to say the size: nothing to do.
    if (!oldlenp) {
        if (!oldp) return 0;
        errno = EFAULT;
        return -1;
    }
    if (!oldp) {
        *oldlenp = bytes.size();
        return 0;
    }
    // With room for 5 bytes, "Mac14,2" arrives as "Mac14" without a NUL, *oldlenp becomes 5 and
    // the call fails.
    auto copied = std::min(*oldlenp, bytes.size());
    std::memcpy(oldp, bytes.data(), copied);
    *oldlenp = copied;
    if (copied < bytes.size()) {
        errno = ENOMEM;
        return -1;
    }
    return 0;
}

int SimulatedSystemCalls::processesOfUser(std::uint32_t who, ProcessRecord* oldp, std::size_t* oldlenp) {
    if (!oldlenp) {
        errno = EINVAL;
        return -1;
    }
    std::vector<ProcessRecord> table;
    if (who == uid && table_) table = table_();
    const std::size_t needs = table.size() * sizeof(ProcessRecord);
    if (!oldp) {
        *oldlenp = needs;
        return 0;
    }
    // Only whole records are copied: a buffer of two and a half records takes two, and the length
    // is set to exactly two.
    const std::size_t fitting = std::min(table.size(), *oldlenp / sizeof(ProcessRecord));
    std::copy_n(table.begin(), fitting, oldp);
    *oldlenp = fitting * sizeof(ProcessRecord);
    if (fitting < table.size()) {
        errno = ENOMEM;
        return -1;
    }
    return 0;
}

int SimulatedSystemCalls::kill(std::int32_t pid, int signalNumber) {
    // Recorded before the outcome is known, so failed kills count too; the 65th pushes out the
    // first.
    kills_.emplace_back(pid, signalNumber);
    if (kills_.size() > killsKept) kills_.pop_front();
    if (kill_ && kill_(pid, signalNumber)) return 0;
    errno = ESRCH;
    return -1;
}

}  // namespace plataforma::simulada
