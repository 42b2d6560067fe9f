// The pointer over the menu bar: a rest on the arrow, leaving the bar, scrolling, clicks and
// Command-drags, as the person makes them with the mouse and the trackpad.

#include <array>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::Point;

constexpr auto parou = "mouse parou nos ícones";
constexpr auto rolou = "rolou nos ícones";
// In the middle of the desktop, well below the bar.
constexpr Point naMesa{720, 450};

class Mouse : public Cenario {
protected:
    Mouse() = default;
    explicit Mouse(SimulatedMac::Options opcoes) : Cenario(std::move(opcoes)) {}
    // Until the second bar exists a rest is seen only in place; the arrow is before the system's
    // items and the bar collapsed, the pointer on the desktop.
    void recolhidoComOMouseNaMesa(bool segundaBarra = false) {
        mac.appDefaults().setBool("segundaBarra", segundaBarra);
        recolhidoNumaNovaAbertura();
    }
    plataforma::Rect seta() const {
        auto item = mac.findItem("Mostrar ícones escondidos");
        if (!item) item = mac.findItem("Esconder ícones");
        return item ? item->frame : plataforma::Rect{};
    }
    Point naSeta(double deslocamento = 0) const { return {seta().midX() + deslocamento, seta().midY()}; }
};

TEST_F(Mouse, ARestOfThreeTenthsOnTheArrowDoesNothingAndOneOfThirtyFiveHundredthsExpandsInPlace) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.3);
    EXPECT_TRUE(setaRecolhida()) << barra();
    mac.person().movePointer(naMesa, 0.2);
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);

    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.34);
    EXPECT_TRUE(setaRecolhida()) << barra();
    mac.person().rest(0.01);
    EXPECT_FALSE(setaRecolhida()) << barra();
    EXPECT_EQ(quantasVezes(parou), 1);
    mac.person().rest(0.5);
    EXPECT_EQ(barra(), barraAberta);

    // The rest counts from the first movement onto the arrow, not from the last.
    mac.person().movePointer(naMesa, 0.2);
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().movePointerAlong({naSeta(-4), naSeta(4), naSeta(-4)}, 0.3);
    mac.person().rest(0.06);
    EXPECT_EQ(quantasVezes(parou), 2);

    // Staying on the arrow and moving within its stretch is the same visit: one report.
    mac.person().movePointer(naSeta(-4), 0.1);
    mac.person().movePointer(naSeta(4), 0.1);
    mac.person().rest(20);
    EXPECT_EQ(quantasVezes(parou), 2);
    EXPECT_EQ(barra(), barraAberta) << "no timer runs while the pointer opened it";
}

TEST_F(Mouse, LeavingTheBarAfterARestCollapsesItEightTenthsLater) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(1);
    ASSERT_EQ(barra(), barraAberta);

    mac.person().movePointer(naMesa, 0);
    mac.person().rest(0.79);
    EXPECT_FALSE(setaRecolhida()) << barra();
    mac.person().rest(0.02);
    EXPECT_TRUE(setaRecolhida()) << barra();
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes("mouse saiu da barra (aberto pelo mouse: true)"), 1);
}

TEST_F(Mouse, NoLeaveIsReportedBeforeThePointerWasEverInTheBarAndOneForEachLeave) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointerAlong({{100, 100}, {1300, 700}, naMesa}, 2);
    mac.person().rest(2);
    EXPECT_EQ(quantasComecam("mouse saiu da barra"), 0);

    mac.person().movePointer({300, 890}, 0.2);
    mac.person().movePointerAlong({{300, 600}, {900, 500}}, 2);
    mac.person().rest(2);
    EXPECT_EQ(quantasVezes("mouse saiu da barra (aberto pelo mouse: false)"), 1);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Mouse, TheArrowsStretchReachesFiveButNotSevenPointsBeyondItsEdges) {
    recolhidoComOMouseNaMesa();
    struct Caso {
        double x;
        bool relata;
    };
    const auto r = seta();
    const auto casos = std::array{Caso{r.minX() - 5, true}, Caso{r.minX() - 7, false},
                                  Caso{r.maxX() + 5, true}, Caso{r.maxX() + 7, false}};
    long antes = 0;
    for (const auto& c : casos) {
        mac.person().movePointer(naMesa, 0.2);
        mac.person().movePointer({c.x, r.midY()}, 0.2);
        mac.person().rest(0.5);
        EXPECT_EQ(quantasVezes(parou), antes + (c.relata ? 1 : 0)) << "at x " << c.x;
        antes = quantasVezes(parou);
    }
}

