// The status menu as the person sees it: what it holds in each state, and what its items do.

#include <array>
#include <gmock/gmock.h>

#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"
#include "Tessela/PlacaDeMenu.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::Label;
using plataforma::Menu;
using plataforma::ModifierFlags::command;
using plataforma::simulada::BarItem;
using plataforma::simulada::RunEnd;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr auto dica = "Dica: deixe a seta perto do relógio.\nTudo à esquerda dela some (⌘ + arrastar).";
constexpr auto placa = "[placa]";

// The bar without the clock, which moves on while the test waits.
std::string semORelogio(const std::string& barra) { return barra.substr(0, barra.rfind(' ')); }

// The menu's rows as they show: separators as "-", the custom rows as "[placa]", the tip by its text.
std::vector<std::string> estrutura(const Menu& menu) {
    std::vector<std::string> linhas;
    for (const auto& item : menu.items()) {
        // A hidden item leaves no row, so the comparisons can't tell it from one that is absent.
        if (item->hidden) continue;
        if (item->isSeparator) {
            linhas.push_back("-");
        } else if (item->view()) {
            linhas.push_back(placa);
        } else if (item->attributedTitle) {
            // Checked before the plain title, which such an item may also have; the tip's line
            // break stays inside this one row.
            linhas.push_back(item->attributedTitle->plainText());
        } else {
            linhas.push_back(item->title);
        }
    }
    return linhas;
}

// The header's line under the app's name.
std::string linhaDoTopo(const Menu& menu) {
    // Needs a menu whose first item has a view; neither is checked here.
    for (const auto& v : menu.items().front()->view()->subviews()) {
        auto* rotulo = dynamic_cast<Label*>(v.get());
        // The first label with other text wins, so the result depends on the order of the
        // subviews.
        if (rotulo && rotulo->stringValue != "Quandri") return rotulo->stringValue;
    }
    return "";
}

// Looks at this level only and by the plain title, not the attributed one. Most callers use the
// result unchecked, so a renamed item crashes the test instead of failing it.
std::shared_ptr<plataforma::MenuItem> itemChamado(const Menu& menu, const std::string& titulo) {
    for (const auto& item : menu.items())
        if (item->title == titulo) return item;
    return nullptr;
}

// Begins and ends with a separator, so the pieces joined before and after it bring none of their
// own at the seams.
const std::vector<std::string> depoisDaDica{
    "-",
    "Recolher sozinho",
    "Usar a segunda barra",
    "Atalho para mostrar e esconder   Desligado",
    "Mostrar ao passar o mouse",
    "Mostrar ao rolar na barra",
    "Abrir ao ligar o Mac",
    "Idioma",
    "-",
};
// The last row is the footer, a custom view that holds the quit link.
const std::vector<std::string> fim{"Como usar…", "Relatar um problema…", "-", "Procurar atualizações…",
                                   placa};

std::vector<std::string> juntar(std::vector<std::vector<std::string>> partes) {
    std::vector<std::string> tudo;
    for (auto& p : partes) tudo.insert(tudo.end(), p.begin(), p.end());
    return tudo;
}

class MenuDeStatus : public Cenario {
protected:
    using Cenario::Cenario;
    // The arrow's label changes with its state, so the label of the expanded bar is tried first
    // and the other only when that click finds nothing. Each call thus toggles the bar, then gives
    // it a second to settle.
    void clicarNaSeta() {
        if (!mac.person().leftClick("Esconder ícones")) mac.person().leftClick("Mostrar ícones escondidos");
        esperar(1);
    }
    // The divider as the menu bar keeps it; held, it stays readable after the app has quit.
    std::shared_ptr<BarItem> divisoria() {
        // Matched by the start of the name, so whatever follows the prefix doesn't matter.
        for (const auto& item : mac.statusItems())
            if (item.autosaveName.rfind("Velarim.barrinha.", 0) == 0) return mac.menuBar().item(item.id);
        return nullptr;
    }
    // The arrow in its place and the bar collapsed; the divider comes back held.
    std::shared_ptr<BarItem> recolhidoComADivisoria() {
        primeiroUsoComASetaNoLugar();
        clicarNaSeta();
        auto barrinha = divisoria();
        // EXPECT and not ASSERT, which can't be used in a function that returns a value; callers
        // assert the pointer themselves.
        EXPECT_EQ(barra(), barraRecolhida);
        // 10000 is the divider's length while collapsed; the tests that expand or quit look for
        // 12.
        EXPECT_TRUE(barrinha && barrinha->length == 10000);
        return barrinha;
    }
    plataforma::simulada::SimulatedAlerts& alertas() {
        // The cast is unchecked: it holds only while the simulated Mac's alerts are of this type.
        // It is needed to reach setAnswerer.
        return static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts());
    }
};

