// Launching on macOS 27: no divider, a later launch collapses through the list once the file reads,
// and the arrow's span comes from Accessibility, measured at most once a second of the system's
// uptime.

#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

class InicioNaLista : public NoMacOS27 {};

TEST_P(InicioNaLista, ALaterLaunchCollapsesOnceTheFileReadsAndMakesNoDivider) {
    comAcesso();
    fecharOApp();
    mac.appDefaults().setObject("NSStatusItem Preferred Position Velarim.barrinha",
                                plataforma::PropertyList(40.0));
    abrirOApp();
    esperar(1.4);
    EXPECT_TRUE(guardados().empty());
    esperar(0.2);
    EXPECT_FALSE(guardados().empty());
    esperar(2);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_FALSE(mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.barrinha"));
    for (const auto& item : mac.statusItems())
        EXPECT_EQ(item.autosaveName.rfind("Velarim.barrinha", 0), std::string::npos) << item.autosaveName;
    EXPECT_EQ(quantasComecam("Central de Controle: chaves "), 1) << todoODiario();
    // With the file readable the menu no longer offers to grant it.
    for (const auto& item : abrirOMenu()->items())
        EXPECT_NE(item->title, "Liberar a lista da barra de menus…");
}

TEST_P(InicioNaLista, ALaterLaunchWithoutTheFileLeavesEverythingInSightAndAsksNothing) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    abrirOApp();
    esperar(5);
    EXPECT_EQ(barra().find("Nuvem"), 0u) << barra();
    EXPECT_TRUE(mac.alertsShown().empty());
    EXPECT_TRUE(mac.openPanels().shown().empty());
    EXPECT_TRUE(temNoDiario("Central de Controle: sem acesso ao arquivo"));
}

// The pointer asks for the arrow's span at every movement. Read through Accessibility from the
// main thread, the app's own element would cost its timeout at each ask, since the app's own main
// thread is the one that answers it; the arrow's window tells the span without waiting.
TEST_P(InicioNaLista, TheArrowsSpanComesFromItsWindowSoThePointerNeverHoldsTheMainThread) {
    comAcesso();
    const int eu = mac.runs().back().processIdentifier;
    const auto idas = mac.accessibility().roundTripsTo(eu);
    const double bloqueado = mac.accessibility().mainThreadBlockedSeconds();
    const auto antes = mac.clock().now();
    for (int i = 0; i < 5; ++i) {
        mac.person().movePointer({700, 400}, 0.3);
        ASSERT_TRUE(mac.person().movePointerOnto("Esconder ícones", 0.3));
        mac.person().rest(0.5);
    }
    EXPECT_EQ(quantasVezes("mouse parou nos ícones"), 5) << "the rests on the arrow are seen";
    EXPECT_EQ(mac.accessibility().roundTripsTo(eu), idas);
    EXPECT_EQ(mac.accessibility().mainThreadBlockedSeconds(), bloqueado);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(antes), 5 * 1.1, 1e-4) << "nothing waited";
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, InicioNaLista, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
