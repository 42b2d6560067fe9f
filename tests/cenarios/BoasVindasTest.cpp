// The welcome window, as the person meets it: at the first launch, when opening the running app
// again, and from the status menu's footer.

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Tessela/BoasVindas.h"
#include "tests/cenarios/Cenario.h"
#include "tests/simulada/TemporaryFolder.h"

namespace cenarios {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The scenarios follow the welcome window through its life: when it appears, what it says, how it
// closes, who gets the focus afterwards and how it looks on the screen. The fixture's helpers read
// the simulated Mac afresh at each call, so a test acts, lets the machine settle with runUntilIdle
// or a wait, and then asks. Which app was in front before the window opened decides the ending:
// that app comes back to the front, or, with none to return to, the app hides.
constexpr auto Titulo = "Bem-vindo ao Quandri";
constexpr auto Notas = "com.exemplo.notas";

class BoasVindas : public Cenario {
protected:
    // The app's windows on the screen, front first, by their titles.
    std::vector<std::string> janelas() {
        std::vector<std::string> titulos;
        // Without a window system for the app the list is empty, the same answer as with no window
        // on the screen.
        if (auto* proprias = mac.appWindows())
            for (auto* j : proprias->shownWindows()) titulos.push_back(j->title);
        return titulos;
    }
    // What the app's front window shows, line by line; empty when none is on the screen.
    std::vector<std::string> boasVindas() {
        auto* proprias = mac.appWindows();
        // front() on an empty list is undefined, so both cases leave before it.
        if (!proprias || proprias->shownWindows().empty()) return {};
        return plataforma::simulada::describeWindow(*proprias->shownWindows().front());
    }
    // Empty when no app is in front, which is a valid state here and not a failure.
    std::optional<int> naFrente() { return mac.workspaceRecord().frontmostProcessIdentifier(); }
    // The latest run's process, so the app must have been launched at least once.
    int pidDoApp() const { return mac.runs().back().processIdentifier; }
    int pidDe(const std::string& identificador) const {
        for (const auto& app : mac.otherApps())
            if (app.description.bundleIdentifier == identificador) return app.processIdentifier;
        return 0;
    }
};

TEST_F(BoasVindas, TheFirstLaunchShowsTheWelcomeOnceASecondLaterAndTheNextLaunchDoesNot) {
    // Launched directly, not through abrirOApp, so that no run until idle comes before the count:
    // nothing at 0.9 s, the window at 0.9 + 0.2 = 1.1 s.
    mac.launch(velarim::principal);
    mac.advance(0.9);
    EXPECT_TRUE(janelas().empty());
    mac.advance(0.2);
    EXPECT_THAT(janelas(), ElementsAre(Titulo));
    EXPECT_THAT(boasVindas(),
                ElementsAre("Window: Bem-vindo ao Quandri", "  MR-31 · BARRA DE MENUS", "  Quandri",
                            "  Barra lotada? Deixe à vista só o que você usa.", "  ⌘ + arrastar", "  Clique",
                            "  Botão direito", "  Deixe a seta perto do relógio. Tudo à esquerda dela some.",
                            "  Clique na seta para mostrar ou esconder os ícones.",
                            "  Clique com o botão direito na seta para ver as opções.",
                            "  Os ícones à direita da seta ficam sempre à mostra.", "  [Começar] (Return)",
                            "  [image Marovel]", "  Versão 1.0 (1) · © 2026 Velarim"));
    // It floats above ordinary windows and takes the keyboard; the app came forward with it.
    auto* janela = mac.appWindows()->shownWindows().front();
    EXPECT_EQ(janela->level, plataforma::floatingWindowLevel);
    EXPECT_TRUE(janela->isKeyWindow());
    EXPECT_EQ(naFrente(), pidDoApp());
    // A minute on it is still there, and still only one: it neither closes by itself nor opens
    // twice.
    esperar(60);
    EXPECT_THAT(janelas(), ElementsAre(Titulo));

    // The second launch is on the same simulated Mac, so what the first one left stored still
    // counts. Five seconds is well past the one the window took to appear.
    fecharOApp();
    abrirOApp();
    esperar(5);
    EXPECT_TRUE(janelas().empty());
}

TEST_F(BoasVindas, StartingClosesItAndHandsTheFocusBackToTheAppInFront) {
    // Notas has to be in front before the launch, since the app in front when the window opens is
    // the one that gets the focus back.
    mac.activateOtherApp(pidDe(Notas));
    abrirOApp();
    esperar(1);
    ASSERT_EQ(naFrente(), pidDoApp());

    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();

    EXPECT_TRUE(janelas().empty());
    EXPECT_EQ(naFrente(), pidDe(Notas));
    // Giving the focus back is enough here; hiding is the ending for when there is no app to
    // return to.
    EXPECT_FALSE(mac.application()->isHidden());
    // The arrow is still where a first launch puts it, left of all the items, and the bar is still
    // expanded: closing the window moves and hides nothing.
    EXPECT_EQ(
        barra(),
        "│ ›› Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
        "Wi-Fi Bateria Central 09:00");
}

TEST_F(BoasVindas, ReturnAndTheCloseButtonCloseItToo) {
    // Both ways share one machine. In the first pass the app is launched and the window comes by
    // itself; in the second the app is already running with its window closed, so waiting brings
    // nothing and reopening the app does.
    for (bool peloBotaoDeFechar : {false, true}) {
        SCOPED_TRACE(peloBotaoDeFechar ? "close button" : "Return");
        if (!mac.isRunning()) abrirOApp();
        esperar(1);
        if (janelas().empty()) {
            mac.reopenApp();
            mac.runUntilIdle();
        }
        ASSERT_THAT(janelas(), ElementsAre(Titulo));
        ASSERT_TRUE(peloBotaoDeFechar ? mac.person().closeFrontWindow() : mac.person().pressReturn());
        mac.runUntilIdle();
        EXPECT_TRUE(janelas().empty());
    }
}

TEST_F(BoasVindas, WithNoAppInFrontBeforeItClosingItHidesTheApp) {
    // No other app is activated first, unlike in the test that starts with Notas in front, so
    // there is none to hand the focus to.
    abrirOApp();
    esperar(1);
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();
    EXPECT_TRUE(mac.application()->isHidden());
    EXPECT_EQ(naFrente(), std::nullopt);
}

TEST_F(BoasVindas, AnAppThatQuitMeanwhileIsNotAskedBackAndTheAppHides) {
    mac.activateOtherApp(pidDe(Notas));
    abrirOApp();
    esperar(1);
    // Quits after the window has taken the focus and before it closes, so the app to return to is
    // gone by the time it is needed.
    mac.quitOtherApp(pidDe(Notas));

    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();
    EXPECT_TRUE(mac.application()->isHidden());
}

TEST_F(BoasVindas, OpeningTheRunningAppAgainShowsItAgainInPlaceOfTheOpenOne) {
    mac.activateOtherApp(pidDe(Notas));
    primeiroUsoComASetaNoLugar();
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();
    ASSERT_TRUE(janelas().empty());

    // Puts Notas in front again explicitly, so that the reopening starts from a known app.
    mac.activateOtherApp(pidDe(Notas));
    mac.reopenApp();
    mac.runUntilIdle();
    EXPECT_THAT(janelas(), ElementsAre(Titulo));

    // Again while it is open: one window, still in front, and the app still the active one.
    mac.reopenApp();
    mac.runUntilIdle();
    EXPECT_THAT(janelas(), ElementsAre(Titulo));
    // Replacing the open window must not count as the person closing it: that would send the focus
    // to Notas or hide the app.
    EXPECT_EQ(naFrente(), pidDoApp());
    EXPECT_FALSE(mac.application()->isHidden());

    // The app remembered Notes through the replacement, and gives it the focus back.
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();
    EXPECT_EQ(naFrente(), pidDe(Notas));
    EXPECT_TRUE(mac.alertsShown().empty());
    // The arrow stays before Spotlight, where the first use put it, and the bar stays expanded
    // through all the reopening.
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(BoasVindas, AboutInTheMenuFooterShowsIt) {
    primeiroUsoComASetaNoLugar();
    // The first launch's window has to go first, or the check at the end would pass without the
    // menu doing anything.
    ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
    mac.runUntilIdle();

    const auto& menu = usarOMenu([](auto& sessao) { sessao.clickView("Sobre o Quandri"); });
    // Nothing missed means the footer's entry was found in the menu and clicked.
    EXPECT_TRUE(menu.missed.empty());
    EXPECT_THAT(janelas(), ElementsAre(Titulo));
    EXPECT_THAT(boasVindas(), Contains("  [Começar] (Return)"));
}

TEST_F(BoasVindas, InEnglishItSpeaksEnglish) {
    // Set before the launch, in the app's own defaults: there AppleLanguages overrides the
    // system's language for this app alone.
    mac.appDefaults().setObject("AppleLanguages",
                                plataforma::PropertyList::Array{plataforma::PropertyList("en")});
    abrirOApp();
    esperar(1);
    auto linhas = boasVindas();
    EXPECT_THAT(linhas, Contains("Window: Welcome to Quandri"));
    EXPECT_THAT(linhas, Contains("  Version 1.0 (1) · © 2026 Velarim"));
    EXPECT_THAT(linhas, Contains("  [Get Started] (Return)"));
}

TEST_F(BoasVindas, TheWindowListShowsItAtTheFloatingLevel) {
    abrirOApp();
    esperar(1);
    auto lista = mac.windowList().copyWindowInfo(true);
    ASSERT_TRUE(lista);
    auto nivel = [](const plataforma::PropertyList& j) {
        // A layer that is not an integer becomes -1, which cannot match the level searched for
        // below.
        return j.dictionary()->at("kCGWindowLayer").integer().value_or(-1);
    };
    // Finds the first window at level 3 whoever owns it; the process check at the end shows that
    // it is the app's.
    auto janela = std::find_if(lista->begin(), lista->end(), [&](const auto& j) { return nivel(j) == 3; });
    ASSERT_NE(janela, lista->end());
    const auto& limites = *janela->dictionary()->at("kCGWindowBounds").dictionary();
    EXPECT_EQ(limites.at("Width").number(), 520);
    EXPECT_EQ(limites.at("Height").number(), 364);
    EXPECT_EQ(janela->dictionary()->at("kCGWindowOwnerPID").integer(), pidDoApp());
}

// The window as the person sees it, drawn by the kit's own views: the header band, the cards with
// the row's hairlines between them, the brand mark with its amber stop, the button and the ground.
TEST_F(BoasVindas, ThePictureShowsTheHeaderTheCardsTheMarkAndTheButton) {
    abrirOApp();
    esperar(1);
    auto* janela = mac.appWindows()->shownWindows().front();
    // The cast is to a reference, so another kind of text system throws here instead of giving a
    // null pointer to draw with.
    const auto& texto = dynamic_cast<const plataforma::simulada::SimulatedTextSystem&>(mac.textSystem());
    const plataforma::Size tamanho = janela->placedFrame().size;
    plataforma::simulada::CairoCanvas tela(tamanho, 2);
    plataforma::simulada::drawAppWindow(tela.cairo(), texto, *janela, tamanho, {0, 0});

    auto perto = [](plataforma::Color a, plataforma::Color b) {
        // The tolerance lies between two and three steps of an 8-bit channel: a channel off by
        // 2/255 passes, one off by 3/255 fails.
        constexpr double passo = 2.5 / 255;
        return std::abs(a.red - b.red) < passo && std::abs(a.green - b.green) < passo &&
               std::abs(a.blue - b.blue) < passo && std::abs(a.alpha - b.alpha) < passo;
    };
    struct Ponto {
        const char* onde;
        plataforma::Point p;
        plataforma::Color cor;
    };
    // Heights count up from the bottom of the window, 364 points tall: the ground is at 5 and the
    // header band at 300. The hairline and the amber stop are small targets, so a change of layout
    // means measuring their points again.
    const Ponto pontos[] = {
        {"header band", {300, 300}, {41 / 255.0, 74 / 255.0, 120 / 255.0, 1}},
        {"first card", {100, 72}, tessela::BoasVindas::fundoDoCartao()},
        {"hairline between the cards", {173.2, 72}, tessela::BoasVindas::fundoDosGestos()},
        {"button", {498, 20}, tessela::BoasVindas::preto()},
        {"ground", {300, 5}, tessela::BoasVindas::osso()},
        {"the mark's amber stop", {75.9, 17}, {1, 159 / 255.0, 10 / 255.0, 1}},
    };
    for (const auto& ponto : pontos) {
        auto cor = tela.colorAt(ponto.p);
        // EXPECT lets the loop go on, so one run reports every point that is off, with the colour
        // found there.
        EXPECT_TRUE(perto(cor, ponto.cor))
            << ponto.onde << ": " << cor.red << " " << cor.green << " " << cor.blue;
    }

    // The picture goes to a temporary folder; only the success of the writing is checked, not its
    // contents.
    plataforma::simulada::TemporaryFolder pasta;
    EXPECT_TRUE(plataforma::simulada::writeShownWindowsPicture(mac, pasta.path() / "boas-vindas.png"));
}

}  // namespace
}  // namespace cenarios
