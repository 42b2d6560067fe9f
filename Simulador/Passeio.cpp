/*
 * Plays the guided tour of the app as tables of steps, which passear hands to seguir: an action by
 * the person or the app, the claim to make about it and the check that reads the machine to see
 * whether it came true. The steps share one Passeio, where an action leaves what its check or a
 * later step needs, such as feito, naFoto or recolhidaAntes. Order matters, since a step starts
 * from the bar as the one before left it. After the shared opening the tour splits by macOS
 * version, and the older systems' branch ends in sairComCommandQ.
 */
#include "Simulador/Passeio.h"

#include <ostream>
#include <string>

#include "Plataforma/Alert.h"
#include "Plataforma/Events.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Simulador/Etapas.h"
#include "Simulador/NaTela.h"

namespace quandri_sim {

namespace {

namespace simulada = plataforma::simulada;

// From a click on a picture of the second bar to the item's menu; then the 3 s the person keeps
// that menu open, and the app's next look, within half a second of its closing.
constexpr double tempoDoAperto = 0.6;
constexpr double menuAberto = 3.5;

// Wants at least one icon hidden: a collapsed bar with nothing out of sight does not pass, as the
// claim that icons hide would then show nothing.
bool recolhidaComEscondidos(simulada::SimulatedMac& mac) {
    return setaAVista(mac) && setaRecolhida(mac) && iconesEscondidos(mac) > 0;
}

// The arrow's presence is asked first because setaRecolhida is also false without an arrow. Icons
// under the notch don't spoil the result, since iconesEscondidos leaves them out.
bool expandidaSemEscondidos(simulada::SimulatedMac& mac) {
    return setaAVista(mac) && !setaRecolhida(mac) && iconesEscondidos(mac) == 0;
}

bool noMacOS27(simulada::SimulatedMac& mac) { return mac.systemVersion().majorVersion >= 27; }

// The seconds after an expand the bar collapses by itself in; 0 never.
long atrasoDeRecolher(simulada::SimulatedMac& mac) {
    // The key's presence is tested apart from its value, so a stored 0 (never) is not taken for an
    // unset key, which gives 10.
    return mac.appDefaults().objectForKey("recolherDepois")
               ? mac.appDefaults().integerForKey("recolherDepois")
               : 10;
}

// Where a row of the open menu's submenu is on the screen: its middle.
std::optional<plataforma::Point> pontoDaLinha(simulada::SimulatedMac& mac, const std::string& submenu,
                                              const std::string& linha) {
    // Gives nullopt when the menu has no layout, the submenu is not showing or no row has that
    // title. Row frames count from the submenu's corner, so its origin is added: a submenu
    // starting at x 400 with a row whose middle is at 90 gives 490.
    auto layout = simulada::openMenuLayout(mac, submenu);
    if (!layout || !layout->submenu) return std::nullopt;
    for (const auto& r : layout->submenu->rows)
        if (r.item->title == linha)
            return plataforma::Point{layout->submenu->frame.minX() + r.frame.midX(),
                                     layout->submenu->frame.minY() + r.frame.midY()};
    return std::nullopt;
}

// Opens the app and records whether a window came up. That flag decides whether the step that
// presses the welcome window's button runs at all, so it has to be set here, before that step's
// condition is read.
void abrir(Passeio& t) {
    if (const auto telas = t.mac.screens().screens().size(); telas > 1)
        t.p.diz("(the Mac has " + std::to_string(telas) +
                " screens; the menu bar's items live on the first, and the pictures show them all)");
    if (t.mac.menuBar().appearance() == plataforma::Appearance::darkAqua)
        t.p.diz("(the Mac has a dark desktop picture: its menu bar is dark and the icons in it white)");
    t.maquina.abrirOApp();
    // Longer than the second the welcome window takes to appear, so the window list below is read
    // after it is due.
    t.maquina.esperar(2.5);
    auto* janelas = t.mac.appWindows();
    t.boasVindas = janelas && !janelas->shownWindows().empty();
}

void arrastarAteAntesDe(Passeio& t, double x) {
    // Here feito says only that there was an arrow to drag. Whether it landed in the right place
    // is left to the step's check, which reads the arrow's neighbour with aDireitaDaSeta.
    t.feito = setaAVista(t.mac);
    if (t.feito) t.pessoa.commandDrag(descricaoDaSeta(t.maquina), x);
    t.maquina.esperar(1);
}

// The arrow's saved position is kept in the app's defaults, so a home folder where it already has
// a place skips the opening's drag.
bool semLugarDaSeta(Passeio& t) {
    return !t.mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.botao");
}

bool comAcessibilidade(Passeio& t) { return t.mac.privacyGrants().accessibilityTrusted(); }
bool semAcessibilidade(Passeio& t) { return !comAcessibilidade(t); }

// The step, on the condition given.
constexpr Etapa soQuando(bool (*quando)(Passeio&), Etapa etapa) {
    // The step comes in by value, so the change is made to a copy. That lets saiEEscondem appear
    // twice in the table, once under a condition and once without.
    etapa.quando = quando;
    return etapa;
}

// A menu stays open until the person acts in it, so what they do there is planned before the right
// click. Its opening is a step of its own, ended while it is open, and the choice in it the next.
void escolherCincoSegundos(Passeio& t) {
    const auto recolherSozinho = t.p.texto("Recolher sozinho");
    const auto cinco = t.p.depoisDe(5);
    const auto escolha = "In it, " + recolherSozinho + " > " + cinco;
    // Set only from inside the open menu. It tells apart a menu that opened, whose first step was
    // concluded there, from one that never did.
    bool menuAbriu = false;
    t.pessoa.inNextMenu()
        .look([&](const plataforma::Menu&) {
            // Runs while the menu is up, before the planned choice closes it; both pictures of the
            // open menu have to be taken from here.
            menuAbriu = true;
            // The person's pointer is where they clicked, then on the row they choose; the menu's
            // tracking takes it, so the app's watcher does not see it move.
            std::optional<plataforma::Point> naSeta;
            if (auto seta = aSeta(t.mac)) naSeta = plataforma::Point{seta->frame.midX(), seta->frame.midY()};
            t.maquina.esperarABarra();
            t.maquina.mostrar();
            t.maquina.fotografar("menu", PastaDeFotos::Tipo::passeio, std::nullopt, naSeta);
            // One step ends and the next begins in the middle of the menu, so the check in the
            // table, recolherDepois equal to 5, belongs to the choice and not to the opening.
            t.p.concluir("the status menu opens", true);
            t.p.passo(escolha);
            // The first title opens the submenu and the second is the row shown selected in it,
            // with the pointer drawn at that row's middle when it can be found.
            t.maquina.fotografar("recolher-sozinho", PastaDeFotos::Tipo::passeio, recolherSozinho,
                                 pontoDaLinha(t.mac, recolherSozinho, cinco), cinco);
        })
        .choose(recolherSozinho, cinco);
    if (setaAVista(t.mac)) t.pessoa.rightClick(descricaoDaSeta(t.maquina));
    t.mac.runUntilIdle();
    // No menu came up, so the two calls made inside it are made here, the first as a failure. The
    // tour then has the same steps either way, and the table's check still falls on the choice.
    if (!menuAbriu) {
        t.p.concluir("the status menu opens", false);
        t.p.passo(escolha);
    }
    t.maquina.mostrar();
}

// The alert is read for a few seconds, and pictured a moment into the reading, once the bar behind
// it shows what the expand brought.
void lerComoUsar(Passeio& t) {
    constexpr double leitura = 3;
    // The answer is planned before the menu choice because the alert holds the app in its modal
    // loop as soon as it opens. The same constant sets the reading time and the number told to the
    // reader.
    t.mac.answerNextAlert(plataforma::alertFirstButtonReturn, leitura);
    t.maquina.aoMostrarAlerta([&t](const plataforma::Alert&) {
        // The alert is still up inside this callback, which is why current() can be read for its
        // first button's title.
        const auto& alertas = static_cast<simulada::SimulatedAlerts&>(t.mac.alerts());
        t.p.diz("(the person reads it for " + std::to_string(static_cast<int>(leitura)) +
                " s and presses \"" + simulada::alertButtons(*alertas.current()).front() + "\" 1000)");
        t.maquina.esperarABarra();
        // Taken while the alert is up, since the bar may collapse again before the step's check
        // runs; the check then only reads feito.
        t.feito = expandidaSemEscondidos(t.mac);
        t.maquina.fotografar("como-usar");
    });
    escolherNoMenuDeStatus(t.maquina, {t.p.texto("Como usar…")});
    // The callback above was meant for this one alert, so the alerts go back to the arrangement
    // passear makes at the start.
    t.alertasSemPlano();
    t.maquina.mostrar();
}

// The rest has to begin with a collapsed bar: on an expanded one the icons would be in sight
// already, and the checks that follow would prove nothing about the pointer.
void repousarNaSeta(Passeio& t) {
    recolherSozinhaPrimeiro(t.p, t.maquina);
    t.pessoa.movePointerOnto(descricaoDaSeta(t.maquina), 0.3);
    t.maquina.esperar(repouso);
}

// Shared by the steps with the second bar and those without it: it only moves the pointer away and
// waits, and each step's check says what should have closed or hidden.
void sairDaBarra(Passeio& t) {
    t.pessoa.movePointer({720, 450}, 0.3);
    t.maquina.esperar(foraDaBarra);
}

// Onto the arrow, then down into the strip, onto one of its pictures: its name shows in a balloon
// below.
void repousarNaSegundaBarra(Passeio& t) {
    // The setting is switched on before the rest, as the same gesture shows the hidden icons in
    // the bar itself when the second bar is off.
    ligarASegundaBarra(t);
    repousarNaSeta(t);
    // Noted before the pointer goes down into the strip. The step's check adds that the arrow is
    // still collapsed, which tells the second bar from a plain expand.
    t.feito = botoesDaSegundaBarra(t.mac) > 0;
    if (t.feito)
        t.pessoa.movePointerOntoWindowButton([](const plataforma::Button& b) { return b.tag == 2; }, 0.3);
    t.mac.runUntilIdle();
}

void clicarNaSegundaBarra(Passeio& t) {
    // The pointer comes back from outside the bar, where the previous step left the second bar
    // closed, so it must rest on the arrow again before there is a picture to click.
    t.pessoa.movePointerOnto(descricaoDaSeta(t.maquina), 0.3);
    t.maquina.esperar(repouso);
    // Without the strip nothing is clicked and no name is noted; the step's check asks for a name,
    // so it fails then.
    if (botoesDaSegundaBarra(t.mac) == 0) return;
    t.pessoa.movePointerOntoWindowButton(
        [&](const plataforma::Button& b) {
            // Besides choosing a picture, the test notes its accessibility label. The step's check
            // compares that label with the name menuDeOutroApp gives, so the two must be spelled
            // alike for the step to pass.
            if (b.tag != 2) return false;
            t.naFoto = b.accessibilityLabel.value_or("");
            return true;
        },
        0.3);
    t.p.diz("(the person clicks the picture of \"" + t.naFoto + "\")");
    // The click lands where the pointer now is, on the picture it was just moved onto.
    t.pessoa.clickButton();
    // The app waits for the expanded bar to lay the item out before it presses it.
    t.maquina.esperar(tempoDoAperto);
}

// Without the second bar (or without Accessibility, which it needs), a rest shows the hidden icons
// in the bar, and leaving hides them.
constexpr Etapa saiEEscondem{
    .titulo = "The pointer leaves the bar",
    .faz = sairDaBarra,
    .foto = "sai-da-barra",
    .afirmacao = "a moment later the icons hide again",
    .confere = [](Passeio& t) { return recolhidaComEscondidos(t.mac); },
};

// The launch, the welcome, the arrow's place, and on macOS 27 the list granted: every tour starts so.
constexpr Etapa abertura[] = {
    {
        .quando = [](Passeio& t) { return t.primeiraVez; },
        .titulo = "Quandri opens for the first time",
        .faz = abrir,
        .foto = "abre",
        .afirmacao = "a second later its welcome window explains it",
        .confere = [](Passeio& t) { return t.mac.isRunning() && t.boasVindas; },
    },
    {
        .quando = [](Passeio& t) { return !t.primeiraVez; },
        .titulo = "Quandri opens (this home folder has run it before)",
        .faz = abrir,
        .foto = "abre",
        .afirmacao = "its items are on the bar",
        .confere = [](Passeio& t) { return t.mac.isRunning() && aSeta(t.mac).has_value(); },
    },
    {
        .quando = [](Passeio& t) { return t.boasVindas; },
        .titulo = "The person presses \"{Começar}\" in the welcome window",
        .faz =
            [](Passeio& t) {
                // Whether the button could be pressed is kept, so that a window gone for another
                // reason does not pass the check.
                t.feito = t.pessoa.pressWindowButton(t.p.texto("Começar"));
                t.mac.runUntilIdle();
                t.maquina.esperarABarra();
                t.maquina.mostrar();
            },
        .afirmacao = "the welcome window closes",
        .confere = [](Passeio& t) { return t.feito && t.mac.appWindows()->shownWindows().empty(); },
    },
    {
        .quando = [](Passeio& t) { return semLugarDaSeta(t) && !noMacOS27(t.mac); },
        .titulo = "The person Command-drags the arrow next to the system's icons",
        .faz = [](Passeio& t) { arrastarAteAntesDe(t, xAntesDoSpotlight(t.maquina)); },
        .foto = "seta-no-lugar",
        .afirmacao = "the arrow stands left of Spotlight",
        .confere = [](Passeio& t) { return t.feito && aDireitaDaSeta(t.mac) == "Spotlight"; },
    },
    // On macOS 27 the system's own icons left of the arrow hide too, through their settings.
    {
        .quando = [](Passeio& t) { return semLugarDaSeta(t) && noMacOS27(t.mac); },
        .titulo = "The person Command-drags the arrow between Wi-Fi and Bateria",
        .faz = [](Passeio& t) { arrastarAteAntesDe(t, xDepoisDoWiFi(t.maquina)); },
        .foto = "seta-no-lugar",
        .afirmacao = "the arrow stands there",
        .confere = [](Passeio& t) { return t.feito && aDireitaDaSeta(t.mac) == "Bateria"; },
    },
    {
        .quando =
            [](Passeio& t) {
                // The access is kept in the defaults once granted, so a home folder that already
                // has it skips this step.
                return noMacOS27(t.mac) && !t.mac.appDefaults().objectForKey("acessoCentralDeControle");
            },
        .titulo = "On macOS 27, \"{Liberar a lista da barra de menus…}\" in the status menu",
        .faz =
            [](Passeio& t) {
                const auto arquivo = simulada::controlCenterFilePath();
                // The answerer is set before the menu choice because the panel asks for its answer
                // while that choice is still being carried out. Setting feito inside it proves
                // that the panel really came up.
                t.mac.openPanels().setAnswerer([&](const plataforma::OpenPanel& aberto) {
                    t.feito = true;
                    t.maquina.fotografar("libera-a-lista");
                    t.p.diz("(the person clicks \"" + aberto.prompt + "\" with the file already selected)");
                    return std::optional<simulada::OpenPanelAnswer>(
                        simulada::OpenPanelAnswer{simulada::OpenPanelAnswer::How::click, arquivo, 2});
                });
                escolherNoMenuDeStatus(t.maquina, {t.p.texto("Liberar a lista da barra de menus…")});
                // The answerer refers to this function's local path, so it must not stay set once
                // the function returns.
                t.mac.openPanels().setAnswerer({});
                t.maquina.mostrar(true);
            },
        .afirmacao = "the open panel on the Control Center file comes up, and the person grants it",
        .confere =
            [](Passeio& t) {
                return t.feito && t.mac.appDefaults().objectForKey("acessoCentralDeControle").has_value();
            },
    },
};

// Before macOS 27 the divider hides the icons left of the arrow: a collapse, an expand, the status
// menu, the second bar (or, without Accessibility, the icons in the bar), the pointer, the wheel
// and the shortcut.
constexpr Etapa comABarrinha[] = {
    {
        .titulo = "Quit, and open Quandri again",
        .faz = [](Passeio& t) { sairEAbrirDeNovo(t, 1.5); },
        .foto = "recolhe",
        .afirmacao = "it collapses after a second, the icons left of the arrow out of sight",
        .confere = [](Passeio& t) { return recolhidaComEscondidos(t.mac); },
    },
    {
        .titulo = "A left click on the arrow",
        .faz =
            [](Passeio& t) {
                // With no arrow in sight no click is tried and feito is false, so a bar that was
                // already expanded cannot pass for one the click expanded.
                t.feito = setaAVista(t.mac) && t.pessoa.leftClick(descricaoDaSeta(t.maquina));
                t.mac.runUntilIdle();
            },
        .foto = "clique-abre",
        .afirmacao = "the bar expands, every hidden icon back in sight",
        .confere = [](Passeio& t) { return t.feito && expandidaSemEscondidos(t.mac); },
    },
    {
        .quando = [](Passeio& t) { return atrasoDeRecolher(t.mac) > 0; },
        .titulo = [](Passeio& t) { return "Wait " + std::to_string(atrasoDeRecolher(t.mac)) + " s"; },
        .faz = [](Passeio& t) { t.maquina.esperar(static_cast<double>(atrasoDeRecolher(t.mac)) + 0.5); },
        .foto = "recolhe-sozinho",
        .afirmacao = "the bar collapses by itself",
        .confere = [](Passeio& t) { return recolhidaComEscondidos(t.mac); },
    },
    {
        .titulo = "Command-drag the arrow between Wi-Fi and Bateria",
        .faz =
            [](Passeio& t) {
                // Unlike in arrastarAteAntesDe, feito takes the drag's own result as well, and the
                // check adds the neighbour, Bateria.
                t.feito = setaAVista(t.mac) &&
                          t.pessoa.commandDrag(descricaoDaSeta(t.maquina), xDepoisDoWiFi(t.maquina));
                t.maquina.esperar(1.5);
            },
        .foto = "arrasta",
        .afirmacao = "the arrow stands left of Bateria, and the divider follows it",
        .confere = [](Passeio& t) { return t.feito && aDireitaDaSeta(t.mac) == "Bateria"; },
    },
    {
        .titulo = "A right click on the arrow",
        .faz = escolherCincoSegundos,
        .afirmacao = "the bar will collapse by itself 5 s after it expands",
        .confere = [](Passeio& t) { return t.mac.appDefaults().integerForKey("recolherDepois") == 5; },
    },
    {
        .titulo = "\"{Como usar…}\" in the status menu",
        .faz = lerComoUsar,
        .afirmacao = "the bar expands and an alert explains Quandri",
        .confere = [](Passeio& t) { return t.feito; },
    },
    // The second bar pictures the icons it finds through Accessibility: without it, a rest shows them
    // in the bar itself.
    {
        .quando = semAcessibilidade,
        .titulo = "The pointer rests on the arrow of the collapsed bar",
        .faz = repousarNaSeta,
        .foto = "segunda-barra",
        .afirmacao = "without Accessibility Quandri finds no icons to picture in a second bar, so the "
                     "hidden icons show in the bar itself",
        .confere =
            [](Passeio& t) { return botoesDaSegundaBarra(t.mac) == 0 && expandidaSemEscondidos(t.mac); },
    },
    soQuando(semAcessibilidade, saiEEscondem),
    {
        .quando = comAcessibilidade,
        .titulo = "The pointer rests on the arrow of the collapsed bar",
        .faz = repousarNaSegundaBarra,
        .foto = "segunda-barra",
        .afirmacao = "the second bar shows the hidden icons below it",
        .confere = [](Passeio& t) { return t.feito && setaRecolhida(t.mac); },
    },
    {
        .quando = comAcessibilidade,
        .titulo = "The pointer leaves the bar and the second bar",
        .faz = sairDaBarra,
        .foto = "fecha-a-segunda-barra",
        .afirmacao = "a moment later the second bar closes",
        .confere =
            [](Passeio& t) { return botoesDaSegundaBarra(t.mac) == 0 && recolhidaComEscondidos(t.mac); },
    },
    {
        .quando = comAcessibilidade,
        .titulo = "Back on the arrow, and a click on a picture in the second bar",
        .faz = clicarNaSegundaBarra,
        .foto = "menu-do-app",
        .afirmacao =
            [](Passeio& t) {
                // Composed when the step runs, because the name is known only after the click;
                // with no picture clicked it says "that app".
                return "the bar expands and " + (t.naFoto.empty() ? "that app" : t.naFoto) +
                       "'s own menu opens below its item";
            },
        .confere =
            [](Passeio& t) {
                // With no menu open the left side is nullopt, which equals no string, so the check
                // fails. The arrow must also be expanded, since the item can only show its menu on
                // the bar once it is back in sight.
                return !t.naFoto.empty() && menuDeOutroApp(t.mac) == t.naFoto && !setaRecolhida(t.mac);
            },
    },
    // No menu to close: the bar is left to collapse as it would.
    {
        .quando = [](Passeio& t) { return comAcessibilidade(t) && !menuDeOutroApp(t.mac); },
        .faz = [](Passeio& t) { recolherSozinhaPrimeiro(t.p, t.maquina); },
    },
    {
        .quando = [](Passeio& t) { return comAcessibilidade(t) && menuDeOutroApp(t.mac).has_value(); },
        .titulo = "The person closes that menu",
        .faz = [](Passeio& t) { t.maquina.esperar(menuAberto); },
        .foto = "menu-do-app-fecha",
        .afirmacao = "at the app's next look the bar collapses again",
        .confere = [](Passeio& t) { return !menuDeOutroApp(t.mac) && recolhidaComEscondidos(t.mac); },
    },
    // With the second bar a rest would open it; the hidden icons show in the bar itself without.
    {
        .quando = [](Passeio& t) { return segundaBarraLigada(t.mac); },
        .titulo = "In the status menu, \"{Usar a segunda barra}\" off",
        .faz =
            [](Passeio& t) {
                // Choosing this row flips the setting, so the step's condition lets it run only
                // while the second bar is on; otherwise it would switch it on.
                escolherNoMenuDeStatus(t.maquina, {t.p.texto("Usar a segunda barra")});
                t.maquina.mostrar();
            },
        .afirmacao = "the hidden icons will show in the bar itself",
        .confere = [](Passeio& t) { return !segundaBarraLigada(t.mac); },
    },
    {
        .titulo = "The pointer rests on the arrow of the collapsed bar",
        .faz = repousarNaSeta,
        .foto = "repousa-na-seta",
        .afirmacao = "the hidden icons show in the bar",
        .confere = [](Passeio& t) { return expandidaSemEscondidos(t.mac); },
    },
    saiEEscondem,
    {
        .titulo = "Back on the arrow, one notch of the mouse wheel",
        .faz =
            [](Passeio& t) {
                // There is no wait for repouso here, as in repousarNaSeta: a rest shows the icons
                // by itself, and the check could not tell what the wheel did.
                t.pessoa.movePointerOnto(descricaoDaSeta(t.maquina), 0.3);
                t.pessoa.scrollWheel(1);
                t.mac.runUntilIdle();
            },
        .foto = "rola",
        .afirmacao = "the hidden icons show; another notch would hide them",
        .confere = [](Passeio& t) { return expandidaSemEscondidos(t.mac); },
    },
    // The shortcut: recorded in the status menu's recorder, then pressed from anywhere.
    {
        .titulo = "In the status menu, \"{Atalho para mostrar e esconder}\": the person presses ⌃⌥⌘H, then "
                  "presses it again",
        .faz = gravarEApertarOAtalho,
        .foto = "atalho",
        .afirmacao =
            [](Passeio& t) {
                // The shortcut toggles the bar, so the claim depends on how it stood before the
                // press, which the action left in recolhidaAntes.
                return std::string(t.recolhidaAntes
                                       ? "the recorder keeps ⌃⌥⌘H, and the shortcut shows the hidden icons"
                                       : "the recorder keeps ⌃⌥⌘H, and the shortcut hides the icons");
            },
        .confere =
            [](Passeio& t) {
                // The shortcut worked if the state is the opposite of the earlier one: collapsed
                // before and expanded now passes, collapsed both times does not. The arrow must be
                // in sight, as a missing one would read as not collapsed.
                return t.feito && setaAVista(t.mac) && setaRecolhida(t.mac) != t.recolhidaAntes;
            },
    },
};

}  // namespace

// Chooses the row at the end of a path of titles in the arrow's menu. The choice is planned before
// the right click because the menu is tracked until someone acts in it. True means that the last
// menu shown was closed by a choice; the steps in this file ignore the result and check the effect
// instead.
bool escolherNoMenuDeStatus(Maquina& maquina, const std::vector<std::string>& caminho) {
    auto& mac = maquina.mac();
    if (!setaAVista(mac)) return false;
    mac.person().inNextMenu().choosePath(caminho);
    if (!mac.person().rightClick(descricaoDaSeta(maquina))) return false;
    mac.runUntilIdle();
    // Read after the machine is idle, when the menu has closed and its way of closing is on
    // record. With no menu shown, back() must not be called, hence the test for empty first.
    const auto& menus = mac.menuTracking().shown();
    return !menus.empty() && menus.back().closedBy.starts_with("choose");
}

// Does nothing when the arrow is out of sight or already collapsed, so a step can call it without
// knowing the bar's state. Otherwise it waits the stored delay and half a second more: 5.5 s once
// the tour has chosen 5.
void recolherSozinhaPrimeiro(Passos& p, Maquina& maquina) {
    auto& mac = maquina.mac();
    if (!setaAVista(mac) || setaRecolhida(mac)) return;
    p.diz("(first the bar collapses by itself)");
    maquina.esperar(static_cast<double>(mac.appDefaults().integerForKey("recolherDepois")) + 0.5);
}

// Whether this is the first run is read from the defaults before the app opens, and it picks which
// of the two opening steps is played. On macOS 27 and later the result is that of
// continuarNoMacOS27, and neither the second table nor the ending below is reached.
int passear(Maquina& maquina, std::ostream& saida) {
    Passos p(maquina, saida);
    auto& mac = maquina.mac();
    Passeio t{.p = p,
              .maquina = maquina,
              .mac = mac,
              .pessoa = mac.person(),
              .primeiraVez = !mac.appDefaults().boolForKey("jaExplicou")};
    t.alertasSemPlano();
    seguir(t, abertura);
    if (noMacOS27(mac)) return continuarNoMacOS27(t, saida);
    seguir(t, comABarrinha);
    return sairComCommandQ(p, maquina, saida);
}

int sairComCommandQ(Passos& p, Maquina& maquina, std::ostream& saida) {
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();
    p.passo("A right click on the arrow, and Command-Q while the menu is open");
    // Planned before the right click, for the key has to be pressed while the menu is being
    // tracked.
    pessoa.inNextMenu().pressKey("q", plataforma::ModifierFlags::command);
    if (setaAVista(mac)) pessoa.rightClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    const auto& menus = mac.menuTracking().shown();
    // All three are needed: a menu was shown, the key is what closed it, and the app is gone. An
    // app that stopped in some other way does not count as a success.
    bool saiu = !menus.empty() && menus.back().closedBy == "key q" && !mac.isRunning();
    if (!saiu) {
        p.diz("(Command-Q reached no item; the system asks Quandri to quit instead)");
        // The tour still ends with the app asked to quit, but saiu stays false, so the step is
        // reported as one that did not happen.
        mac.quitApp();
        mac.runUntilIdle();
    }
    p.fim("sai", "Command-Q quits Quandri", [&] { return saiu; });
    // An alert callback may hold a reference to the tour's Passeio, which ends when passear
    // returns, while the machine lives on.
    maquina.aoMostrarAlerta({});
    p.escreverRoteiro();
    if (p.naoAconteceram() > 0)
        saida << p.naoAconteceram() << " of the tour's " << p.passos()
              << " steps could not happen on this Mac; each says what shows instead.\n";
    if (maquina.algumaFotoFalhou()) saida << "Some pictures were not written; see the lines above.\n";
    // The exit code is 1 when the app still runs or a picture failed. Steps that could not happen
    // are told in the text above but leave the code at 0.
    return mac.isRunning() || maquina.algumaFotoFalhou() ? 1 : 0;
}

}  // namespace quandri_sim