TEST_F(Mouse, ClickingInTheBarHandsAPointerMadeExpansionToTheTimer) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(1);
    ASSERT_EQ(barra(), barraAberta);

    mac.person().movePointerOnto("Nuvem", 0.3);
    mac.person().clickButton();
    mac.person().movePointer(naMesa, 0.2);
    mac.person().rest(9);
    EXPECT_EQ(barra(), barraAberta) << "leaving no longer collapses at once";
    mac.person().rest(1.1);
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes("clicou na barra"), 1);
}

// Reaching the arrow and clicking it at once to collapse: the rest that had begun is not reported
// after the click, which would expand the bar again under the person's hand.
TEST_F(Mouse, AQuickClickOnTheArrowIsNotUndoneByTheRestThatBeganBeforeIt) {
    recolhidoComOMouseNaMesa();
    mac.person().leftClick("Mostrar ícones escondidos");
    umMomento();
    ASSERT_EQ(barra(), barraAberta);

    mac.person().movePointer(naSeta(), 0.2);
    mac.person().clickButton();
    ASSERT_TRUE(setaRecolhida()) << barra();
    mac.person().rest(1);
    EXPECT_EQ(barra(), barraRecolhida);
    mac.person().movePointerAlong({naSeta(3), naSeta(-3)}, 0.2);
    mac.person().rest(1);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(parou), 0);

    // Leaving the arrow and coming back is a new visit, whose rest counts again.
    mac.person().movePointer(naMesa, 0.2);
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.4);
    EXPECT_EQ(quantasVezes(parou), 1);
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(Mouse, TheAutoCollapseWaitsWhileThePointerRestsOnTheBar) {
    mac.appDefaults().setInteger("recolherDepois", 5);
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().clickButton();
    umMomento();
    ASSERT_EQ(barra(), barraAberta);

    mac.person().movePointer({seta().minX() - 200, seta().midY()}, 0.3);
    mac.person().rest(30);
    EXPECT_EQ(barra(), barraAberta);

    mac.person().movePointer(naMesa, 0.2);
    mac.person().rest(5);
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Mouse, AScrollOnTheArrowTogglesOncePerGesture) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().swipe(-30);
    EXPECT_EQ(barra(), barraAberta);
    // A second swipe right after the momentum belongs to the same scrolling.
    mac.person().rest(0.2);
    mac.person().swipe(-30);
    EXPECT_EQ(barra(), barraAberta);
    EXPECT_EQ(quantasVezes(rolou), 1);

    mac.person().rest(0.5);
    mac.person().scrollWheel(2);
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(rolou), 2);
}

// Reaching the arrow of the expanded bar and scrolling at once to collapse: the rest that had
// begun is not reported after the scroll, which would open the strip or expand the bar again.
class RolarAoChegar : public Mouse, public testing::WithParamInterface<bool> {};

TEST_P(RolarAoChegar, AQuickScrollOnTheArrowIsNotUndoneByTheRestThatBeganBeforeIt) {
    recolhidoComOMouseNaMesa(GetParam());
    mac.person().leftClick("Mostrar ícones escondidos");
    mac.person().movePointer(naMesa, 0.2);
    mac.person().rest(0.5);
    ASSERT_EQ(barra(), barraAberta);

    mac.person().movePointer(naSeta(), 0.2);
    mac.person().scrollWheel(2);
    umMomento();
    ASSERT_EQ(barra(), barraRecolhida);
    mac.person().movePointerAlong({naSeta(3), naSeta(-3)}, 0.2);
    mac.person().rest(1);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(parou), 0);
    EXPECT_FALSE(faixaNaTela()) << "no strip opens";

    // Leaving the arrow and coming back is a new visit, whose rest counts again.
    mac.person().movePointer(naMesa, 0.2);
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.5);
    EXPECT_EQ(quantasVezes(parou), 1);
    EXPECT_EQ(faixaNaTela(), GetParam());
    EXPECT_EQ(setaRecolhida(), GetParam()) << "the strip's turn, or the bar's in place: " << barra();
}

