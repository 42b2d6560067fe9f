#include "Simulador/Passeio.h"

#include <ostream>
#include <string>

#include "Plataforma/Alert.h"
#include "Plataforma/Events.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Valores/KeyCodes.h"
#include "Simulador/NaTela.h"
#include "Simulador/Passos.h"

namespace quandri_sim {

namespace {

// From a click on a picture of the second bar to the item's menu; then the 3 s the person keeps
// that menu open, and the app's next look, within half a second of its closing.
constexpr double tempoDoAperto = 0.6;
constexpr double menuAberto = 3.5;

bool segundaBarraLigada(plataforma::simulada::SimulatedMac& mac) {
    return !mac.appDefaults().objectForKey("segundaBarra") || mac.appDefaults().boolForKey("segundaBarra");
}

bool recolhidaComEscondidos(plataforma::simulada::SimulatedMac& mac) {
    return setaAVista(mac) && setaRecolhida(mac) && iconesEscondidos(mac) > 0;
}

bool expandidaSemEscondidos(plataforma::simulada::SimulatedMac& mac) {
    return setaAVista(mac) && !setaRecolhida(mac) && iconesEscondidos(mac) == 0;
}

}  // namespace

namespace {

// Where a row of the open menu's submenu is on the screen: its middle.
std::optional<plataforma::Point> pontoDaLinha(plataforma::simulada::SimulatedMac& mac,
                                              const std::string& submenu, const std::string& linha) {
    auto layout = plataforma::simulada::openMenuLayout(mac, submenu);
    if (!layout || !layout->submenu) return std::nullopt;
    for (const auto& r : layout->submenu->rows)
        if (r.item->title == linha)
            return plataforma::Point{layout->submenu->frame.minX() + r.frame.midX(),
                                     layout->submenu->frame.minY() + r.frame.midY()};
    return std::nullopt;
}

}  // namespace

bool escolherNoMenuDeStatus(Maquina& maquina, const std::vector<std::string>& caminho) {
    auto& mac = maquina.mac();
    if (!setaAVista(mac)) return false;
    mac.person().inNextMenu().choosePath(caminho);
    if (!mac.person().rightClick(descricaoDaSeta(maquina))) return false;
    mac.runUntilIdle();
    const auto& menus = mac.menuTracking().shown();
    return !menus.empty() && menus.back().closedBy.starts_with("choose");
}

void recolherSozinhaPrimeiro(Passos& p, Maquina& maquina) {
    auto& mac = maquina.mac();
    if (!setaAVista(mac) || setaRecolhida(mac)) return;
    p.diz("(first the bar collapses by itself)");
    maquina.esperar(static_cast<double>(mac.appDefaults().integerForKey("recolherDepois")) + 0.5);
}

int passear(Maquina& maquina, std::ostream& saida) {
    Passos p(maquina, saida);
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();
    const auto& alertas = static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts());
    const bool primeiraVez = !mac.appDefaults().boolForKey("jaExplicou");
    // An alert the tour did not plan for takes its default button, as a person who reads it would.
    auto semPlano = [&](const plataforma::Alert& alerta) {
        p.diz("(the person presses \"" + plataforma::simulada::alertButtons(alerta).front() +
              "\" 1000, its default button)");
    };
    maquina.aoMostrarAlerta(semPlano);

    p.passo(primeiraVez ? "Quandri opens for the first time"
                        : "Quandri opens (this home folder has run it before)");
    if (mac.screens().screens().size() > 1)
        p.diz("(the Mac has " + std::to_string(mac.screens().screens().size()) +
              " screens; the menu bar's items live on the first, and the pictures show them all)");
    maquina.abrirOApp();
    maquina.esperar(2.5);
    auto* janelas = mac.appWindows();
    const bool boasVindas = janelas && !janelas->shownWindows().empty();
    p.fim("abre", primeiraVez ? "a second later its welcome window explains it" : "its items are on the bar",
          [&] { return mac.isRunning() && (primeiraVez ? boasVindas : aSeta(mac).has_value()); });
    if (boasVindas) {
        const auto comecar = p.texto("Começar");
        p.passo("The person presses \"" + comecar + "\" in the welcome window");
        const bool apertou = pessoa.pressWindowButton(comecar);
        mac.runUntilIdle();
        maquina.esperarABarra();
        maquina.mostrar();
        p.concluir("the welcome window closes", apertou && mac.appWindows()->shownWindows().empty());
    }

