// The bar within the limits a Mac sets it: Control Center pinned next to the clock, the notch, the
// front app's menus, and status windows that are not on screen.

#include "Plataforma/Valores/PropertyList.h"
#include "Plataforma/Views.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::PropertyList;

// The line under the app's name in the status menu's header.
std::string linhaDoTopo(const std::shared_ptr<plataforma::Menu>& menu) {
    if (!menu) return "";
    for (const auto& v : menu->items().front()->view()->subviews())
        if (auto* rotulo = dynamic_cast<plataforma::Label*>(v.get());
            rotulo && rotulo->stringValue != "Quandri")
            return rotulo->stringValue;
    return "";
}

// The window list's entry for the window with this left edge, all windows listed.
std::optional<PropertyList> janelaEm(double x) {
    auto lista = plataforma::windowList().copyWindowInfo(false);
    for (const auto& janela : lista.value_or(PropertyList::Array{})) {
        const auto* limites = janela.find("kCGWindowBounds");
        if (limites && limites->find("X") && limites->find("X")->number() == x) return janela;
    }
    return std::nullopt;
}

TEST_F(Cenario, NextToTheClockPutsTheArrowJustLeftOfCentralAndACollapseLeavesCentralAndTheClock) {
    primeiroUsoComASetaNoLugar();
    ASSERT_TRUE(escolherNoMenu("Pôr a divisa perto do relógio"));
    esperar(1.5);
    EXPECT_EQ(
        barra(),
        "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight Wi-Fi "
        "Bateria │ ›› Central 09:00");

    mac.person().leftClick("Esconder ícones");
    esperar(1);
    EXPECT_EQ(barra(), "‹‹ Central 09:00");
    EXPECT_EQ(linhaDoTopo(abrirOMenu()), "Escondendo 15 ícones");
}

TEST_F(Cenario, AnotherAppsItemOrderedOutIsNotCountedAmongTheIconsACollapseHides) {
    primeiroUsoComASetaNoLugar();
    auto nuvem = mac.findItem("Nuvem").value();
    mac.menuBar().orderOut(*mac.menuBar().item(nuvem.id));
    ASSERT_EQ(barra().rfind("Conversa Música", 0), 0u) << barra();
    // The window list still has it, in its slot, only not on screen.
    auto janela = janelaEm(nuvem.frame.minX());
    ASSERT_TRUE(janela);
    EXPECT_FALSE(janela->find("kCGWindowIsOnscreen"));

    EXPECT_EQ(linhaDoTopo(abrirOMenu()), "Escondendo 11 ícones");
    mac.person().leftClick("Esconder ícones");
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(linhaDoTopo(abrirOMenu()), "Escondendo 11 ícones");
}

TEST_F(Cenario, AFrontAppWithManyMenusCoversTheLeftmostIconsAndTheBarStillCollapsesAndExpands) {
    primeiroUsoComASetaNoLugar();
    mac.menuBar().setFrontmostApp(
        plataforma::simulada::FrontmostApp{"Planilhas",
                                           {"Arquivo", "Editar", "Exibir", "Inserir", "Formatar", "Fórmulas",
                                            "Dados", "Gráficos", "Revisão", "Organizar", "Janela", "Ajuda"}},
        mac.textSystem());
    ASSERT_LT(mac.menuBar().frontmostAppMenus().back().frame.maxX(), mac.findItem("Notas")->frame.minX());
    EXPECT_EQ(barra(),
              "Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes │ ›› Spotlight Wi-Fi Bateria "
              "Central 09:00");

    mac.person().leftClick("Esconder ícones");
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);
    mac.person().leftClick("Mostrar ícones escondidos");
    esperar(1);
    EXPECT_EQ(barra().rfind("Notas Clima", 0), 0u) << barra();
}

// A 14-inch laptop whose notch leaves just room enough for every icon but the app's two.
class NotebookComNotch : public Cenario {
protected:
    NotebookComNotch() : Cenario(opcoes(), {.notchedLaptop = true}) {
        // Kept from an earlier Mac: between Spotlight (156) and Lembretes (186).
        mac.appDefaults().setDouble(chaveDaSeta, 170);
    }
};