TEST_F(MenuDeStatus, WithBothPermissionsTheTipFollowsTheHeaderAndTheCountIsWhatACollapseHides) {
    primeiroUsoComASetaNoLugar();
    auto menu = abrirOMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(estrutura(*menu),
              juntar({{placa, "-", dica}, depoisDaDica, {"Pôr a divisa perto do relógio"}, fim}));
    // Expanded, the line already counts the twelve icons left of the divider.
    EXPECT_EQ(linhaDoTopo(*menu), "Escondendo 12 ícones");

    clicarNaSeta();
    ASSERT_EQ(barra(), barraRecolhida);
    menu = abrirOMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(linhaDoTopo(*menu), "Escondendo 12 ícones");
    // Row 2 comes after the header and its separator. With a permission missing, the warning would
    // stand here instead.
    auto tip = menu->items()[2];
    EXPECT_FALSE(tip->enabled);
    EXPECT_EQ(tip->attributedTitle->runs.at(0).font,
              plataforma::Font::menu(plataforma::Font::smallSystemFontSize));
}

TEST_F(MenuDeStatus, WithScreenRecordingMissingOneWarningAndASeparatorComeFirstAndItAsksForScreenRecording) {
    // Set before the app starts, so the first menu already shows the warning.
    mac.privacyGrants().setScreenCaptureAllowed(false);
    primeiroUsoComASetaNoLugar();
    auto menu = abrirOMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(estrutura(*menu), juntar({{placa, "-", "Liberar Gravação de Tela…", "-", dica},
                                        depoisDaDica,
                                        {"Pôr a divisa perto do relógio"},
                                        fim}));
    EXPECT_TRUE(itemChamado(*menu, "Liberar Gravação de Tela…")->image);

    // Queued before the choice, because the alert is shown and answered while the item's action
    // runs.
    mac.answerNextAlert(plataforma::alertThirdButtonReturn);
    ASSERT_TRUE(escolherNoMenu("Liberar Gravação de Tela…"));
    // Exactly one also shows that the launch itself put up no alert.
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Falta liberar a Gravação de Tela");
}

TEST_F(MenuDeStatus, RecolherSozinhoChecksOnlyTheStoredChoice) {
    struct Caso {
        std::optional<long> guardado;
        std::vector<std::string> marcados;
    };
    // The case with nothing stored must stay first: the preferences outlive each relaunch in the
    // loop, and a value once written would still be there. 45 matches none of the delays on offer,
    // so nothing is checked.
    const auto Casos = std::array{
        Caso{std::nullopt, {"Depois de 10 s"}},
        Caso{0, {"Nunca"}},
        Caso{45, {}},
    };
    for (const auto& c : Casos) {
        if (c.guardado) mac.appDefaults().setInteger("recolherDepois", *c.guardado);
        abrirOApp();
        esperar(1);
        auto menu = abrirOMenu();
        ASSERT_TRUE(menu);
        auto submenu = itemChamado(*menu, "Recolher sozinho")->submenu();
        ASSERT_TRUE(submenu);
        std::vector<std::string> titulos, marcados;
        for (const auto& escolha : submenu->items()) {
            titulos.push_back(escolha->title);
            if (escolha->state == plataforma::ControlState::on) marcados.push_back(escolha->title);
        }
        // The same five in every case: a stored delay that isn't among them adds no row.
        EXPECT_THAT(titulos, ElementsAre("Nunca", "Depois de 5 s", "Depois de 10 s", "Depois de 30 s",
                                         "Depois de 1 min"));
        EXPECT_EQ(marcados, c.marcados);
        // Quit here so that the next turn launches anew and meets the next stored value.
        fecharOApp();
    }
}

TEST_F(MenuDeStatus, ChoosingNeverWhileExpandedCancelsThePendingCollapse) {
    primeiroUsoComASetaNoLugar();
    clicarNaSeta();
    // The first click collapses and the second expands, which starts the default delay of ten
    // seconds.
    clicarNaSeta();
    ASSERT_EQ(barra(), barraAberta);

    ASSERT_TRUE(escolherNoMenu("Recolher sozinho", "Nunca"));
    // Sixty times the default delay, so a timer left running would have fired.
    esperar(600);
    EXPECT_EQ(semORelogio(barra()), semORelogio(barraAberta));
    EXPECT_EQ(mac.appDefaults().integerForKey("recolherDepois"), 0);
}