    const bool noMacOS27 = mac.systemVersion().majorVersion >= 27;
    if (!mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.botao")) {
        // On macOS 27 the system's own icons left of the arrow hide too, through their settings.
        const bool arrastou = setaAVista(mac);
        if (noMacOS27) {
            p.passo("The person Command-drags the arrow between Wi-Fi and Bateria");
            if (arrastou) pessoa.commandDrag(descricaoDaSeta(maquina), xDepoisDoWiFi(maquina));
            maquina.esperar(1);
            p.fim("seta-no-lugar", "the arrow stands there",
                  [&] { return arrastou && aDireitaDaSeta(mac) == "Bateria"; });
        } else {
            p.passo("The person Command-drags the arrow next to the system's icons");
            if (arrastou) pessoa.commandDrag(descricaoDaSeta(maquina), xAntesDoSpotlight(maquina));
            maquina.esperar(1);
            p.fim("seta-no-lugar", "the arrow stands left of Spotlight",
                  [&] { return arrastou && aDireitaDaSeta(mac) == "Spotlight"; });
        }
    }

    if (noMacOS27 && !mac.appDefaults().objectForKey("acessoCentralDeControle")) {
        const auto liberar = p.texto("Liberar a lista da barra de menus…");
        p.passo("On macOS 27, \"" + liberar + "\" in the status menu");
        const auto arquivo = plataforma::simulada::controlCenterFilePath();
        bool painel = false;
        mac.openPanels().setAnswerer([&](const plataforma::OpenPanel& aberto) {
            painel = true;
            maquina.fotografar("libera-a-lista");
            p.diz("(the person clicks \"" + aberto.prompt + "\" with the file already selected)");
            return std::optional<plataforma::simulada::OpenPanelAnswer>(plataforma::simulada::OpenPanelAnswer{
                plataforma::simulada::OpenPanelAnswer::How::click, arquivo, 2});
        });
        escolherNoMenuDeStatus(maquina, {liberar});
        mac.openPanels().setAnswerer({});
        maquina.mostrar(true);
        p.concluir("the open panel on the Control Center file comes up, and the person grants it",
                   painel && mac.appDefaults().objectForKey("acessoCentralDeControle").has_value());
    }
    if (noMacOS27) return continuarNoMacOS27(p, maquina, saida);

    p.passo("Quit, and open Quandri again");
    mac.quitApp();
    mac.runUntilIdle();
    maquina.abrirOApp();
    maquina.esperar(1.5);
    p.fim("recolhe", "it collapses after a second, the icons left of the arrow out of sight",
          [&] { return recolhidaComEscondidos(mac); });

    p.passo("A left click on the arrow");
    const bool clicou = setaAVista(mac) && pessoa.leftClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    p.fim("clique-abre", "the bar expands, every hidden icon back in sight",
          [&] { return clicou && expandidaSemEscondidos(mac); });

    auto atraso = mac.appDefaults().objectForKey("recolherDepois")
                      ? mac.appDefaults().integerForKey("recolherDepois")
                      : 10;
    if (atraso > 0) {
        p.passo("Wait " + std::to_string(atraso) + " s");
        maquina.esperar(static_cast<double>(atraso) + 0.5);
        p.fim("recolhe-sozinho", "the bar collapses by itself", [&] { return recolhidaComEscondidos(mac); });
    }

    p.passo("Command-drag the arrow between Wi-Fi and Bateria");
    const bool arrastou =
        setaAVista(mac) && pessoa.commandDrag(descricaoDaSeta(maquina), xDepoisDoWiFi(maquina));
    maquina.esperar(1.5);
    p.fim("arrasta", "the arrow stands left of Bateria, and the divider follows it",
          [&] { return arrastou && aDireitaDaSeta(mac) == "Bateria"; });

    // A menu stays open until the person acts in it, so what they do there is planned before the
    // right click; so is their answer to an alert.
    const auto recolherSozinho = p.texto("Recolher sozinho");
    const auto cinco = p.depoisDe(5);
    p.passo("A right click on the arrow");
    bool menuAbriu = false;
    pessoa.inNextMenu()
        .look([&](const plataforma::Menu&) {
            menuAbriu = true;
            // The person's pointer is where they clicked, then on the row they choose; the menu's
            // tracking takes it, so the app's watcher does not see it move.
            std::optional<plataforma::Point> naSeta;
            if (auto seta = aSeta(mac)) naSeta = plataforma::Point{seta->frame.midX(), seta->frame.midY()};
            maquina.esperarABarra();
            maquina.mostrar();
            maquina.fotografar("menu", PastaDeFotos::Tipo::passeio, std::nullopt, naSeta);
            p.concluir("the status menu opens", true);
            p.passo("In it, " + recolherSozinho + " > " + cinco);
            maquina.fotografar("recolher-sozinho", PastaDeFotos::Tipo::passeio, recolherSozinho,
                               pontoDaLinha(mac, recolherSozinho, cinco), cinco);
        })
        .choose(recolherSozinho, cinco);
    if (setaAVista(mac)) pessoa.rightClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    if (!menuAbriu) {
        p.concluir("the status menu opens", false);
        p.passo("In it, " + recolherSozinho + " > " + cinco);
    }
    maquina.mostrar();
    p.concluir("the bar will collapse by itself 5 s after it expands",
               mac.appDefaults().integerForKey("recolherDepois") == 5);

