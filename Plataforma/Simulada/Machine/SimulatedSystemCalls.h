#pragma once

// Stands for the C library's sysctlbyname on the Mac, for the values the product reads: texts
// (such as "hw.model", "Mac14,2") and 32-bit integers (such as "sysctl.proc_translated": 1 for a
// process translated by Rosetta, 0 for a native one on Apple silicon, and no such name at all on an
// Intel Mac). The C rules hold: with no buffer the call answers the size in *oldlenp; a text's size
// counts its NUL; a buffer too small receives what fits, *oldlenp becomes what was copied, and the
// call fails with ENOMEM; an unknown name fails with ENOENT; a name can be scripted to fail with
// any errno. The default machine is an Apple-silicon Mac14,2 running the x86-64 app under Rosetta.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Plataforma/SystemCalls.h"

namespace plataforma::simulada {

class SimulatedSystemCalls final : public SystemCalls {
public:
    SimulatedSystemCalls();

    int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp) override;
    // The kernel's process table comes from the machine's processes (setProcessTable); a user other
    // than the person's has none. kill reaches what setKill says, and fails with ESRCH otherwise.
    int processesOfUser(std::uint32_t uid, ProcessRecord* oldp, std::size_t* oldlenp) override;
    std::uint32_t getuid() override { return uid; }
    int kill(std::int32_t pid, int signalNumber) override;

    static constexpr std::uint32_t uid = 501;
    void setProcessTable(std::function<std::vector<ProcessRecord>()> table) { table_ = std::move(table); }
    // Answers whether a process took the signal.
    void setKill(std::function<bool(std::int32_t, int)> kill) { kill_ = std::move(kill); }
    // The kills the app sent, in order: the last `killsKept`, so a long session's restarts of the
    // system's agents keep the record flat.
    static constexpr std::size_t killsKept = 64;
    const std::deque<std::pair<std::int32_t, int>>& killsSent() const { return kills_; }

    void setText(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void setInt32(const std::string& name, std::int32_t value) { values_[name] = value; }
    // The name fails with this errno.
    void setFailure(const std::string& name, int errorNumber) { values_[name] = Failure{errorNumber}; }
    void remove(const std::string& name) { values_.erase(name); }

private:
    struct Failure {
        int errno_;
    };
    std::map<std::string, std::variant<std::string, std::int32_t, Failure>> values_;
    std::function<std::vector<ProcessRecord>()> table_;
    std::function<bool(std::int32_t, int)> kill_;
    std::deque<std::pair<std::int32_t, int>> kills_;
};

}  // namespace plataforma::simulada