TEST_F(MenuDeStatus, ChoosingFiveSecondsRestartsTheTimerWithFiveSeconds) {
    primeiroUsoComASetaNoLugar();
    clicarNaSeta();
    clicarNaSeta();
    // With the second that clicarNaSeta waits, 4 of the ten seconds have now passed since the
    // expand.
    esperar(3);

    ASSERT_TRUE(escolherNoMenu("Recolher sozinho", "Depois de 5 s"));
    // The ten seconds of the expand would end 6 s from now; the new five end 5 s from now.
    esperar(4.9);
    // 4.9 s and then 5.0 s after the choice: the pair brackets the new delay and rules out the old
    // one, due at 6 s.
    EXPECT_FALSE(setaRecolhida()) << barra();
    esperar(0.2);
    EXPECT_TRUE(setaRecolhida()) << barra();
    // The arrow is checked at once, the icons only after a moment more.
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_EQ(mac.appDefaults().integerForKey("recolherDepois"), 5);
}

// The app's own menu runs the loop in the tracking mode: the delay must still start over while the
// menu is open, and not run out the moment it closes.
TEST_F(MenuDeStatus, AnOpenMenuKeepsTheBarFromCollapsingByItself) {
    mac.appDefaults().setInteger("recolherDepois", 5);
    primeiroUsoComASetaNoLugar();
    clicarNaSeta();
    clicarNaSeta();
    usarOMenu([&](auto& sessao) {
        // Longer than two whole delays of 5 s, so a collapse that the menu failed to hold back
        // would show before it closes.
        sessao.wait(12)
            .look([&](const Menu&) { EXPECT_EQ(semORelogio(barra()), semORelogio(barraAberta)); })
            .dismiss();
    });
    EXPECT_EQ(semORelogio(barra()), semORelogio(barraAberta)) << "closing the menu is no reason to collapse";

    // Closed, the delay starts over from the last check.
    esperar(5.1);
    // A full delay and a margin, enough wherever in the delay the menu closed.
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
    // The first click's collapse and the one after the menu closed; a third would mean one was
    // asked for while it was open.
    EXPECT_EQ(quantasVezes("recolher pedido"), 2);
}

TEST_F(MenuDeStatus, TurningTheSecondBarOnWithoutAccessibilityAsksForItAndTurningItOffNeverAsks) {
    primeiroUsoComASetaNoLugar();
    // Taken away only after the launch, so that the launch itself has no reason to ask.
    mac.privacyGrants().setAccessibilityTrusted(false);

    ASSERT_TRUE(escolherNoMenu("Usar a segunda barra"));
    // One choice turns it off, so the second bar was on to begin with and only the next choice
    // turns it on.
    EXPECT_FALSE(mac.appDefaults().boolForKey("segundaBarra"));
    EXPECT_TRUE(mac.alertsShown().empty());

    auto menu = abrirOMenu();
    EXPECT_EQ(itemChamado(*menu, "Usar a segunda barra")->state, plataforma::ControlState::off);
    // The third button is "Agora não".
    mac.answerNextAlert(plataforma::alertThirdButtonReturn);
    ASSERT_TRUE(escolherNoMenu("Usar a segunda barra"));
    // The choice is stored although the permission is still missing and the person put it off.
    EXPECT_TRUE(mac.appDefaults().boolForKey("segundaBarra"));
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Falta liberar a Acessibilidade");
    EXPECT_THAT(mac.alertsShown()[0].informativeText, HasSubstr("O Quandri usa a Acessibilidade"));
    EXPECT_THAT(mac.alertsShown()[0].buttons, ElementsAre("Abrir Ajustes", "Reabrir o Quandri", "Agora não"));
}

TEST_F(MenuDeStatus, ChoosingTheLanguageInUseDoesNothing) {
    primeiroUsoComASetaNoLugar();
    // With no language stored, the automatic entry is the one in use.
    ASSERT_TRUE(escolherNoMenu("Idioma", "Automático (segue o Mac)"));
    esperar(1);
    EXPECT_TRUE(mac.tasksRecord().launches().empty());
    EXPECT_TRUE(mac.isRunning());
    // Nothing is written either, so the app goes on following the system's language.
    EXPECT_FALSE(mac.appDefaults().objectForKey("AppleLanguages"));
}

