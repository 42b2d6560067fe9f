// The tour on macOS 27, once the app may use the system's list of apps allowed in the menu bar:
// the apps and the system's icons left of the arrow leave the bar through the list and their own
// settings, the second bar shows them by their icons and symbols, a click on one gives it back and
// presses it, a click on the arrow gives everything back, and the shortcut, set in the status menu,
// collapses through the list again.

#include <ostream>
#include <string>

#include "Plataforma/Valores/KeyCodes.h"
#include "Plataforma/Views.h"
#include "Simulador/NaTela.h"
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
    auto foraDaBarraOSistema = [&] {
        for (const auto& item : itensAVista(mac))
            if (nomeDoItem(item) == "Spotlight" || nomeDoItem(item) == "Wi-Fi") return false;
        return true;
    };

    p.passo("Quit, and open Quandri again");
    mac.quitApp();
    mac.runUntilIdle();
    maquina.abrirOApp();
    maquina.esperar(1.5 + assentar);
    p.fim(
        "recolhe",
        "it collapses through the list, and the apps and the system's icons left of the arrow leave the bar",
        [&] {
            return setaAVista(mac) && setaRecolhida(mac) && iconesEscondidos(mac) > 0 &&
                   foraDaBarraOSistema();
        });

    p.passo("The pointer rests on the arrow");
    const auto usarSegunda = p.texto("Usar a segunda barra");
    if (!mac.appDefaults().boolForKey("segundaBarra")) {
        p.diz("(first \"" + usarSegunda + "\" is switched on in the status menu)");
        escolherNoMenuDeStatus(maquina, {usarSegunda});
    }
    pessoa.movePointerOnto(descricaoDaSeta(maquina), 0.3);
    maquina.esperar(repouso);
    const bool temOEscolhido =
        botoesDaSegundaBarra(mac) > 0 &&
        pessoa.movePointerOntoWindowButton(
            [](const plataforma::Button& b) { return b.accessibilityLabel == escolhido; }, 0.3);
    mac.runUntilIdle();
    p.fim("segunda-barra",
          "the second bar shows the hidden apps by their icons and the system's icons by their symbols",
          [&] { return botoesDaSegundaBarra(mac) > 0 && temOEscolhido; });

    if (temOEscolhido) {
        for (const auto& outro : mac.otherApps())
            if (outro.owner == "com.exemplo.timer")
                mac.accessibility().app(outro.processIdentifier).press.menuOpenFor = comOMenu;
        p.passo(std::string("A click on ") + escolhido);
        pessoa.clickButton();
        maquina.esperar(1);
        bool devolvido = false;
        for (const auto& item : itensAVista(mac))
            if (nomeDoItem(item) == escolhido) devolvido = true;
        p.fim("clica-num-escondido",
              "the list gives that one app back, and once its item is on the bar it is pressed and its menu "
              "opens",
              [&] { return devolvido && menuDeOutroApp(mac) == escolhido; });

        p.passo("The person closes its menu");
        maquina.esperar(comOMenu + assentar);
        p.fim("recolhe-de-novo", "the bar collapses again",
              [&] { return !menuDeOutroApp(mac) && setaRecolhida(mac) && iconesEscondidos(mac) > 0; });
    }

    p.passo("A left click on the arrow");
    pessoa.movePointer({720, 450}, 0.3);
    maquina.esperar(foraDaBarra);
    const bool clicou = setaAVista(mac) && pessoa.leftClick(descricaoDaSeta(maquina));
    maquina.esperar(2);
    p.fim("clique-abre", "every app and icon comes back to the bar",
          [&] { return clicou && !setaRecolhida(mac) && iconesEscondidos(mac) == 0; });

    // The shortcut: recorded in the status menu's recorder, then pressed from anywhere.
    const std::string atalho = p.texto("Atalho para mostrar e esconder");
    p.passo("In the status menu, \"" + atalho + "\": the person presses ⌃⌥⌘H, then presses it again");
    const auto combinacao = plataforma::parseKeyCombination("⌃⌥⌘H").value();
    escolherNoMenuDeStatus(maquina, {atalho});
    pessoa.pressKeyCombination(combinacao.keyCode, combinacao.carbonModifiers);
    mac.runUntilIdle();
    const bool guardado = mac.appDefaults().integerForKey("atalhoTecla") == combinacao.keyCode;
    pessoa.pressKeyCombination(combinacao.keyCode, combinacao.carbonModifiers);
    maquina.esperar(assentar);
    p.fim("atalho", "the recorder keeps ⌃⌥⌘H, and the shortcut collapses the bar through the list again",
          [&] {
              return guardado && setaAVista(mac) && setaRecolhida(mac) && iconesEscondidos(mac) > 0 &&
                     foraDaBarraOSistema();
          });

    return sairComCommandQ(p, maquina, saida);
}

}  // namespace quandri_sim