INSTANTIATE_TEST_SUITE_P(Mouse, RolarAoChegar, testing::Bool(), [](const auto& caso) {
    return caso.param ? std::string("ComASegundaBarra") : std::string("NoLugar");
});

TEST_F(Mouse, FingersRestingOnTheTrackpadFirstStartTheScrollingWithoutToggling) {
    mac.appDefaults().setBool("mostrarAoPassar", false);
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().touchTrackpad();
    mac.person().rest(0.1);
    mac.person().swipe(-30);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(quantasVezes(rolou), 0);
}

TEST_F(Mouse, ScrollingStillTogglesAfterTheDateWasSetBack) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().swipe(-30);
    ASSERT_EQ(barra(), barraAberta);
    mac.person().rest(1);
    mac.moveWallClock(-3600);
    mac.person().swipe(-30);
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Mouse, ACommandDragInTheBarEndsAtTheButtonOrAtCommandWhicheverComesFirst) {
    recolhidoComOMouseNaMesa();
    mac.person().leftClick("Mostrar ícones escondidos");
    umMomento();
    mac.appDefaults().setInteger("recolherDepois", 0);
    constexpr auto botao = "arraste com ⌘ na barra terminou (botão solto)";
    constexpr auto comando = "arraste com ⌘ na barra terminou (⌘ solto)";
    struct Caso {
        bool confiavel;
        bool comandoPrimeiro;
        const char* linha;
        // Heard when Command went up, before the button.
        bool ouvidoNoComando;
    };
    // Without Accessibility the keyboard's events (Command among them) never reach a global
    // monitor: only the button's release ends the drag.
    for (const auto& c : std::array{Caso{true, false, botao, false}, Caso{true, true, comando, true},
                                    Caso{false, true, botao, false}, Caso{false, false, botao, false}}) {
        mac.privacyGrants().setAccessibilityTrusted(c.confiavel);
        const long antes = quantasVezes(c.linha);
        const long terminados = quantasComecam("arraste com ⌘ na barra terminou");
        mac.person().movePointerOnto("Clima", 0.2);
        mac.person().holdCommand();
        mac.person().pressButton();
        mac.person().movePointer({mac.person().pointerLocation().x - 60, seta().midY()}, 0.3);
        if (c.comandoPrimeiro) {
            mac.person().releaseCommand();
            EXPECT_EQ(quantasComecam("arraste com ⌘ na barra terminou") - terminados,
                      c.ouvidoNoComando ? 1 : 0)
                << "trusted " << c.confiavel;
        }
        mac.person().releaseButton();
        mac.person().releaseCommand();
        EXPECT_EQ(quantasVezes(c.linha) - antes, 1) << c.linha << ", trusted " << c.confiavel;
        EXPECT_EQ(quantasComecam("arraste com ⌘ na barra terminou") - terminados, 1);
    }
    EXPECT_EQ(quantasVezes("clicou na barra"), 4);
    // One line for each kind of event the watcher heard in this run: moved, flags, press, drag, release.
    EXPECT_EQ(quantasComecam("primeiro evento do mouse recebido, tipo "), 5);
    EXPECT_EQ(quantasVezes("primeiro evento do mouse recebido, tipo 12"), 1);
}

TEST_F(Mouse, OnTheSecondScreenTheArrowIsAsFarFromTheRightEdge) {
    recolhidoComOMouseNaMesa();
    // A display to the right, top edges aligned, plugged in while the app runs.
    auto telas = mac.screens().screens();
    telas.push_back(plataforma::simulada::SimulatedScreens::withMenuBar(
        plataforma::Rect::make(telas[0].frame.maxX(), telas[0].frame.maxY() - 1080, 1920, 1080)));
    mac.setScreens(telas);
    const auto r = seta();
    const double daBorda = telas[0].frame.maxX() - r.midX();
    const Point noOutro{telas[1].frame.maxX() - daBorda, telas[1].frame.maxY() - 12};

    mac.person().movePointer({noOutro.x - 300, noOutro.y}, 0.5);
    mac.person().rest(1);
    EXPECT_EQ(quantasVezes(parou), 0);
    mac.person().movePointer(noOutro, 0.2);
    mac.person().rest(0.4);
    EXPECT_EQ(quantasVezes(parou), 1);
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(Mouse, WithTheSecondBarARestExpandsInPlaceOnlyWithoutAccessibility) {
    recolhidoComOMouseNaMesa(true);
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.5);
    EXPECT_EQ(barra(), barraRecolhida) << "the second bar's turn";

    mac.privacyGrants().setAccessibilityTrusted(false);
    mac.person().movePointer(naMesa, 0.2);
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.5);
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
}

}  // namespace
}  // namespace cenarios