TEST_F(MenuDeStatus, ChoosingAnotherLanguageExpandsTheBarAndTheAppComesBackInIt) {
    auto barrinha = recolhidoComADivisoria();
    ASSERT_TRUE(barrinha);
    // Read before the choice, since runs().back() is another process once the app has come back.
    const int pid = mac.runs().back().processIdentifier;

    ASSERT_TRUE(escolherNoMenu("Idioma", "English"));
    // Checked with no wait in between: the bar is expanded before the app goes, as part of the
    // same action.
    EXPECT_EQ(barrinha->length, 12);
    ASSERT_EQ(mac.tasksRecord().launches().size(), 1u);
    const auto& tarefa = mac.tasksRecord().launches()[0];
    EXPECT_EQ(tarefa.executable, "/bin/sh");
    // kill -0 sends no signal and only tells whether the process exists, so the shell polls every
    // 0.1 s until the old app is gone and then opens the bundle. The path is passed apart, as $0,
    // so the shell never parses it as part of the command.
    EXPECT_THAT(tarefa.arguments,
                ElementsAre("-c",
                            "while /bin/kill -0 " + std::to_string(pid) +
                                " 2>/dev/null; do /bin/sleep 0.1; done; /usr/bin/open \"$0\"",
                            "/Applications/Quandri.app"));
    EXPECT_EQ(mac.runs().back().end, RunEnd::terminated);

    esperar(2);
    ASSERT_EQ(mac.runs().size(), 2u);
    EXPECT_TRUE(mac.isRunning());
    // The second launch has collapsed the bar by now; the arrow speaks English either way.
    EXPECT_FALSE(mac.findItem("Mostrar ícones escondidos"));
    // Planned before the right click, which doesn't return until the menu has closed.
    mac.person().inNextMenu().dismiss();
    ASSERT_TRUE(mac.person().rightClick("Show hidden icons"));
    auto menu = mac.menusShown().back().menu;
    ASSERT_TRUE(menu);
    auto idioma = itemChamado(*menu, "Language");
    ASSERT_TRUE(idioma);
    // The language is listed by its own name, so the title is the same in the Portuguese menu and
    // in this one.
    EXPECT_EQ(idioma->submenu()->items().at(2)->title, "English");
    EXPECT_EQ(idioma->submenu()->items().at(2)->state, plataforma::ControlState::on);
}

// The two ways a relaunch does not start: the app runs from no .app bundle, or the shell fails.
enum class SemReabrir { foraDeUmPacote, shellFalha };

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one MenuDeStatus already has.
class IdiomaSemReabrir : public MenuDeStatus, public ::testing::WithParamInterface<SemReabrir> {
protected:
    // Static, because it runs before the base class it feeds is constructed.
    static SimulatedMac::Options opcoesPara(SemReabrir caso) {
        SimulatedMac::Options o;
        // A path with no .app at its end, so there is no bundle to open again.
        if (caso == SemReabrir::foraDeUmPacote) o.bundlePath = "/Users/ana/Downloads/Quandri";
        return o;
    }
    IdiomaSemReabrir() : MenuDeStatus(opcoesPara(GetParam())) {}
};

TEST_P(IdiomaSemReabrir, TheBarStaysCollapsedAsTheAppSeesItAndTheNextClickExpands) {
    auto barrinha = recolhidoComADivisoria();
    ASSERT_TRUE(barrinha);
    // Set once the app is up and collapsed, so only the relaunch meets the failure.
    if (GetParam() == SemReabrir::shellFalha)
        mac.tasksRecord().setFailure("The operation couldn’t be completed.");

    ASSERT_TRUE(escolherNoMenu("Idioma", "English"));
    esperar(1);

    EXPECT_TRUE(mac.isRunning());
    // The choice stays stored even though the app could not restart.
    EXPECT_EQ(mac.appDefaults().objectForKey("AppleLanguages"),
              plataforma::PropertyList(plataforma::PropertyList::Array{"en"}));
    EXPECT_EQ(barra(), barraRecolhida);
    // Back at the collapsed length, with the same app still running.
    EXPECT_EQ(barrinha->length, 10000);

    // One click must expand. If the app took the bar for expanded, this click would collapse it
    // again and the next check would fail.
    clicarNaSeta();
    EXPECT_EQ(barra(), barraAberta);
}