TEST_F(NotebookComNotch, TheIconPushedUnderTheNotchIsNotShownAndTheCollapseHidesTheRest) {
    abrirOApp();
    esperar(1);
    const auto nuvem = mac.findItem("Nuvem").value();
    EXPECT_FALSE(nuvem.visible);
    EXPECT_LT(nuvem.frame.minX(), mac.menuBar().notch()->maxX());
    EXPECT_EQ(
        barra(),
        "Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes │ ›› Spotlight Wi-Fi "
        "Bateria Central 09:00");
    auto janela = janelaEm(nuvem.frame.minX());
    ASSERT_TRUE(janela);
    EXPECT_FALSE(janela->find("kCGWindowIsOnscreen"));

    // The header counts the icons the person sees go.
    EXPECT_EQ(linhaDoTopo(abrirOMenu()), "Escondendo 11 ícones");
    mac.person().leftClick("Esconder ícones");
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);

    mac.person().leftClick("Mostrar ícones escondidos");
    esperar(1);
    EXPECT_EQ(barra().rfind("Conversa Música", 0), 0u) << barra();
    EXPECT_FALSE(mac.findItem("Nuvem")->visible);
}

// The same laptop met for the first time: the bar puts a new item at its left end, under the notch.
class NotebookComNotchNovo : public Cenario {
protected:
    NotebookComNotchNovo() : Cenario(opcoes(), {.notchedLaptop = true}) {}
};

TEST_F(NotebookComNotchNovo, AnArrowUnderTheNotchIsPutInSightNextToTheSystemsIconsAndWorksFromThen) {
    abrirOApp();
    esperar(0.2);
    const auto novo = mac.findItem("Esconder ícones");
    ASSERT_TRUE(novo);
    // At the bar's left end, partly under the notch, so out of sight.
    EXPECT_FALSE(novo->visible);
    const auto notch = mac.menuBar().notch().value();
    EXPECT_LT(novo->frame.minX(), notch.maxX());
    EXPECT_GT(novo->frame.maxX(), notch.minX());

    esperar(1.3);
    const auto seta = mac.findItem("Esconder ícones");
    ASSERT_TRUE(seta);
    EXPECT_TRUE(seta->visible);
    EXPECT_EQ(seta->frame.maxX(), mac.findItem("Spotlight")->frame.minX());
    EXPECT_EQ(
        barra(),
        "Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes │ ›› Spotlight Wi-Fi "
        "Bateria Central 09:00");
    EXPECT_EQ(mac.appDefaults().doubleForKey(chaveDaSeta), 171);

    // It takes the person's clicks, and a Command-drag moves it.
    mac.person().leftClick("Esconder ícones");
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);
    mac.person().leftClick("Mostrar ícones escondidos");
    esperar(1);
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1250));
    esperar(1);
    EXPECT_EQ(barra().find("Bateria │ ›› Central"),
              barra().size() - std::string("Bateria │ ›› Central 09:00").size())
        << barra();

    // Where the person left it, it stays at the next launch, which collapses as usual.
    const double lugar = mac.appDefaults().doubleForKey(chaveDaSeta);
    fecharOApp();
    abrirOApp();
    esperar(2);
    EXPECT_EQ(barra(), "‹‹ Central 09:00");
    EXPECT_EQ(mac.appDefaults().doubleForKey(chaveDaSeta), lugar);
}

TEST_F(NotebookComNotchNovo, ALaterLaunchWhoseArrowLandsUnderTheNotchMovesItFirstAndThenCollapses) {
    // A place kept from a Mac without a notch: under this one's.
    mac.appDefaults().setDouble(chaveDaSeta, 640);
    mac.appDefaults().setBool("jaExplicou", true);
    abrirOApp();
    esperar(3);
    EXPECT_EQ(mac.appDefaults().doubleForKey(chaveDaSeta), 171) << "put next to the system's icons";
    EXPECT_EQ(quantasComecam("não recolheu"), 0);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(mac.alertsShown().empty());
}

TEST_F(Cenario, AnArrowPushedUnderTheFrontAppsMenusByAFullBarIsPutInSightToo) {
    // A wide item of another app fills the bar, so the new arrow lands under the Finder's menus.
    mac.addApp("com.exemplo.letreiro", "Letreiro");
    mac.addStatusItem({"com.exemplo.letreiro", "Letreiro", 560, "Item-letreiro", 600, "Letreiro"});
    abrirOApp();
    esperar(0.2);
    ASSERT_TRUE(mac.findItem("Esconder ícones"));
    EXPECT_FALSE(mac.findItem("Esconder ícones")->visible);

    esperar(1.3);
    const auto seta = mac.findItem("Esconder ícones");
    ASSERT_TRUE(seta);
    EXPECT_TRUE(seta->visible);
    EXPECT_EQ(seta->frame.maxX(), mac.findItem("Spotlight")->frame.minX());
    EXPECT_EQ(mac.appDefaults().doubleForKey(chaveDaSeta), 171);
    mac.person().leftClick("Esconder ícones");
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);
}

}  // namespace
}  // namespace cenarios
