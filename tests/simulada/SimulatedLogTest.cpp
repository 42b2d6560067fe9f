#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedLog.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

using plataforma::LogLevel;
using plataforma::simulada::SimulatedLog;
using plataforma::simulada::VirtualClock;
using Lista = std::vector<std::string>;

namespace {
constexpr auto Subsistema = "com.example.arbitrary";
}

TEST(SimulatedLog, KeepsEachEntryDatedByTheClock) {
    VirtualClock relogio;  // starts at 09:00:00 UTC
    SimulatedLog log(relogio);
    Lista ouvidas;
    log.setListener([&](const SimulatedLog::Entry& e) { ouvidas.push_back(SimulatedLog::formatEntry(e)); });

    log.write(Subsistema, "Barra", LogLevel::standard, "primeira");
    relogio.advance(61.25);
    log.write(Subsistema, "Outra", LogLevel::error, "falhou");
    log.write(Subsistema, "Barra", LogLevel::standard, "segunda");

    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[1].time, relogio.now());
    EXPECT_EQ(log.entries()[1].level, LogLevel::error);
    EXPECT_EQ(log.texts(Subsistema, "Barra"), (Lista{"primeira", "segunda"}));
    EXPECT_TRUE(log.contains("falhou"));
    EXPECT_FALSE(log.contains("falh"));  // whole texts only
    EXPECT_EQ(ouvidas, (Lista{"09:00:00.000 com.example.arbitrary[Barra] primeira",
                              "09:01:01.250 com.example.arbitrary[Outra] falhou (error)",
                              "09:01:01.250 com.example.arbitrary[Barra] segunda"}));

    log.clear();
    EXPECT_TRUE(log.entries().empty());
}

// A reader that takes each entry as it comes lets the log keep only the last ones.
TEST(SimulatedLog, KeepsOnlyTheLastEntriesWhenAskedAndHandsEachToItsListener) {
    VirtualClock relogio;
    SimulatedLog log(relogio);
    log.keepAtMost(3);
    int ouvidas = 0;
    log.setListener([&](const SimulatedLog::Entry&) { ++ouvidas; });
    for (int i = 0; i < 100; ++i) log.write(Subsistema, "Barra", LogLevel::standard, std::to_string(i));
    EXPECT_EQ(ouvidas, 100);
    EXPECT_GE(log.entries().size(), 3u);
    EXPECT_LT(log.entries().size(), 6u);
    EXPECT_EQ(log.entries().back().text, "99");
    EXPECT_FALSE(log.contains("0"));
}