namespace cenarios {
namespace {

TEST_F(Mouse, TheScreenUnderThePointerIsTheFirstOnASharedBorder) {
    recolhidoComOMouseNaMesa();
    auto telas = mac.screens().screens();
    const auto primeira = telas[0];
    const auto segunda = plataforma::simulada::SimulatedScreens::withMenuBar(
        plataforma::Rect::make(primeira.frame.maxX(), 0, 1920, 1080));
    mac.setScreens({primeira, segunda});
    auto app = std::dynamic_pointer_cast<velarim::AppDelegate>(mac.application()->delegate());
    ASSERT_TRUE(app);

    mac.person().movePointer({primeira.frame.maxX(), 500}, 0.2);
    EXPECT_EQ(app->telaDoMouse(), primeira);
    mac.person().movePointer({primeira.frame.maxX() + 1, 500}, 0.1);
    EXPECT_EQ(app->telaDoMouse(), segunda);
}

// Whether a tracking area for entering and leaving brings the movements over it to the app's
// local monitor is not known for a Mac: the pointer's flows over the app's own items hold either way.
class MouseNosItensDoApp : public Mouse, public ::testing::WithParamInterface<bool> {
protected:
    MouseNosItensDoApp() : Mouse(comMovimentos(GetParam())) {}
    static SimulatedMac::Options comMovimentos(bool movimentos) {
        SimulatedMac::Options opcoes;
        opcoes.mouseMovedInEnteredExitedAreas = movimentos;
        return opcoes;
    }
};

TEST_P(MouseNosItensDoApp, ARestOnTheArrowOrBesideItOverTheDividerIsSeenAndSoIsLeavingFromTheDivider) {
    recolhidoComOMouseNaMesa();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(0.5);
    EXPECT_EQ(quantasVezes(parou), 1);
    umMomento();
    EXPECT_EQ(barra(), barraAberta);
    mac.person().movePointer(naMesa, 0.2);
    mac.person().rest(1.5);
    EXPECT_EQ(barra(), barraRecolhida);

    // Collapsed, the divider is the app's own window over the whole left of the bar.
    mac.person().movePointer({seta().minX() - 5, seta().midY()}, 0.2);
    mac.person().rest(0.5);
    EXPECT_EQ(quantasVezes(parou), 2) << "the arrow's stretch reaches over the divider";
    mac.person().movePointer(naMesa, 0.2);
    mac.person().rest(1.5);
    ASSERT_EQ(barra(), barraRecolhida);

    const long saidas = quantasComecam("mouse saiu da barra");
    mac.person().movePointer({300, 890}, 0.2);
    mac.person().movePointerAlong({{300, 600}, {900, 500}}, 1);
    mac.person().rest(1);
    EXPECT_EQ(quantasComecam("mouse saiu da barra"), saidas + 1);
}

TEST_P(MouseNosItensDoApp, WithoutTheTrackingAreasOnItsItemsARestOnTheArrowIsNeverSeen) {
    recolhidoComOMouseNaMesa();
    for (const auto& item : mac.menuBar().items())
        if (item->run != 0) mac.menuBar().item(item->id)->trackingAreas.clear();
    mac.person().movePointer(naSeta(), 0.2);
    mac.person().rest(2);
    EXPECT_EQ(quantasVezes(parou), 0);
    EXPECT_EQ(barra(), barraRecolhida);
}

INSTANTIATE_TEST_SUITE_P(Cenario, MouseNosItensDoApp, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& caso) {
                             return caso.param ? std::string("MovimentosNasAreasDeEntrada")
                                               : std::string("SoEntradasESaidas");
                         });

}  // namespace
}  // namespace cenarios