    const auto comoUsar = p.texto("Como usar…");
    p.passo("\"" + comoUsar + "\" in the status menu");
    constexpr double leitura = 3;
    bool alertaComBarraAberta = false;
    mac.answerNextAlert(plataforma::alertFirstButtonReturn, leitura);
    maquina.aoMostrarAlerta([&](const plataforma::Alert&) {
        p.diz("(the person reads it for " + std::to_string(static_cast<int>(leitura)) + " s and presses \"" +
              plataforma::simulada::alertButtons(*alertas.current()).front() + "\" 1000)");
        // A moment into the reading, once the bar behind the alert shows what the expand brought.
        maquina.esperarABarra();
        alertaComBarraAberta = expandidaSemEscondidos(mac);
        maquina.fotografar("como-usar");
    });
    escolherNoMenuDeStatus(maquina, {comoUsar});
    maquina.aoMostrarAlerta(semPlano);
    maquina.mostrar();
    p.concluir("the bar expands and an alert explains Quandri", alertaComBarraAberta);

    const auto usarSegunda = p.texto("Usar a segunda barra");
    if (!mac.privacyGrants().accessibilityTrusted()) {
        // The second bar pictures the icons it finds through Accessibility: without it, a rest shows
        // them in the bar itself.
        p.passo("The pointer rests on the arrow of the collapsed bar");
        recolherSozinhaPrimeiro(p, maquina);
        pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
        maquina.esperar(repouso);
        p.fim("segunda-barra",
              "without Accessibility Quandri finds no icons to picture in a second bar, so the hidden icons "
              "show in the bar itself",
              [&] { return botoesDaSegundaBarra(mac) == 0 && expandidaSemEscondidos(mac); });

        p.passo("The pointer leaves the bar");
        pessoa.movePointer({720, 450}, 0.3);
        maquina.esperar(foraDaBarra);
        p.fim("sai-da-barra", "a moment later the icons hide again",
              [&] { return recolhidaComEscondidos(mac); });
    } else {
        p.passo("The pointer rests on the arrow of the collapsed bar");
        if (!segundaBarraLigada(mac)) {
            p.diz("(first \"" + usarSegunda + "\" is switched on in the status menu)");
            escolherNoMenuDeStatus(maquina, {usarSegunda});
        }
        recolherSozinhaPrimeiro(p, maquina);
        pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
        maquina.esperar(repouso);
        // Down into the strip, onto one of its pictures: its name shows in a balloon below.
        const bool faixa = botoesDaSegundaBarra(mac) > 0;
        if (faixa)
            pessoa.movePointerOntoWindowButton([](const plataforma::Button& b) { return b.tag == 2; }, 0.3);
        mac.runUntilIdle();
        p.fim("segunda-barra", "the second bar shows the hidden icons below it",
              [&] { return faixa && setaRecolhida(mac); });

        p.passo("The pointer leaves the bar and the second bar");
        pessoa.movePointer({720, 450}, 0.3);
        maquina.esperar(foraDaBarra);
        p.fim("fecha-a-segunda-barra", "a moment later the second bar closes",
              [&] { return botoesDaSegundaBarra(mac) == 0 && recolhidaComEscondidos(mac); });

        p.passo("Back on the arrow, and a click on a picture in the second bar");
        pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
        maquina.esperar(repouso);
        std::string clicado;
        if (botoesDaSegundaBarra(mac) > 0) {
            pessoa.movePointerOntoWindowButton(
                [&](const plataforma::Button& b) {
                    if (b.tag != 2) return false;
                    clicado = b.accessibilityLabel.value_or("");
                    return true;
                },
                0.3);
            p.diz("(the person clicks the picture of \"" + clicado + "\")");
            pessoa.clickButton();
            // The app waits for the expanded bar to lay the item out before it presses it.
            maquina.esperar(tempoDoAperto);
        }
        p.fim("menu-do-app",
              "the bar expands and " + (clicado.empty() ? "that app" : clicado) +
                  "'s own menu opens below its item",
              [&] { return !clicado.empty() && menuDeOutroApp(mac) == clicado && !setaRecolhida(mac); });

        if (!menuDeOutroApp(mac)) {
            // No menu to close: the bar is left to collapse as it would.
            recolherSozinhaPrimeiro(p, maquina);
        } else {
            p.passo("The person closes that menu");
            maquina.esperar(menuAberto);
            p.fim("menu-do-app-fecha", "at the app's next look the bar collapses again",
                  [&] { return !menuDeOutroApp(mac) && recolhidaComEscondidos(mac); });
        }
    }

