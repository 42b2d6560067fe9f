// A click on a picture of the second bar: the bar expands, the real item is pressed once the bar
// has laid it out, and the bar collapses again when the item's menu has closed.

#include <ostream>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::AXError;

constexpr auto apertouANuvem = "segunda barra apertou com.exemplo.nuvem#Nuvem#0: ";
constexpr auto menuVisto = "recolhendo depois do clique: menu visto";
constexpr auto naoApareceu = "recolhendo depois do clique: menu não apareceu";

class Apertar : public Cenario {
protected:
    explicit Apertar(plataforma::simulada::BuiltInDesktopOptions mesa = {}) : Cenario(opcoes(), mesa) {
        mac.appDefaults().setBool("segundaBarra", true);
    }

    // A later launch: the bar collapsed; as on a Mac it takes 0.3 s to lay the items out after an
    // expand.
    void recolhido() {
        recolhidoNumaNovaAbertura();
        ASSERT_EQ(mac.menuBar().resizeLatency(), 0.3);
    }
    velarim::AppDelegate& app() {
        return *std::dynamic_pointer_cast<velarim::AppDelegate>(mac.application()->delegate());
    }
    // The person rests the pointer on the arrow of the collapsed bar: the strip opens below it.
    void abrirAFaixa() {
        const auto seta = mac.findItem("Mostrar ícones escondidos");
        ASSERT_TRUE(seta);
        mac.person().movePointer({seta->frame.midX(), seta->frame.midY()}, 0.2);
        mac.person().rest(0.5);
    }
    // Then moves down onto the picture of that name in the strip, and clicks it.
    void clicarNaFaixa(const std::string& nome) {
        ASSERT_TRUE(mac.person().movePointerOntoWindowButton([&](const plataforma::Button& b) {
            return b.accessibilityLabel == nome;
        })) << nome
            << " is not in the strip";
        mac.person().clickButton();
    }
    void clicarNaFoto(const std::string& nome) {
        abrirAFaixa();
        clicarNaFaixa(nome);
    }
    // Runs the block as the app's own code, on its main queue.
    void naApp(const std::function<void()>& bloco) {
        plataforma::mainRunLoop().async(bloco);
        mac.runUntilIdle();
    }
    int processoDaNuvem() const { return processoDe("com.exemplo.nuvem"); }
    plataforma::simulada::AppAccessibility::Press& apertoDaNuvem() {
        return mac.accessibility().app(processoDaNuvem()).press;
    }
    bool menuDaNuvemAberto() const { return menuDoAppAberto(processoDaNuvem()); }
};

TEST_F(Apertar, TheItemIsPressedOnceLaidOutAndTheBarCollapsesAtTheFirstCheckAfterItsMenuCloses) {
    recolhido();
    apertoDaNuvem().menuOpenFor = 3;
    clicarNaFoto("Nuvem");
    EXPECT_FALSE(setaRecolhida()) << "the arrow turns at the click: " << barra();
    esperar(0.3);
    EXPECT_EQ(barra(), barraAberta);
    esperar(0.04);
    EXPECT_TRUE(mac.accessibility().presses().empty()) << "the app waits 0.35 s";
    // Then it finds the item again off the main thread, a few round trips of a millisecond.
    esperar(0.1);
    ASSERT_EQ(mac.accessibility().presses().size(), 1u);
    EXPECT_TRUE(mac.accessibility().presses()[0].menuOpened);
    EXPECT_TRUE(menuDaNuvemAberto());
    EXPECT_EQ(quantasVezes(std::string(apertouANuvem) + "ok"), 1);

    esperar(2.8);
    EXPECT_EQ(barra(), barraAberta);
    esperar(0.7);
    EXPECT_FALSE(menuDaNuvemAberto());
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(menuVisto), 1);
}

TEST_F(Apertar, AMenuHeldOpenPastTheAutoCollapseKeepsTheBarOpenUntilItCloses) {
    recolhido();
    apertoDaNuvem().menuOpenFor = 12;
    clicarNaFoto("Nuvem");
    esperar(11.9);
    EXPECT_EQ(barra(), barraAberta);
    EXPECT_EQ(quantasVezes("recolher pedido"), 1) << "the start-up's";
    esperar(0.9);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(menuVisto), 1);
    EXPECT_EQ(quantasVezes("recolher pedido"), 2);
}

