// Launching, relaunching and quitting, as the person sees them.

#include <csignal>

#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::simulada::RunEnd;

TEST_F(Cenario, FirstLaunchGluesTheDividerRemembersTheWelcomeAndCollapsesNothing) {
    abrirOApp();
    // Far beyond the second or so in which a later launch collapses, so an unwanted collapse would
    // have shown by now.
    esperar(5);

    // Items without a stored place appear at the left end, the divider left of the arrow; the arrow
    // points as an expanded bar's does.
    EXPECT_EQ(
        barra(),
        "│ ›› Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
        "Wi-Fi Bateria Central 09:00");
    EXPECT_TRUE(mac.appDefaults().boolForKey("jaExplicou"));
    EXPECT_EQ(quantasVezes("permissões: Acessibilidade=true Gravação=true"), 1);
    EXPECT_FALSE(mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.barrinha"));
}

TEST_F(Cenario, SecondLaunchCollapsesOneSecondAfterLaunching) {
    primeiroUsoComASetaNoLugar();
    ASSERT_EQ(barra(), barraAberta);
    fecharOApp();

    abrirOApp();
    esperar(0.9);
    // The two checks, at 0.9 and 1.1 s, bracket the one-second delay.
    EXPECT_FALSE(setaRecolhida()) << barra();
    esperar(0.2);
    EXPECT_TRUE(setaRecolhida()) << barra();
    // The arrow turns first; the row of items is compared only after a further moment.
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Cenario, SecondLaunchWithoutScreenRecordingCollapsesWithoutWaiting) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    // Changed while the app is closed, so the new launch starts without the permission. The
    // collapse then comes within 0.5 s rather than after one second.
    mac.privacyGrants().setScreenCaptureAllowed(false);

    abrirOApp();
    // The divider glues in one round of 0.35 s; the collapse follows it at once.
    esperar(0.5);
    EXPECT_TRUE(setaRecolhida()) << barra();
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes("permissões: Acessibilidade=true Gravação=false"), 1);
}

TEST_F(Cenario, TheDividerGetsANewGenerationAtEveryLaunchAndForgetsTheOldOnes) {
    primeiroUsoComASetaNoLugar();
    auto primeira = mac.appDefaults().integerForKey("barrinhaNumero");
    // Numbers start at 1. With a first number of 0 the loop below would have nothing to check;
    // with 1, the second launch gets 2 and the loop looks for the key ending in 1.
    ASSERT_GE(primeira, 1);
    fecharOApp();

    abrirOApp();
    esperar(2);
    auto segunda = mac.appDefaults().integerForKey("barrinhaNumero");
    EXPECT_EQ(segunda, primeira + 1);
    for (long n = 1; n < segunda; ++n) {
        EXPECT_FALSE(mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.barrinha." +
                                                    std::to_string(n)))
            << n;
    }
    // The current number's place must remain, so clearing the old ones may not sweep up every key.
    EXPECT_TRUE(mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.barrinha." +
                                               std::to_string(segunda)));
}

TEST_F(Cenario, SigtermEndsTheAppThroughTheOrdinaryTermination) {
    abrirOApp();
    mac.sendSignal(SIGTERM);
    mac.runUntilIdle();

    EXPECT_FALSE(mac.isRunning());
    // Tells an orderly termination from a process merely gone, which the check above would also
    // accept.
    EXPECT_EQ(mac.runs().back().end, RunEnd::terminated);
    // Neither the divider nor the arrow is left in the bar.
    EXPECT_EQ(barra(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
              "Wi-Fi Bateria Central 09:00");
}

}  // namespace
}  // namespace cenarios
