// The second bar's strip from the prompt: the person moves the pointer onto one of its buttons,
// and clicks it, as with the mouse.

#include <algorithm>

#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Simulador/Interativo.h"
#include "Simulador/Listas.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

// The strip: the app's panel up at the status level that takes the mouse.
plataforma::simulada::SimulatedWindow* faixaNaTela(plataforma::simulada::SimulatedMac& mac) {
    auto* janelas = mac.appWindows();
    if (!janelas) return nullptr;
    for (auto* j : janelas->shownWindows())
        if (j->level == plataforma::statusWindowLevel && !j->ignoresMouseEvents) return j;
    return nullptr;
}

}  // namespace

Interativo::Resultado Interativo::apontarNaFaixa(std::string_view argumentos) {
    if (auto r = semGestoNoMenu()) return *r;
    auto& mac = maquina_.mac();
    const std::string comando(comando_);
    auto* faixa = faixaNaTela(mac);
    if (!faixa)
        return recusar(comando +
                       ": the second bar is not up; rest the pointer on the arrow of the collapsed bar "
                       "(point-arrow, rest 0.5) with \"Usar a segunda barra\" on");
    const auto botoes = plataforma::simulada::windowButtons(*faixa);
    std::vector<std::string> nomes;
    for (const auto& b : botoes) nomes.push_back(std::to_string(b.tag) + " " + b.name);
    if (argumentos.empty()) return recusar(comando + ": needs a button's number or name: " + listar(nomes));
    const auto numero = lerNumero(argumentos);
    std::vector<std::string> soNomes;
    for (const auto& b : botoes) soNomes.push_back(b.name);
    const auto nome = nomeDigitado(argumentos, soNomes);
    auto achado = std::find_if(botoes.begin(), botoes.end(), [&](const auto& b) {
        return (nome && b.name == *nome) || (numero && static_cast<double>(b.tag) == *numero);
    });
    if (achado == botoes.end())
        return recusar(comando + ": no button " + citar(argumentos) +
                       " in the second bar; its buttons are: " + listar(nomes));
    mac.person().movePointer({achado->frame.midX(), achado->frame.midY()}, 0.2);
    if (comando == "click-strip") mac.person().clickButton();
    return Resultado::feito;
}

}  // namespace quandri_sim
