/*
 * Exercises Preferencias against a defaults store held in memory: load reads what the test put in
 * valores, and save fills valores and records the order of its keys in escritas. The delay is an
 * optional number of seconds in which std::nullopt means never, stored as 0. The tests cover
 * defaults, odd stored values, round trips, the names shown for delays, and equality, on which
 * several of the other checks rest.
 */
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "VelarimCore/Preferencias.h"
#include "tests/core/Fakes.h"

namespace velarim {
namespace {

using plataforma::PropertyList;
using Kind = PropertyList::Kind;

TEST(Preferencias, EmptyDefaultsLoadTenSecondsNotExplainedAndEverySwitchOn) {
    const teste::DefaultsEmMemoria defaults;
    const auto p = Preferencias::load(defaults);
    EXPECT_EQ(p.recolherDepois, 10);
    EXPECT_FALSE(p.jaExplicou);
    EXPECT_TRUE(p.mostrarAoPassar);
    EXPECT_TRUE(p.mostrarAoRolar);
    EXPECT_TRUE(p.segundaBarra);
    // Ties what load falls back on to the initial values of a fresh object, so the two cannot
    // drift apart.
    EXPECT_EQ(p, Preferencias{});
}

TEST(Preferencias, StoredDelayBelowOneLoadsAsNever) {
    struct Caso {
        PropertyList guardado;
        std::optional<long> esperado;
    };
    // 1 is the smallest delay kept; 0 and -3 both load as never.
    const std::array casos = {
        Caso{0, std::nullopt},
        Caso{-3, std::nullopt},
        Caso{1, 1},
        Caso{45, 45},
        // What a hand-typed `defaults write` leaves: a text, read as Foundation reads integers.
        Caso{"30", 30},
    };
    for (const auto& c : casos) {
        teste::DefaultsEmMemoria defaults;
        defaults.valores["recolherDepois"] = c.guardado;
        // The -1 only makes "never" printable in the failure message.
        EXPECT_EQ(Preferencias::load(defaults).recolherDepois, c.esperado) << c.esperado.value_or(-1);
    }
}

TEST(Preferencias, DelayOutsideTheMenusChoicesAndNeverSurviveARoundTrip) {
    // 45 is not among the choices of tempos(), yet it must come back as 45 and not as the nearest
    // choice.
    const std::array<std::optional<long>, 2> valores = {45, std::nullopt};
    for (const auto& valor : valores) {
        teste::DefaultsEmMemoria defaults;
        Preferencias p;
        p.recolherDepois = valor;
        p.save(defaults);
        // Never is written as an explicit 0. Leaving the key out would not do, since a missing key
        // loads as 10 seconds.
        EXPECT_EQ(defaults.valores.at("recolherDepois"), PropertyList(valor.value_or(0)));
        EXPECT_EQ(Preferencias::load(defaults).recolherDepois, valor);
    }
}

TEST(Preferencias, AStoredFalseSwitchStaysOffAndLeavesTheOthersOn) {
    struct Caso {
        const char* chave;
        // A pointer to member lets one loop pair each key with the field it must reach.
        bool Preferencias::*campo;
    };
    constexpr Caso casos[] = {
        {"mostrarAoPassar", &Preferencias::mostrarAoPassar},
        {"mostrarAoRolar", &Preferencias::mostrarAoRolar},
        {"segundaBarra", &Preferencias::segundaBarra},
    };
    for (const auto& c : casos) {
        teste::DefaultsEmMemoria defaults;
        defaults.valores[c.chave] = false;
        // Comparing the whole object also shows that no other field moved from its default.
        auto esperado = Preferencias{};
        esperado.*c.campo = false;
        EXPECT_EQ(Preferencias::load(defaults), esperado) << c.chave;
    }

    // jaExplicou starts false, so it takes a stored true to show that the key is read.
    teste::DefaultsEmMemoria defaults;
    defaults.valores["jaExplicou"] = true;
    EXPECT_TRUE(Preferencias::load(defaults).jaExplicou);
}

TEST(Preferencias, SaveWritesEveryKeyInOrderAsIntegerAndBooleans) {
    teste::DefaultsEmMemoria defaults;
    // The values follow the order of the fields: delay, jaExplicou, mostrarAoPassar,
    // mostrarAoRolar, segundaBarra. Reordering the fields would change what this line means.
    const Preferencias p{30, true, false, true, false};
    p.save(defaults);

    EXPECT_EQ(defaults.escritas, (std::vector<std::string>{"recolherDepois", "jaExplicou", "mostrarAoPassar",
                                                           "mostrarAoRolar", "segundaBarra"}));
    struct Caso {
        const char* chave;
        PropertyList esperado;
        Kind tipo;
    };
    const std::array casos = {
        Caso{"recolherDepois", 30, Kind::integer},     Caso{"jaExplicou", true, Kind::boolean},
        Caso{"mostrarAoPassar", false, Kind::boolean}, Caso{"mostrarAoRolar", true, Kind::boolean},
        Caso{"segundaBarra", false, Kind::boolean},
    };
    for (const auto& c : casos) {
        const auto& guardado = defaults.valores.at(c.chave);
        // The kind is checked apart from the value, so a switch stored as the integer 1 fails
        // here.
        EXPECT_EQ(guardado.kind(), c.tipo) << c.chave;
        EXPECT_EQ(guardado, c.esperado) << c.chave;
    }
    EXPECT_EQ(Preferencias::load(defaults), p);
}

TEST(Preferencias, NomeUsesMinutesForWholeMinutesAndSecondsOtherwise) {
    const teste::TextosEntreColchetes pacote;
    struct Caso {
        std::optional<long> valor;
        const char* esperado;
    };
    // Only exact multiples of 60 turn into minutes: 120 gives 2 min, while 90 stays 90 s.
    const std::array casos = {
        Caso{std::nullopt, "[Nunca]"}, Caso{5, "[Depois de 5 s]"},   Caso{45, "[Depois de 45 s]"},
        Caso{60, "[Depois de 1 min]"}, Caso{90, "[Depois de 90 s]"}, Caso{120, "[Depois de 2 min]"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Preferencias::nome(c.valor, pacote), c.esperado) << c.valor.value_or(-1);
}

TEST(Preferencias, TemposOfferNeverThenFiveToSixtySeconds) {
    const teste::TextosEntreColchetes pacote;
    std::vector<std::string> nomes;
    for (const auto& t : Preferencias::tempos()) nomes.push_back(Preferencias::nome(t, pacote));
    // The order counts as well as the content, and the last choice, 60 seconds, shows as 1 min.
    EXPECT_EQ(nomes, (std::vector<std::string>{"[Nunca]", "[Depois de 5 s]", "[Depois de 10 s]",
                                               "[Depois de 30 s]", "[Depois de 1 min]"}));
}

TEST(Preferencias, EqualityComparesEveryField) {
    using Mudanca = void (*)(Preferencias&);
    // Each change moves one field away from its default. The delay has two, because another number
    // and no number at all must both count as different.
    constexpr Mudanca mudancas[] = {
        [](Preferencias& p) { p.recolherDepois = 5; },
        [](Preferencias& p) { p.recolherDepois = std::nullopt; },
        [](Preferencias& p) { p.jaExplicou = true; },
        [](Preferencias& p) { p.mostrarAoPassar = false; },
        [](Preferencias& p) { p.mostrarAoRolar = false; },
        [](Preferencias& p) { p.segundaBarra = false; },
    };
    for (std::size_t i = 0; i < std::size(mudancas); ++i) {
        Preferencias outra;
        mudancas[i](outra);
        EXPECT_NE(outra, Preferencias{}) << i;
    }

    Preferencias nunca, tambemNunca;
    // Two delays of never are equal, though neither holds a number.
    nunca.recolherDepois = tambemNunca.recolherDepois = std::nullopt;
    EXPECT_EQ(nunca, tambemNunca);
}

}  // namespace
}  // namespace velarim
