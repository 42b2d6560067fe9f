// The divider following the arrow: Command-drags, gaps, the gluing queue and "next to the clock".

#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

TEST_F(Cenario, CommandDraggingTheArrowWhileExpandedGluesTheNextGenerationLeftOfIt) {
    primeiroUsoComASetaNoLugar();
    auto geracao = mac.appDefaults().integerForKey("barrinhaNumero");

    // Between Wi-Fi and Bateria.
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1320));
    esperar(1);

    EXPECT_EQ(
        barra(),
        "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight Wi-Fi │ "
        "›› Bateria Central 09:00");
    EXPECT_EQ(mac.appDefaults().integerForKey("barrinhaNumero"), geracao + 1);
    EXPECT_EQ(quantasComecam("divisa arrastada para "), 2);
}

TEST_F(Cenario, CommandDraggingTheArrowWhileCollapsedCollapsesAgainAtTheNewPlace) {
    primeiroUsoComASetaNoLugar();
    mac.person().leftClick("Esconder ícones");
    umMomento();
    ASSERT_EQ(barra(), barraRecolhida);

    ASSERT_TRUE(mac.person().commandDrag("Mostrar ícones escondidos", 1320));
    esperar(1);

    // Wi-Fi, right of the arrow before, hides too: the bar collapsed again at the new place.
    EXPECT_EQ(barra(), "‹‹ Bateria Central 09:00");
}

TEST_F(Cenario, AnItemInTheWayMakesTheGluingTryAWiderGap) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    // Another app keeps an empty item right where the divider would go.
    auto seta = mac.appDefaults().doubleForKey(chaveDaSeta);
    mac.addApp("com.exemplo.vazio", "Vazio");
    mac.addStatusItem({.owner = "com.exemplo.vazio",
                       .title = "",
                       .length = 0,
                       .autosaveName = "Item-0",
                       .storedPosition = seta + 1,
                       .description = ""});

    abrirOApp();
    esperar(2);

    EXPECT_EQ(quantasComecam("colando a barrinha "), 2);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Cenario, AtLoginTheGluingWaitsForTheBarToLayTheItemsOutAndThenCollapses) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    // As at login: the system lays new items out only 3 s after they were made.
    mac.menuBar().setLayoutLatency(3);

    abrirOApp();
    esperar(2.9);
    EXPECT_EQ(barra(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
              "Wi-Fi Bateria Central 09:00")
        << "the arrow and the divider are not on the bar yet";
    esperar(1);

    // The app waited: one gluing run with the narrowest gap, and a collapse that worked at once.
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasComecam("colando a barrinha "), 1);
    EXPECT_EQ(quantasComecam("não recolheu"), 0);
    EXPECT_TRUE(mac.alertsShown().empty());
}

TEST_F(Cenario, ABarThatNeverLaysTheItemsOutEndsTheWaitAndTheRunAfterALimit) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    mac.menuBar().setLayoutLatency(1000);

    abrirOApp();
    esperar(10);
    EXPECT_TRUE(mac.alertsShown().empty()) << "the app waits 10 s for the bar";
    esperar(50);

    EXPECT_EQ(quantasComecam("não consegui colar a barrinha na divisa"), 1);
    // Wider gaps cannot help a bar that places nothing: the run ends, and the collapse gives up.
    EXPECT_EQ(quantasComecam("colando a barrinha "), 1);
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Não deu para recolher agora");
}

TEST_F(Cenario, RequestsDuringAGluingRunWaitForItInOrderAndStartNoSecondRun) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    mac.privacyGrants().setScreenCaptureAllowed(false);

    // The launch starts a gluing run and queues its collapse; the person clicks the arrow at once.
    mac.launch(velarim::principal);
    esperar(0.15);
    ASSERT_TRUE(mac.person().leftClick("Esconder ícones"));
    esperar(1);

    EXPECT_EQ(quantasComecam("colando a barrinha "), 1);
    EXPECT_EQ(quantasVezes("recolher pedido"), 2);
    EXPECT_EQ(quantasVezes("recolheu"), 2);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Cenario, NextToTheClockWhileCollapsedExpandsMovesTheArrowAndCollapsesAgain) {
    primeiroUsoComASetaNoLugar();
    mac.person().leftClick("Esconder ícones");
    mac.runUntilIdle();

    ASSERT_TRUE(escolherNoMenu("Pôr a divisa perto do relógio"));
    esperar(0.2);
    EXPECT_EQ(mac.appDefaults().doubleForKey(chaveDaSeta), 1.0);
    // Control Center stays pinned next to the clock: the arrow comes just left of it.
    EXPECT_NE(barra().find("›› Central 09:00"), std::string::npos);

    esperar(1);
    EXPECT_EQ(barra(), "‹‹ Central 09:00");
    EXPECT_EQ(quantasVezes("pondo a divisa perto do relógio"), 1);
}

// Replacing the arrow removes its key and writes the new one, each change heard at once inside the
// call that made it: that is no drag, so one gluing run follows, with one new divider generation.
class PertoDoRelogio : public Cenario {
protected:
    void escolherComABarra(bool recolhida) {
        primeiroUsoComASetaNoLugar();
        if (recolhida) {
            mac.person().leftClick("Esconder ícones");
            esperar(1);
            ASSERT_EQ(barra(), barraRecolhida);
        }
        geracao = mac.appDefaults().integerForKey("barrinhaNumero");
        linhasAntes = diario().size();
        ASSERT_TRUE(escolherNoMenu("Pôr a divisa perto do relógio"));
        esperar(2);
    }
    std::vector<std::string> linhasDepois() const {
        auto todas = diario();
        return {todas.begin() + static_cast<long>(linhasAntes), todas.end()};
    }
    long comecam(const std::string& inicio) const {
        long n = 0;
        for (const auto& l : linhasDepois()) n += l.rfind(inicio, 0) == 0;
        return n;
    }
    void colouUmaVez() {
        EXPECT_EQ(mac.appDefaults().integerForKey("barrinhaNumero"), geracao + 1);
        EXPECT_EQ(comecam("colando a barrinha "), 1);
        EXPECT_EQ(comecam("divisa arrastada para "), 0);
        EXPECT_EQ(comecam("não consegui colar"), 0);
        EXPECT_EQ(mac.appDefaults().doubleForKey(chaveDaSeta), 1.0);
    }

    long geracao = 0;
    std::size_t linhasAntes = 0;
};

TEST_F(PertoDoRelogio, ExpandedTheArrowMovesAndTheDividerIsGluedOnceLeftOfIt) {
    escolherComABarra(false);
    colouUmaVez();
    EXPECT_NE(barra().find("│ ››"), std::string::npos) << barra();
}

TEST_F(PertoDoRelogio, CollapsedItExpandsMovesTheArrowGluesOnceAndCollapsesAgain) {
    escolherComABarra(true);
    colouUmaVez();
    EXPECT_EQ(barra().rfind("‹‹ ", 0), 0u) << barra();
    EXPECT_EQ(comecam("recolheu"), 1);
}

}  // namespace
}  // namespace cenarios