TEST_F(Apertar, AnItemTheBarHasNotLaidOutYetTakesNoPress) {
    recolhido();
    // Slower than the app's wait: at the press the item is still off the screen.
    mac.menuBar().setResizeLatency(0.5);
    clicarNaFoto("Nuvem");
    esperar(0.6);
    ASSERT_EQ(mac.accessibility().presses().size(), 1u);
    EXPECT_FALSE(mac.accessibility().presses()[0].menuOpened);
    EXPECT_EQ(quantasVezes(std::string(apertouANuvem) + "ok"), 1) << "the app is not told";
    EXPECT_FALSE(menuDaNuvemAberto());
    esperar(2.5);
    EXPECT_EQ(quantasVezes(naoApareceu), 1);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Apertar, AnItemGoneFromTheBarIsSaidAndTheBarCollapses) {
    recolhido();
    abrirAFaixa();
    // Nuvem quits while its picture is in the strip.
    mac.quitOtherApp(processoDaNuvem());
    clicarNaFaixa("Nuvem");
    esperar(1);
    EXPECT_EQ(quantasVezes("segunda barra: com.exemplo.nuvem#Nuvem#0 sumiu da barra"), 1);
    EXPECT_TRUE(mac.accessibility().presses().empty());
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Apertar, ANewerExpandBeforeThePressCancelsItSilently) {
    recolhido();
    clicarNaFoto("Nuvem");
    esperar(0.1);
    ASSERT_TRUE(mac.person().leftClick("Esconder ícones"));
    esperar(0.1);
    ASSERT_TRUE(mac.person().leftClick("Mostrar ícones escondidos"));
    esperar(3);
    EXPECT_TRUE(mac.accessibility().presses().empty());
    EXPECT_EQ(quantasComecam("segunda barra apertou"), 0);
    EXPECT_EQ(quantasComecam("recolhendo depois do clique"), 0);
    EXPECT_EQ(barra(), barraAberta) << "as the person left it";
}

TEST_F(Apertar, ABarCollapsedDuringTheWatchIsLeftAloneUnlessTheWatchAlwaysCollapses) {
    recolhido();
    apertoDaNuvem().menuOpenFor = 1;
    clicarNaFoto("Nuvem");
    esperar(0.5);
    ASSERT_TRUE(mac.person().leftClick("Esconder ícones"));
    esperar(3);
    EXPECT_EQ(quantasComecam("recolhendo depois do clique"), 0);
    EXPECT_EQ(quantasVezes("recolher pedido"), 2) << "the start-up's and the person's";

    // The list mode's watch collapses whatever the bar shows.
    const int nuvem = mac.accessibility().presses().front().processIdentifier;
    naApp([&] { app().recolherQuandoOMenuFechar(nuvem, 0, true, false, app().pedidoDeMostrar); });
    esperar(2.1);
    EXPECT_EQ(quantasVezes(naoApareceu), 1);
    EXPECT_EQ(quantasVezes("recolher pedido"), 3);
}

struct Resposta {
    const char* nome;
    AXError resposta;
    bool abreOMenu;
    const char* linha;
    const char* fim;
    // The watch ends within 2.2 s of the click: the menu was seen and closed after 1 s.
    bool fimLogo;
};
// Names the case in the test's listing, instead of its bytes.
void PrintTo(const Resposta& r, std::ostream* saida) { *saida << r.nome; }

class ApertoRespondido : public Apertar, public ::testing::WithParamInterface<Resposta> {};

