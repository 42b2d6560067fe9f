// The tour on macOS 27, once the app may use the system's list of apps allowed in the menu bar:
// the apps and the system's icons left of the arrow leave the bar through the list and their own
// settings, the second bar shows them by their icons and symbols, a click on one gives it back and
// presses it, and a click on the arrow gives everything back.

#include <ostream>
#include <string>

#include "Plataforma/Views.h"
#include "Simulador/Passos.h"

namespace quandri_sim {

namespace {

// The app the person opens from the second bar.
constexpr auto escolhido = "Timer";
// The collapse's follow-up rounds and the system's agents, restarted to see the list, take a few
// seconds to settle.
constexpr double assentar = 5;
// How long the person keeps the chosen app's menu open.
constexpr double comOMenu = 2;

}  // namespace

int continuarNoMacOS27(Passos& p, Maquina& maquina, std::ostream& saida) {
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();

    p.passo(
        "Quit, and open Quandri again: it collapses through the list, and the apps and the system's icons "
        "left of the arrow leave the bar");
    mac.quitApp();
    mac.runUntilIdle();
    maquina.abrirOApp();
    maquina.esperar(1.5 + assentar);
    p.fim("recolhe");

    p.passo(
        "The pointer rests on the arrow: the second bar shows the hidden apps by their icons and the "
        "system's "
        "icons by their symbols");
    if (!mac.appDefaults().boolForKey("segundaBarra")) {
        p.diz("(first \"Usar a segunda barra\" is switched on in the status menu)");
        pessoa.inNextMenu().choose("Usar a segunda barra");
        pessoa.rightClick(descricaoDaSeta(maquina));
        mac.runUntilIdle();
    }
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    maquina.esperar(repouso);
    const bool temOEscolhido = pessoa.movePointerOntoWindowButton(
        [](const plataforma::Button& b) { return b.accessibilityLabel == escolhido; }, 0.3);
    mac.runUntilIdle();
    p.fim("segunda-barra");

    if (temOEscolhido) {
        for (const auto& outro : mac.otherApps())
            if (outro.owner == "com.exemplo.timer")
                mac.accessibility().app(outro.processIdentifier).press.menuOpenFor = comOMenu;
        p.passo(std::string("A click on ") + escolhido +
                ": the list gives that one app back, and once its item is on the bar it is pressed and its "
                "menu opens");
        pessoa.clickButton();
        maquina.esperar(1);
        p.fim("clica-num-escondido");

        p.passo("The person closes its menu: the bar collapses again");
        maquina.esperar(comOMenu + assentar);
        p.fim("recolhe-de-novo");
    } else {
        p.diz(std::string("(the second bar has no ") + escolhido + ")");
    }

    p.passo("A left click on the arrow gives every app and icon back to the bar");
    pessoa.movePointer({720, 450}, 0.3);
    maquina.esperar(foraDaBarra);
    pessoa.leftClick(descricaoDaSeta(maquina));
    maquina.esperar(2);
    p.fim("clique-abre");

    return sairComCommandQ(p, maquina, saida);
}

}  // namespace quandri_sim