    // With the second bar a rest would open it; the hidden icons show in the bar itself without.
    if (segundaBarraLigada(mac)) {
        p.passo("In the status menu, \"" + usarSegunda + "\" off");
        escolherNoMenuDeStatus(maquina, {usarSegunda});
        maquina.mostrar();
        p.concluir("the hidden icons will show in the bar itself", !segundaBarraLigada(mac));
    }

    p.passo("The pointer rests on the arrow of the collapsed bar");
    recolherSozinhaPrimeiro(p, maquina);
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    maquina.esperar(repouso);
    p.fim("repousa-na-seta", "the hidden icons show in the bar", [&] { return expandidaSemEscondidos(mac); });

    p.passo("The pointer leaves the bar");
    pessoa.movePointer({720, 450}, 0.3);
    maquina.esperar(foraDaBarra);
    p.fim("sai-da-barra", "a moment later the icons hide again", [&] { return recolhidaComEscondidos(mac); });

    p.passo("Back on the arrow, one notch of the mouse wheel");
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    pessoa.scrollWheel(1);
    mac.runUntilIdle();
    p.fim("rola", "the hidden icons show; another notch would hide them",
          [&] { return expandidaSemEscondidos(mac); });

    // The shortcut: recorded in the status menu's recorder, then pressed from anywhere.
    const std::string atalho = p.texto("Atalho para mostrar e esconder");
    p.passo("In the status menu, \"" + atalho + "\": the person presses ⌃⌥⌘H, then presses it again");
    const auto combinacao = plataforma::parseKeyCombination("⌃⌥⌘H").value();
    escolherNoMenuDeStatus(maquina, {atalho});
    pessoa.pressKeyCombination(combinacao.keyCode, combinacao.carbonModifiers);
    mac.runUntilIdle();
    const bool guardado = mac.appDefaults().integerForKey("atalhoTecla") == combinacao.keyCode;
    const bool recolhidaAntes = setaRecolhida(mac);
    pessoa.pressKeyCombination(combinacao.keyCode, combinacao.carbonModifiers);
    mac.runUntilIdle();
    p.fim("atalho",
          recolhidaAntes ? "the recorder keeps ⌃⌥⌘H, and the shortcut shows the hidden icons"
                         : "the recorder keeps ⌃⌥⌘H, and the shortcut hides the icons",
          [&] { return guardado && setaAVista(mac) && setaRecolhida(mac) != recolhidaAntes; });

    return sairComCommandQ(p, maquina, saida);
}

int sairComCommandQ(Passos& p, Maquina& maquina, std::ostream& saida) {
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();
    p.passo("A right click on the arrow, and Command-Q while the menu is open");
    pessoa.inNextMenu().pressKey("q", plataforma::ModifierFlags::command);
    if (setaAVista(mac)) pessoa.rightClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    const auto& menus = mac.menuTracking().shown();
    bool saiu = !menus.empty() && menus.back().closedBy == "key q" && !mac.isRunning();
    if (!saiu) {
        p.diz("(Command-Q reached no item; the system asks Quandri to quit instead)");
        mac.quitApp();
        mac.runUntilIdle();
    }
    p.fim("sai", "Command-Q quits Quandri", [&] { return saiu; });
    maquina.aoMostrarAlerta({});
    p.escreverRoteiro();
    if (p.naoAconteceram() > 0)
        saida << p.naoAconteceram() << " of the tour's " << p.passos()
              << " steps could not happen on this Mac; each says what shows instead.\n";
    if (maquina.algumaFotoFalhou()) saida << "Some pictures were not written; see the lines above.\n";
    return mac.isRunning() || maquina.algumaFotoFalhou() ? 1 : 0;
}

}  // namespace quandri_sim
