// A copy of the app opened while older copies run: the older ones are asked to quit, and those still
// running after the wait are forced.

#include <array>
#include <optional>

#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using Fim = plataforma::simulada::SimulatedRunningApplications::Ending;

TEST_F(Cenario, AnOlderCopyIsAskedToQuitAndForcedOnlyWhenItIsStillRunningAfterThreeSeconds) {
    struct Caso {
        std::optional<double> saiDepois;
        Fim fim;
        double quantoDemorou;
    };
    // The wait runs in slices of 0.1 s, so a quit is seen on the slice after it.
    constexpr auto casos = std::array{
        Caso{0.5, Fim::quit, 0.5},
        Caso{5, Fim::forced, 3},
        Caso{std::nullopt, Fim::forced, 3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.saiDepois.value_or(-1));
        const int antiga = mac.startOtherCopy({.quitsAfter = caso.saiDepois});
        abrirOApp();
        const auto* copia = mac.processes().find(antiga);
        ASSERT_TRUE(copia->ended);
        EXPECT_EQ(copia->ending, caso.fim);
        ASSERT_EQ(copia->askedToQuit.size(), 1u);
        EXPECT_NEAR(copia->ended->timeIntervalSince(copia->askedToQuit[0]), caso.quantoDemorou, 0.1001);
        // The new copy goes on launching: its arrow and divider come.
        esperar(2);
        EXPECT_TRUE(mac.isRunning());
        EXPECT_TRUE(temASeta()) << barra();
        fecharOApp();
    }
}

TEST_F(Cenario, EveryOlderCopyIsAskedAtOnceAndOnlyTheOneThatRefusesIsForced) {
    const int obediente = mac.startOtherCopy({.quitsAfter = 1});
    const int teimosa = mac.startOtherCopy({.quitsAfter = std::nullopt});
    abrirOApp();

    const auto* a = mac.processes().find(obediente);
    const auto* b = mac.processes().find(teimosa);
    ASSERT_TRUE(a->ended && b->ended);
    EXPECT_EQ(a->askedToQuit, b->askedToQuit);
    EXPECT_EQ(a->ending, Fim::quit);
    EXPECT_EQ(b->ending, Fim::forced);
    // The app never asks itself to quit.
    EXPECT_TRUE(mac.isRunning());
    EXPECT_EQ(mac.runs().size(), 1u);
}

TEST_F(Cenario, WithoutOtherCopiesTheLaunchDoesNotWait) {
    const auto antes = mac.clock().now();
    abrirOApp();
    EXPECT_EQ(mac.clock().now(), antes);
}

}  // namespace
}  // namespace cenarios
