/*
 * Checks the simulated sysctlbyname and kill against the conventions of the C calls: 0 for
 * success, -1 with errno for failure, and a length that is read and written through a pointer.
 * Values and failures are scripted by name, and sent signals go into a bounded record.
 */
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/Machine/SimulatedSystemCalls.h"

namespace plataforma::simulada {
namespace {

TEST(SimulatedSystemCalls, aTextIsReadAsTheCLibraryReadsIt) {
    SimulatedSystemCalls calls;
    calls.setText("hw.model", "MacBookPro16,1");

    std::size_t tamanho = 0;
    // A null buffer asks for the size alone, which counts the terminating zero: 14 characters give
    // 15.
    ASSERT_EQ(calls.sysctlbyname("hw.model", nullptr, &tamanho), 0);
    EXPECT_EQ(tamanho, std::strlen("MacBookPro16,1") + 1);

    // Filled with 'x' so that the terminator checked below has to come from the call.
    std::string buffer(tamanho, 'x');
    ASSERT_EQ(calls.sysctlbyname("hw.model", buffer.data(), &tamanho), 0);
    EXPECT_STREQ(buffer.c_str(), "MacBookPro16,1");

    // Too small: what fits is copied, the length says so, and the call fails.
    char pequeno[4] = {};
    std::size_t cabe = sizeof pequeno;
    errno = 0;
    EXPECT_EQ(calls.sysctlbyname("hw.model", pequeno, &cabe), -1);
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_EQ(cabe, sizeof pequeno);
    // The four bytes hold no terminator, so the string is built with an explicit length.
    EXPECT_EQ(std::string(pequeno, 4), "MacB");
}

TEST(SimulatedSystemCalls, anIntegerUnknownNamesAndScriptedFailures) {
    SimulatedSystemCalls calls;
    std::int32_t valor = -1;
    std::size_t tamanho = sizeof valor;
    ASSERT_EQ(calls.sysctlbyname("sysctl.proc_translated", &valor, &tamanho), 0);
    // Nothing was set for this name, so 1 is what the machine answers from the start.
    EXPECT_EQ(valor, 1);
    EXPECT_EQ(tamanho, 4u);

    struct Case {
        const char* name;
        int errorNumber;
    };
    calls.remove("sysctl.proc_translated");
    calls.setFailure("hw.model", EPERM);
    static constexpr auto Cases = std::array{
        Case{"sysctl.proc_translated", ENOENT},
        Case{"hw.nothing", ENOENT},
        Case{"hw.model", EPERM},
    };
    for (const auto& c : Cases) {
        errno = 0;
        // The call can change the length, so it is set again for each case.
        tamanho = sizeof valor;
        EXPECT_EQ(calls.sysctlbyname(c.name, &valor, &tamanho), -1) << c.name;
        EXPECT_EQ(errno, c.errorNumber) << c.name;
    }
}

// Each kill is recorded, the latest ones only, whether a process took it or not.
TEST(SimulatedSystemCalls, theRecordOfKillsKeepsTheLatestOnly) {
    SimulatedSystemCalls calls;
    // The function decides whether a process took the signal; false becomes -1 with ESRCH, as for
    // pid 8.
    calls.setKill([](std::int32_t pid, int) { return pid == 7; });
    EXPECT_EQ(calls.kill(7, 15), 0);
    errno = 0;
    EXPECT_EQ(calls.kill(8, 15), -1);
    EXPECT_EQ(errno, ESRCH);
    // With the two kills above this makes killsKept + 1, so the first one, (7, 15), falls out and
    // (8, 15) becomes the oldest.
    for (std::size_t i = 1; i < SimulatedSystemCalls::killsKept; ++i) calls.kill(7, 9);
    ASSERT_EQ(calls.killsSent().size(), SimulatedSystemCalls::killsKept);
    EXPECT_EQ(calls.killsSent().front(), std::pair(8, 15)) << "the oldest kill is gone";
    EXPECT_EQ(calls.killsSent().back(), std::pair(7, 9));
}

}  // namespace
}  // namespace plataforma::simulada
