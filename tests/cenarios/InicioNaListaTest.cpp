// Launching on macOS 27: no divider, a later launch collapses through the list once the file reads,
// and the arrow's span comes from Accessibility, measured at most once a second of the system's
// uptime.

#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

class InicioNaLista : public NoMacOS27 {};

TEST_F(InicioNaLista, ALaterLaunchCollapsesOnceTheFileReadsAndMakesNoDivider) {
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

TEST_F(InicioNaLista, ALaterLaunchWithoutTheFileLeavesEverythingInSightAndAsksNothing) {
    primeiroUsoComASetaNoLugar();
    fecharOApp();
    abrirOApp();
    esperar(5);
    EXPECT_EQ(barra().find("Nuvem"), 0u) << barra();
    EXPECT_TRUE(mac.alertsShown().empty());
    EXPECT_TRUE(mac.openPanels().shown().empty());
    EXPECT_TRUE(temNoDiario("Central de Controle: sem acesso ao arquivo"));
}

// The pointer asks for the arrow's span at every movement; Accessibility is asked at most once a
// second, by the system's uptime, so a clock set forward an hour does not make every movement measure again.
TEST_F(InicioNaLista, TheArrowsSpanIsMeasuredOnceASecondOfUptime) {
    comAcesso();
    const int eu = mac.runs().back().processIdentifier;
    auto mexer = [&] {
        mac.person().movePointer({700, 400}, 0.05);
        mac.person().movePointerOnto("Esconder ícones", 0.05);
    };
    esperar(2);
    mexer();
    const auto depoisDaPrimeira = mac.accessibility().roundTripsTo(eu);
    ASSERT_GT(depoisDaPrimeira, 0);
    mac.moveWallClock(3600);
    mexer();
    mexer();
    EXPECT_EQ(mac.accessibility().roundTripsTo(eu), depoisDaPrimeira) << "within a second: the measure kept";

    esperar(1.5);
    mexer();
    EXPECT_GT(mac.accessibility().roundTripsTo(eu), depoisDaPrimeira) << "a second of uptime later: measured";
}

}  // namespace
}  // namespace cenarios
