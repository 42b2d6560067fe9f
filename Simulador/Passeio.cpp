#include "Simulador/Passeio.h"

#include <ostream>
#include <string>

#include "Plataforma/Alert.h"
#include "Plataforma/Events.h"
#include "Plataforma/Simulada/AlertWindow.h"
#include "Plataforma/Simulada/ControlCenterList.h"
#include "Simulador/Passos.h"

namespace quandri_sim {

namespace {

// From a click on a picture of the second bar to the item's menu; then the 3 s the person keeps
// that menu open, and the app's next look, within half a second of its closing.
constexpr double tempoDoAperto = 0.6;
constexpr double menuAberto = 3.5;

}  // namespace

int passear(Maquina& maquina, std::ostream& saida) {
    Passos p(maquina, saida);
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();
    const auto& alertas = static_cast<plataforma::simulada::SimulatedAlerts&>(mac.alerts());
    bool primeiraVez = !mac.appDefaults().boolForKey("jaExplicou");

    p.passo(primeiraVez ? "Quandri opens for the first time: a second later its welcome window explains it"
                        : "Quandri opens (this home folder has run it before)");
    maquina.abrirOApp();
    maquina.esperar(2.5);
    p.fim("abre");
    if (auto* janelas = mac.appWindows(); janelas && !janelas->shownWindows().empty()) {
        p.diz("The person presses \"Começar\" in the welcome window");
        pessoa.pressWindowButton("Começar");
        mac.runUntilIdle();
    }

    const bool noMacOS27 = mac.systemVersion().majorVersion >= 27;
    if (!mac.appDefaults().objectForKey("NSStatusItem Preferred Position Velarim.botao")) {
        // On macOS 27 the system's own icons left of the arrow hide too, through their settings.
        if (noMacOS27) {
            p.passo("The person Command-drags the arrow between Wi-Fi and Bateria");
            pessoa.commandDrag(descricaoDaSeta(maquina), xDepoisDoWiFi(maquina));
        } else {
            p.passo("The person Command-drags the arrow next to the system's icons");
            pessoa.commandDrag(descricaoDaSeta(maquina), xAntesDoSpotlight(maquina));
        }
        maquina.esperar(1);
        p.fim("seta-no-lugar");
    }

    if (noMacOS27 && !mac.appDefaults().objectForKey("acessoCentralDeControle")) {
        p.passo(
            "On macOS 27, \"Liberar a lista da barra de menus…\" in the status menu opens the open panel "
            "on the Control Center file; the person clicks Permitir");
        const auto arquivo = plataforma::simulada::controlCenterFilePath();
        mac.openPanels().setAnswerer([&](const plataforma::OpenPanel&) {
            maquina.fotografar("libera-a-lista");
            p.diz("(the person clicks Permitir with the file already selected)");
            return std::optional<plataforma::simulada::OpenPanelAnswer>(plataforma::simulada::OpenPanelAnswer{
                plataforma::simulada::OpenPanelAnswer::How::click, arquivo, 2});
        });
        pessoa.inNextMenu().choose("Liberar a lista da barra de menus…");
        pessoa.rightClick(descricaoDaSeta(maquina));
        mac.runUntilIdle();
        mac.openPanels().setAnswerer({});
        maquina.mostrar(true);
    }
    if (noMacOS27) return continuarNoMacOS27(p, maquina, saida);

    p.passo("Quit, and open Quandri again: it collapses after a second");
    mac.quitApp();
    mac.runUntilIdle();
    maquina.abrirOApp();
    maquina.esperar(1.5);
    p.fim("recolhe");

    p.passo("A left click on the arrow shows the hidden icons");
    pessoa.leftClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    p.fim("clique-abre");

    auto atraso = mac.appDefaults().objectForKey("recolherDepois")
                      ? mac.appDefaults().integerForKey("recolherDepois")
                      : 10;
    if (atraso > 0) {
        p.passo("Wait " + std::to_string(atraso) + " s: the bar collapses by itself");
        maquina.esperar(static_cast<double>(atraso) + 0.5);
        p.fim("recolhe-sozinho");
    }

    p.passo("Command-drag the arrow between Wi-Fi and Bateria: the divider follows it");
    pessoa.commandDrag(descricaoDaSeta(maquina), xDepoisDoWiFi(maquina));
    maquina.esperar(1.5);
    p.fim("arrasta");

    // A menu stays open until the person acts in it, so what they do there is planned before the
    // right click; so is their answer to an alert.
    p.passo("A right click on the arrow opens the status menu");
    pessoa.inNextMenu()
        .look([&](const plataforma::Menu&) {
            p.fim("menu");
            p.passo("In it, Recolher sozinho > Depois de 5 s: the bar collapses sooner by itself");
            maquina.fotografar("recolher-sozinho", PastaDeFotos::Tipo::passeio, "Recolher sozinho");
        })
        .choose("Recolher sozinho", "Depois de 5 s");
    pessoa.rightClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    p.diz("(the bar now collapses by itself " +
          std::to_string(mac.appDefaults().integerForKey("recolherDepois")) + " s after it was expanded)");
    maquina.mostrar();

    p.passo("\"Como usar…\" in the status menu expands the bar and explains Quandri in an alert");
    constexpr double leitura = 3;
    mac.answerNextAlert(plataforma::alertFirstButtonReturn, leitura);
    maquina.aoMostrarAlerta([&](const plataforma::Alert&) {
        p.diz("(the person reads it for " + std::to_string(static_cast<int>(leitura)) + " s and presses \"" +
              plataforma::simulada::alertButtons(*alertas.current()).front() + "\" 1000)");
        // A moment into the reading, once the bar behind the alert shows what the expand brought.
        maquina.esperarABarra();
        maquina.fotografar("como-usar");
    });
    pessoa.inNextMenu().choose("Como usar…");
    pessoa.rightClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    maquina.aoMostrarAlerta({});
    maquina.mostrar();

    p.passo(
        "The pointer rests on the arrow of the collapsed bar: the second bar shows the hidden icons below "
        "it");
    if (mac.appDefaults().objectForKey("segundaBarra") && !mac.appDefaults().boolForKey("segundaBarra")) {
        p.diz("(first \"Usar a segunda barra\" is switched on in the status menu)");
        pessoa.inNextMenu().choose("Usar a segunda barra");
        pessoa.rightClick(descricaoDaSeta(maquina));
        mac.runUntilIdle();
    }
    if (!recolhida(maquina)) {
        p.diz("(first the bar collapses by itself)");
        maquina.esperar(static_cast<double>(mac.appDefaults().integerForKey("recolherDepois")) + 0.5);
    }
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    maquina.esperar(repouso);
    // Down into the strip, onto one of its pictures: its name shows in a balloon below.
    pessoa.movePointerOntoWindowButton([](const plataforma::Button& b) { return b.tag == 2; }, 0.3);
    mac.runUntilIdle();
    p.fim("segunda-barra");

    p.passo("The pointer leaves the bar and the second bar: a moment later it closes");
    pessoa.movePointer({720, 450}, 0.3);
    maquina.esperar(foraDaBarra);
    p.fim("fecha-a-segunda-barra");

    p.passo(
        "Back on the arrow the second bar opens again; a click on a picture expands the bar and opens that "
        "app's own menu below its item");
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    maquina.esperar(repouso);
    std::string clicado;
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
    p.fim("menu-do-app");

    p.passo("The person closes that menu: at the app's next look the bar collapses again");
    maquina.esperar(menuAberto);
    p.fim("menu-do-app-fecha");

    // With the second bar a rest would open it; the hidden icons show in the bar itself without.
    if (!mac.appDefaults().objectForKey("segundaBarra") || mac.appDefaults().boolForKey("segundaBarra")) {
        p.passo(
            "In the status menu, \"Usar a segunda barra\" off: the hidden icons will show in the bar itself");
        pessoa.inNextMenu().choose("Usar a segunda barra");
        pessoa.rightClick(descricaoDaSeta(maquina));
        mac.runUntilIdle();
        p.diz(std::string("(\"Usar a segunda barra\" is now ") +
              (mac.appDefaults().boolForKey("segundaBarra") ? "on" : "off") + ")");
        maquina.mostrar();
    }

    p.passo("The pointer rests on the arrow of the collapsed bar: the hidden icons show");
    if (!recolhida(maquina)) {
        p.diz("(first the bar collapses by itself)");
        maquina.esperar(static_cast<double>(mac.appDefaults().integerForKey("recolherDepois")) + 0.5);
    }
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    maquina.esperar(repouso);
    p.fim("repousa-na-seta");

    p.passo("The pointer leaves the bar: a moment later the icons hide again");
    pessoa.movePointer({720, 450}, 0.3);
    maquina.esperar(foraDaBarra);
    p.fim("sai-da-barra");

    p.passo("Back on the arrow, one notch of the mouse wheel shows them; another would hide them");
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    pessoa.scrollWheel(1);
    mac.runUntilIdle();
    p.fim("rola");

    return sairComCommandQ(p, maquina, saida);
}

int sairComCommandQ(Passos& p, Maquina& maquina, std::ostream& saida) {
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();
    p.passo("A right click on the arrow, and Command-Q while the menu is open quits Quandri");
    pessoa.inNextMenu().pressKey("q", plataforma::ModifierFlags::command);
    pessoa.rightClick(descricaoDaSeta(maquina));
    mac.runUntilIdle();
    const auto& menus = mac.menuTracking().shown();
    bool saiu = !menus.empty() && menus.back().closedBy == "key q";
    if (!saiu) {
        p.diz("(Command-Q reached no item; the system asks Quandri to quit instead)");
        mac.quitApp();
        mac.runUntilIdle();
    }
    if (mac.isRunning()) p.diz("Quandri is still running");
    p.fim("sai");
    p.escreverRoteiro();
    if (maquina.algumaFotoFalhou()) saida << "Some pictures were not written; see the lines above.\n";
    return mac.isRunning() || maquina.algumaFotoFalhou() ? 1 : 0;
}

}  // namespace quandri_sim