INSTANTIATE_TEST_SUITE_P(Cenario, IdiomaSemReabrir,
                         ::testing::Values(SemReabrir::foraDeUmPacote, SemReabrir::shellFalha),
                         [](const auto& caso) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ from case to case.
                             return caso.param == SemReabrir::foraDeUmPacote ? "foraDeUmPacote"
                                                                             : "shellFalha";
                         });

// Both ways out bring the divider back to its open length first, so nothing stays pushed off.
TEST_F(MenuDeStatus, CommandQWhileTheMenuIsOpenQuitsAsSairDoes) {
    auto barrinha = recolhidoComADivisoria();
    ASSERT_TRUE(barrinha);
    EXPECT_EQ(usarOMenu([](auto& sessao) { sessao.pressKey("q", command); }).closedBy, "key q");
    // Already gone when the menu closes, with no further turn of the loop, unlike the footer's
    // link.
    EXPECT_FALSE(mac.isRunning());
    EXPECT_EQ(mac.runs().back().end, RunEnd::terminated);
    EXPECT_EQ(barrinha->length, 12);
}

TEST_F(MenuDeStatus, TheFootersQuitLinkQuitsAsSairDoesOnceTheMenuHasGone) {
    auto barrinha = recolhidoComADivisoria();
    ASSERT_TRUE(barrinha);
    // Queued first, since the right click below returns only after the menu has closed.
    mac.person().inNextMenu().clickView("Sair do Quandri");
    ASSERT_TRUE(mac.person().rightClick("Mostrar ícones escondidos"));
    EXPECT_EQ(mac.menusShown().back().closedBy, "cancelTracking");
    EXPECT_TRUE(mac.isRunning()) << "the link's action waits for a later turn";
    // Runs the turn that the link's action was waiting for.
    mac.runUntilIdle();
    EXPECT_FALSE(mac.isRunning());
    EXPECT_EQ(mac.runs().back().end, RunEnd::terminated);
    EXPECT_EQ(barrinha->length, 12);
}

TEST_F(MenuDeStatus, HowToUseWhileCollapsedExpandsBeforeTheAlertShows) {
    primeiroUsoComASetaNoLugar();
    clicarNaSeta();
    ASSERT_EQ(barra(), barraRecolhida);
    std::string vistaAoLer;
    // The answerer is called while the alert is up, so what it reads is what stands behind the
    // alert. A look at the bar afterwards couldn't tell whether it expanded before or after.
    alertas().setAnswerer([&](const plataforma::Alert&) -> std::optional<long> {
        // As the person reads it.
        umMomento();
        vistaAoLer = barra();
        return plataforma::alertFirstButtonReturn;
    });

    ASSERT_TRUE(escolherNoMenu("Como usar…"));
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Como usar o Quandri");
    EXPECT_THAT(mac.alertsShown()[0].informativeText,
                HasSubstr("1. Deixe a seta perto do relógio. Tudo à ESQUERDA da seta some ao recolher."));
    EXPECT_THAT(mac.alertsShown()[0].informativeText, HasSubstr("\n\nOs ícones à direita da seta"));
    EXPECT_EQ(vistaAoLer, barraAberta);
}

// The alert runs the loop in the modal-panel mode, where the auto-collapse timer waits: the bar
// stays whole while the person reads, and the delay starts over once the alert is gone.
TEST_F(MenuDeStatus, TheHowToAlertKeepsTheBarWholeWhileThePersonReadsAndTheDelayStartsOverAfter) {
    primeiroUsoComASetaNoLugar();
    clicarNaSeta();
    clicarNaSeta();
    ASSERT_EQ(barra(), barraAberta);
    std::string aoFimDaLeitura;
    alertas().setAnswerer([&](const plataforma::Alert&) -> std::optional<long> {
        // Two and a half times the default delay of ten seconds, spent with the alert still open.
        esperar(25);
        aoFimDaLeitura = semORelogio(barra());
        return plataforma::alertFirstButtonReturn;
    });

    ASSERT_TRUE(escolherNoMenu("Como usar…"));
    EXPECT_EQ(aoFimDaLeitura, semORelogio(barraAberta));
    // 9.8 s and then 10.2 s after the alert closed: the pair brackets a whole new delay, so none
    // of the reading time counts towards it.
    esperar(9.8);
    EXPECT_FALSE(setaRecolhida()) << barra();
    esperar(0.4);
    EXPECT_TRUE(setaRecolhida()) << barra();
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(MenuDeStatus, AFailedLoginItemChangeSaysSoAndTheNextMenuShowsWhatTheSystemReports) {
    primeiroUsoComASetaNoLugar();
    // Fails one registration only, so the second try below goes through.
    mac.loginItemsRecord().failNext(plataforma::simulada::SimulatedLoginItemService::Call::registerService,
                                    "Operation not permitted");
    mac.answerNextAlert(plataforma::alertFirstButtonReturn);

    ASSERT_TRUE(escolherNoMenu("Abrir ao ligar o Mac"));
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, "Não deu para mudar a abertura automática");
    EXPECT_EQ(mac.alertsShown()[0].informativeText, "Operation not permitted");
    // A new menu is opened to read the state: the check mark comes from the system's status, not
    // from what was asked for.
    EXPECT_EQ(itemChamado(*abrirOMenu(), "Abrir ao ligar o Mac")->state, plataforma::ControlState::off);

    ASSERT_TRUE(escolherNoMenu("Abrir ao ligar o Mac"));
    EXPECT_EQ(mac.loginItemsRecord().status(), plataforma::LoginItemStatus::enabled);
    EXPECT_EQ(itemChamado(*abrirOMenu(), "Abrir ao ligar o Mac")->state, plataforma::ControlState::on);
    // Still the one alert from the failure: a change that works says nothing.
    EXPECT_EQ(mac.alertsShown().size(), 1u);
}

