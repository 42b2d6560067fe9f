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

// As a Mac's log, it holds so many entries: a new one drops the oldest, and the entries keep the
// numbers they were written with, so a reader can still find where a run's lines begin.
TEST(SimulatedLog, HoldsItsCapacityDroppingTheOldestAndKeepsEachEntrysNumber) {
    VirtualClock relogio;
    SimulatedLog log(relogio, 3);
    int ouvidas = 0;
    log.setListener([&](const SimulatedLog::Entry&) { ++ouvidas; });
    auto textos = [](auto entradas) {
        Lista t;
        for (const auto& e : entradas) t.push_back(e.text);
        return t;
    };
    for (int i = 0; i < 5; ++i) log.write(Subsistema, "Barra", LogLevel::standard, std::to_string(i));

    EXPECT_EQ(ouvidas, 5);
    EXPECT_EQ(textos(log.entries()), (Lista{"2", "3", "4"}));
    EXPECT_EQ(log.nextNumber(), 5u);
    EXPECT_FALSE(log.contains("1"));
    // Numbers before the oldest kept, past the newest, or in the wrong order find what is there.
    EXPECT_EQ(textos(log.between(0, 4)), (Lista{"2", "3"}));
    EXPECT_EQ(textos(log.between(3)), (Lista{"3", "4"}));
    EXPECT_EQ(textos(log.between(4, 9)), (Lista{"4"}));
    EXPECT_EQ(textos(log.between(4, 1)), Lista{});

    // Cleared entries keep their numbers too.
    log.clear();
    log.write(Subsistema, "Barra", LogLevel::standard, "5");
    EXPECT_EQ(textos(log.between(5)), (Lista{"5"}));
    EXPECT_EQ(textos(log.between(0, 5)), Lista{});
    EXPECT_EQ(log.nextNumber(), 6u);
}
