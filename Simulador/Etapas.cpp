/*
 * Plays a tour: `seguir` walks a table of steps in order, and each step acts on the simulated Mac
 * through the shared `Passeio`, whose fields carry what a gesture found to the check after it.
 * Titles and claims are filled in as they are said, so they quote the running app. The remaining
 * functions are ready-made gestures for steps to call.
 */
#include "Simulador/Etapas.h"

#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Valores/KeyCodes.h"
#include "Simulador/NaTela.h"

namespace quandri_sim {

void Passeio::alertasSemPlano() {
    maquina.aoMostrarAlerta([this](const plataforma::Alert& alerta) {
        p.diz("(the person presses \"" + plataforma::simulada::alertButtons(alerta).front() +
              "\" 1000, its default button)");
    });
}

std::string Texto::em(Passeio& t) const {
    if (feito_) return feito_(t);
    std::string dito(modelo_ ? modelo_ : "");
    for (auto abre = dito.find('{'); abre != std::string::npos; abre = dito.find('{', abre)) {
        const auto fecha = dito.find('}', abre);
        if (fecha == std::string::npos) break;
        const auto doApp = t.p.texto(std::string_view(dito).substr(abre + 1, fecha - abre - 1));
        dito.replace(abre, fecha - abre + 1, doApp);
        // Resuming past the inserted text keeps a brace in the app's own wording from being
        // expanded again: "{A} x" with A shown as "Bcd" moves `abre` from 0 to 3. An unclosed
        // brace stays as typed.
        abre += doApp.size();
    }
    return dito;
}

void seguir(Passeio& t, std::span<const Etapa> etapas) {
    for (const auto& etapa : etapas) {
        if (etapa.quando && !etapa.quando(t)) continue;
        if (!etapa.titulo) {
            etapa.faz(t);
            continue;
        }
        t.p.passo(etapa.titulo.em(t));
        // Cleared before the gesture, so a check cannot pass on an earlier step's success; what an
        // untitled step sets here is lost too.
        t.feito = false;
        etapa.faz(t);
        // Made after the gesture, because the claim may tell what it found.
        const auto afirmacao = etapa.afirmacao.em(t);
        if (etapa.foto)
            t.p.fim(etapa.foto, afirmacao, [&] { return etapa.confere(t); });
        else
            t.p.concluir(afirmacao, etapa.confere(t));
    }
}

void sairEAbrirDeNovo(Passeio& t, double espera) {
    t.mac.quitApp();
    t.mac.runUntilIdle();
    t.maquina.abrirOApp();
    t.maquina.esperar(espera);
}

bool segundaBarraLigada(plataforma::simulada::SimulatedMac& mac) {
    // A missing key reads as false through `boolForKey`, so its absence is tested first and counts
    // as on.
    return !mac.appDefaults().objectForKey("segundaBarra") || mac.appDefaults().boolForKey("segundaBarra");
}

void ligarASegundaBarra(Passeio& t) {
    if (segundaBarraLigada(t.mac)) return;
    const auto usarSegunda = t.p.texto("Usar a segunda barra");
    t.p.diz("(first \"" + usarSegunda + "\" is switched on in the status menu)");
    escolherNoMenuDeStatus(t.maquina, {usarSegunda});
}

void gravarEApertarOAtalho(Passeio& t) {
    const auto combinacao = plataforma::parseKeyCombination("⌃⌥⌘H").value();
    escolherNoMenuDeStatus(t.maquina, {t.p.texto("Atalho para mostrar e esconder")});
    t.pessoa.pressKeyCombination(combinacao.keyCode, combinacao.carbonModifiers);
    t.mac.runUntilIdle();
    t.feito = t.mac.appDefaults().integerForKey("atalhoTecla") == combinacao.keyCode;
    // Read between the two presses: the first goes to the recorder, the second acts on the bar.
    t.recolhidaAntes = setaRecolhida(t.mac);
    t.pessoa.pressKeyCombination(combinacao.keyCode, combinacao.carbonModifiers);
    t.mac.runUntilIdle();
}

}  // namespace quandri_sim
