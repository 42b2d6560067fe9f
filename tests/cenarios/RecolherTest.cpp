// Clicking the arrow, the automatic re-collapse and the arrow on the wrong side.

#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

TEST_F(Cenario, ALeftClickTogglesAndARightClickOpensTheMenuLeavingTheBarAlone) {
    primeiroUsoComASetaNoLugar();
    ASSERT_EQ(barra(), barraAberta);

    mac.person().leftClick("Esconder ícones");
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);

    usarOMenu([&](auto& sessao) {
        sessao.look([&](const plataforma::Menu&) { EXPECT_EQ(barra(), barraRecolhida); }).dismiss();
    });
    EXPECT_EQ(barra(), barraRecolhida);

    mac.person().leftClick("Mostrar ícones escondidos");
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
    EXPECT_FALSE(mac.person().openMenu());
}

TEST_F(Cenario, TheBarCollapsesByItselfAfterTheChosenDelay) {
    mac.appDefaults().setInteger("recolherDepois", 5);
    primeiroUsoComASetaNoLugar();
    mac.person().leftClick("Esconder ícones");
    mac.runUntilIdle();
    mac.person().leftClick("Mostrar ícones escondidos");
    umMomento();
    ASSERT_EQ(barra(), barraAberta);

    // Five seconds after the click the arrow turns; the icons go a moment later.
    esperar(4.4);
    EXPECT_FALSE(setaRecolhida()) << barra();
    esperar(0.2);
    EXPECT_TRUE(setaRecolhida()) << barra();
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Cenario, WithNeverTheBarStaysExpanded) {
    mac.appDefaults().setInteger("recolherDepois", 0);
    primeiroUsoComASetaNoLugar();
    mac.person().leftClick("Esconder ícones");
    mac.runUntilIdle();
    mac.person().leftClick("Mostrar ícones escondidos");
    mac.runUntilIdle();

    esperar(600);
    EXPECT_EQ(barra().rfind("Nuvem Conversa", 0), 0u) << barra();
    EXPECT_FALSE(setaRecolhida()) << barra();
}

// The divider can no longer be glued, and the person has dragged the arrow left of it.
class SetaDoLadoErrado : public Cenario {
protected:
    void aSetaFicaALadoErradoDaBarrinha() {
        primeiroUsoComASetaNoLugar();
        mac.appDefaults().setInteger("recolherDepois", 0);
        mac.menuBar().setHonoursStoredPositions(false);
        auto divisoria = mac.findItem("Barrinha do Quandri");
        ASSERT_TRUE(divisoria);
        ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", divisoria->frame.minX() - 20));
        esperar(3);
    }
};

TEST_F(SetaDoLadoErrado, TenAttemptsEndInTheAlert) {
    aSetaFicaALadoErradoDaBarrinha();

    mac.person().leftClick("Esconder ícones");
    esperar(2.1);  // the gluing run tries its six gaps
    esperar(2.6);
    EXPECT_TRUE(mac.alertsShown().empty());
    esperar(0.2);

    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Não deu para recolher agora");
    EXPECT_EQ(quantasComecam("não recolheu (tentativa "), 10);
    EXPECT_NE(barra().find("Nuvem"), std::string::npos);
    EXPECT_FALSE(setaRecolhida()) << barra();
}

TEST_F(SetaDoLadoErrado, ANewCollapseRequestEndsTheAttemptsOfTheOlderOne) {
    aSetaFicaALadoErradoDaBarrinha();

    // The person clicks, and clicks again while the first request is still trying.
    mac.person().leftClick("Esconder ícones");
    esperar(3);
    ASSERT_GT(quantasComecam("não recolheu (tentativa "), 0);
    mac.person().leftClick("Esconder ícones");
    esperar(10);

    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Não deu para recolher agora");
    EXPECT_EQ(quantasComecam("não recolheu (tentativa 10)"), 1);
}

TEST_F(SetaDoLadoErrado, TwoCollapseRequestsWaitingForOneGluingRunMakeOneChainOfAttempts) {
    aSetaFicaALadoErradoDaBarrinha();

    // Both clicks come while the gluing run of the first one goes on.
    mac.person().leftClick("Esconder ícones");
    esperar(0.5);
    mac.person().leftClick("Esconder ícones");
    esperar(10);

    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(quantasComecam("não recolheu (tentativa 10)"), 1);
    EXPECT_EQ(quantasComecam("não recolheu (tentativa 2)"), 1);
}

}  // namespace
}  // namespace cenarios