TEST_F(MenuDeStatus, TheHeadersSwitchClosesTheMenuAndThenToggles) {
    primeiroUsoComASetaNoLugar();
    mac.person().inNextMenu().clickView("Esconder os ícones");
    ASSERT_TRUE(mac.person().rightClick("Esconder ícones"));
    EXPECT_EQ(mac.menusShown().back().closedBy, "cancelTracking");
    // The menu has closed but the toggle hasn't run yet; it takes effect within the second that
    // follows.
    EXPECT_EQ(barra(), barraAberta);
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);

    // Collapsed, the switch shows on.
    auto menu = abrirOMenu();
    ASSERT_TRUE(menu);
    // Starts false, so a header without the switch fails the check too.
    bool ligado = false;
    for (const auto& v : menu->items().front()->view()->subviews())
        if (auto* s = dynamic_cast<tessela::PlacaDeMenu::Interruptor*>(v.get())) ligado = s->ligado;
    EXPECT_TRUE(ligado);
}

// The list mode of macOS 27: no divider to put next to the clock, and the count comes from what
// the app hid through the system's lists.
class MenuNoMacOS27 : public ::testing::Test {
protected:
    static SimulatedMac::Options opcoes() {
        SimulatedMac::Options o;
        // The version alone puts the app in the list mode; the desktop and the permissions are the
        // usual ones.
        o.systemVersion = {27, 0, 0};
        return o;
    }
    MenuNoMacOS27() : mac(opcoes()), escopo(mac.platform()) {
        plataforma::simulada::installBuiltInDesktop(mac);
        mac.privacyGrants().setAccessibilityTrusted(true);
        mac.privacyGrants().setScreenCaptureAllowed(true);
    }

    // Declared before the scope, which is built from its platform and so must be destroyed first.
    SimulatedMac mac;
    plataforma::PlatformScope escopo;
};

TEST_F(MenuNoMacOS27, TheMenuAsksForTheMenuBarListHasNoClockItemAndCountsRunningHiddenAppsAndSystemIcons) {
    mac.launch(velarim::principal);
    mac.advance(1);
    // Recorded while it runs: what a launch finds recorded it gives back at once.
    mac.appDefaults().setObject("escondidosNoMacOS27",
                                plataforma::PropertyList::Array{
                                    "com.exemplo.nuvem", "com.exemplo.desinstalado", "com.exemplo.clima"});
    mac.appDefaults().setObject("sistemaEscondido",
                                plataforma::PropertyList::Dictionary{{"wifi", -1}, {"som", 2}});

    mac.person().inNextMenu().dismiss();
    ASSERT_TRUE(mac.person().rightClick("Esconder ícones"));
    auto menu = mac.menusShown().back().menu;
    ASSERT_TRUE(menu);
    // The fixture grants Accessibility and Screen Recording, so the list's own warning is the only
    // one, and the fixed block runs straight into the end with no clock item between.
    EXPECT_EQ(estrutura(*menu),
              juntar({{placa, "-", "Liberar a lista da barra de menus…", "-", dica}, depoisDaDica, fim}));
    // Two of the three hidden apps run, and two system icons are hidden.
    EXPECT_EQ(linhaDoTopo(*menu), "Escondendo 4 ícones");
}

}  // namespace
}  // namespace cenarios
