// The app's alerts while the person works in another app, whether the system grants the app's
// activation or declines it (macOS 14's cooperative activation may): they must come up where the
// person sees them, not behind the front app's windows.

#include <gtest/gtest.h>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

class AtivacaoRecusada : public Cenario, public ::testing::WithParamInterface<bool> {
protected:
    AtivacaoRecusada() : Cenario(comAOpcao()) {}
    static SimulatedMac::Options comAOpcao() {
        SimulatedMac::Options opcoes;
        opcoes.activationMayBeDeclined = GetParam();
        return opcoes;
    }
};

TEST_P(AtivacaoRecusada, TheScreenRecordingAlertReachesThePersonOverTheFrontApp) {
    mac.privacyGrants().setScreenCaptureAllowed(false);
    primeiroUsoComASetaNoLugar();
    const int finder = processoDe("com.apple.finder");
    ASSERT_NE(finder, 0);
    mac.activateOtherApp(finder);

    mac.answerNextAlert(plataforma::alertThirdButtonReturn);
    ASSERT_TRUE(escolherNoMenu("Liberar Gravação de Tela…"));
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Falta liberar a Gravação de Tela");
    EXPECT_FALSE(mac.alertsShown()[0].behindFrontApp);
    // Declined, the app stays behind the Finder, and its alert still shows over it.
    const bool recusada = GetParam();
    auto frente = mac.workspace().frontmostApplication();
    ASSERT_TRUE(frente);
    EXPECT_EQ(frente->processIdentifier() == finder, recusada);
    EXPECT_EQ(mac.application()->declinedActivations() > 0, recusada);
}

INSTANTIATE_TEST_SUITE_P(Ativacao, AtivacaoRecusada, ::testing::Values(false, true),
                         [](const auto& caso) { return caso.param ? "recusada" : "concedida"; });

}  // namespace
}  // namespace cenarios
