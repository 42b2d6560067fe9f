// The tour on macOS 27, once the app may use the system's list of apps allowed in the menu bar:
// the apps and the system's icons left of the arrow leave the bar through the list and their own
// settings, the second bar shows them by their icons and symbols, a click on one gives it back and
// presses it, a click on the arrow gives everything back, and the shortcut, set in the status menu,
// collapses through the list again.

#include <ostream>
#include <string>

#include "Plataforma/Views.h"
#include "Simulador/Etapas.h"
#include "Simulador/NaTela.h"

namespace quandri_sim {

namespace {

// The app the person opens from the second bar.
constexpr auto escolhido = "Timer";
// The collapse's follow-up rounds and the system's agents, restarted to see the list, take a few
// seconds to settle.
constexpr double assentar = 5;
// How long the person keeps the chosen app's menu open.
constexpr double comOMenu = 2;

bool foraDaBarraOSistema(plataforma::simulada::SimulatedMac& mac) {
    for (const auto& item : itensAVista(mac))
        if (nomeDoItem(item) == "Spotlight" || nomeDoItem(item) == "Wi-Fi") return false;
    return true;
}

bool recolhidaPelaLista(plataforma::simulada::SimulatedMac& mac) {
    return setaAVista(mac) && setaRecolhida(mac) && iconesEscondidos(mac) > 0 && foraDaBarraOSistema(mac);
}

// Onto the arrow, then down into the strip, onto the chosen app's picture.
void repousarNaSeta(Passeio& t) {
    ligarASegundaBarra(t);
    t.pessoa.movePointerOnto(descricaoDaSeta(t.maquina), 0.3);
    t.maquina.esperar(repouso);
    if (botoesDaSegundaBarra(t.mac) > 0 &&
        t.pessoa.movePointerOntoWindowButton(
            [](const plataforma::Button& b) { return b.accessibilityLabel == escolhido; }, 0.3))
        t.naFoto = escolhido;
    t.mac.runUntilIdle();
}

void clicarNoEscolhido(Passeio& t) {
    for (const auto& outro : t.mac.otherApps())
        if (outro.owner == "com.exemplo.timer")
            t.mac.accessibility().app(outro.processIdentifier).press.menuOpenFor = comOMenu;
    t.pessoa.clickButton();
    t.maquina.esperar(1);
    for (const auto& item : itensAVista(t.mac))
        if (nomeDoItem(item) == escolhido) t.feito = true;
}

constexpr Etapa noMacOS27[] = {
    {
        .titulo = "Quit, and open Quandri again",
        .faz = [](Passeio& t) { sairEAbrirDeNovo(t, 1.5 + assentar); },
        .foto = "recolhe",
        .afirmacao = "it collapses through the list, and the apps and the system's icons left of the arrow "
                     "leave the bar",
        .confere = [](Passeio& t) { return recolhidaPelaLista(t.mac); },
    },
    {
        .titulo = "The pointer rests on the arrow",
        .faz = repousarNaSeta,
        .foto = "segunda-barra",
        .afirmacao = "the second bar shows the hidden apps by their icons and the system's icons by their "
                     "symbols",
        .confere = [](Passeio& t) { return botoesDaSegundaBarra(t.mac) > 0 && !t.naFoto.empty(); },
    },
    {
        .quando = [](Passeio& t) { return !t.naFoto.empty(); },
        .titulo = [](Passeio& t) { return "A click on " + t.naFoto; },
        .faz = clicarNoEscolhido,
        .foto = "clica-num-escondido",
        .afirmacao =
            "the list gives that one app back, and once its item is on the bar it is pressed and its "
            "menu opens",
        .confere = [](Passeio& t) { return t.feito && menuDeOutroApp(t.mac) == escolhido; },
    },
    {
        .quando = [](Passeio& t) { return !t.naFoto.empty(); },
        .titulo = "The person closes its menu",
        .faz = [](Passeio& t) { t.maquina.esperar(comOMenu + assentar); },
        .foto = "recolhe-de-novo",
        .afirmacao = "the bar collapses again",
        .confere =
            [](Passeio& t) {
                return !menuDeOutroApp(t.mac) && setaRecolhida(t.mac) && iconesEscondidos(t.mac) > 0;
            },
    },
    {
        .titulo = "A left click on the arrow",
        .faz =
            [](Passeio& t) {
                t.pessoa.movePointer({720, 450}, 0.3);
                t.maquina.esperar(foraDaBarra);
                t.feito = setaAVista(t.mac) && t.pessoa.leftClick(descricaoDaSeta(t.maquina));
                t.maquina.esperar(2);
            },
        .foto = "clique-abre",
        .afirmacao = "every app and icon comes back to the bar",
        .confere =
            [](Passeio& t) { return t.feito && !setaRecolhida(t.mac) && iconesEscondidos(t.mac) == 0; },
    },
    // The shortcut: recorded in the status menu's recorder, then pressed from anywhere.
    {
        .titulo = "In the status menu, \"{Atalho para mostrar e esconder}\": the person presses ⌃⌥⌘H, then "
                  "presses it again",
        .faz =
            [](Passeio& t) {
                gravarEApertarOAtalho(t);
                t.maquina.esperar(assentar);
            },
        .foto = "atalho",
        .afirmacao = "the recorder keeps ⌃⌥⌘H, and the shortcut collapses the bar through the list again",
        .confere = [](Passeio& t) { return t.feito && recolhidaPelaLista(t.mac); },
    },
};

}  // namespace

int continuarNoMacOS27(Passeio& t, std::ostream& saida) {
    seguir(t, noMacOS27);
    return sairComCommandQ(t.p, t.maquina, saida);
}

}  // namespace quandri_sim