TEST_P(ApertoRespondido, IsLoggedAndAMenuThatNeverShowsIsGivenUpAboutTwoSecondsAfterThePress) {
    const auto& c = GetParam();
    recolhido();
    apertoDaNuvem().answer = c.resposta;
    apertoDaNuvem().opensMenu = c.abreOMenu;
    apertoDaNuvem().menuOpenFor = 1;
    clicarNaFoto("Nuvem");
    esperar(0.6);
    EXPECT_EQ(quantasVezes(std::string(apertouANuvem) + c.linha), 1);
    // A menu that never shows is looked for at 0, 0.25, … 2 s after the press's answer.
    esperar(1.6);
    EXPECT_EQ(quantasVezes(c.fim), c.fimLogo ? 1 : 0);
    esperar(1.3);
    EXPECT_EQ(quantasVezes(c.fim), 1);
    EXPECT_EQ(barra(), barraRecolhida);
}

INSTANTIATE_TEST_SUITE_P(
    Cenario, ApertoRespondido,
    ::testing::Values(Resposta{"recusado", AXError::failure, true, "recusado", naoApareceu, false},
                      Resposta{"ocupadoComMenu", AXError::cannotComplete, true, "ok", menuVisto, true},
                      Resposta{"ocupadoSemMenu", AXError::cannotComplete, false, "ok", naoApareceu, false}),
    [](const ::testing::TestParamInfo<Resposta>& caso) { return std::string(caso.param.nome); });

// What a pressed item shows: its menu, a popover or a panel at other levels (some a moment after
// the press was answered), or nothing. The bar stays expanded while any of them is up, and
// collapses at the first look after it closed; with nothing, about 2 s after the press.
struct Mostra {
    const char* nome;
    bool abre;
    long nivel;
    double depois;
};
void PrintTo(const Mostra& m, std::ostream* saida) { *saida << m.nome; }

class ApertoMostra : public Apertar, public ::testing::WithParamInterface<Mostra> {};

TEST_P(ApertoMostra, TheBarStaysOpenWhileWhatThePressShowedIsUpAndCollapsesOnceItCloses) {
    const auto& c = GetParam();
    recolhido();
    apertoDaNuvem().opensMenu = c.abre;
    apertoDaNuvem().windowLevel = c.nivel;
    apertoDaNuvem().showsAfter = c.depois;
    apertoDaNuvem().menuOpenFor = 4;
    clicarNaFoto("Nuvem");
    esperar(3.5);
    EXPECT_EQ(barra(), c.abre ? barraAberta : barraRecolhida) << "3.5 s after the click";
    EXPECT_EQ(quantasVezes(menuVisto), 0);
    esperar(1.5);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(c.abre ? menuVisto : naoApareceu), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cenario, ApertoMostra,
    ::testing::Values(Mostra{"menu", true, 101, 0}, Mostra{"popoverNoNivelDoStatus", true, 25, 0},
                      Mostra{"popoverDeMenu", true, 101, 0.3}, Mostra{"painelFlutuante", true, 3, 0.3},
                      Mostra{"painelComum", true, 0, 0.5}, Mostra{"nada", false, 101, 0}),
    [](const ::testing::TestParamInfo<Mostra>& caso) { return std::string(caso.param.nome); });

class ApertarNoNotch : public Apertar {
protected:
    ApertarNoNotch() : Apertar({.notchedLaptop = true}) {
        // A later launch, the arrow kept between Spotlight and Lembretes.
        mac.appDefaults().setDouble(chaveDaSeta, 170);
        mac.appDefaults().setBool("jaExplicou", true);
    }
};

TEST_F(ApertarNoNotch, AnItemUnderTheNotchIsPressedAndItsMenuOpens) {
    abrirOApp();
    esperar(2);
    ASSERT_EQ(barra(), barraRecolhida);
    clicarNaFoto("Nuvem");
    esperar(0.4);
    ASSERT_TRUE(mac.findItem("Nuvem"));
    EXPECT_FALSE(mac.findItem("Nuvem")->visible) << "under the notch";
    ASSERT_EQ(mac.accessibility().presses().size(), 1u);
    EXPECT_TRUE(menuDaNuvemAberto());
    esperar(3.5);
    EXPECT_FALSE(menuDaNuvemAberto());
    EXPECT_EQ(quantasVezes(menuVisto), 1);
    EXPECT_EQ(barra(), barraRecolhida);
}

}  // namespace
}  // namespace cenarios
