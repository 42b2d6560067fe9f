// The commands for the windows that go up over the screen: answering an alert, closing the About
// panel and the update window.

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Simulador/Interativo.h"
#include "Simulador/Listas.h"
#include "Simulador/Restaurar.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

using plataforma::alertFirstButtonReturn;

namespace {

// "OK" 1000 (default), "Cancelar" 1001
std::string botoesDoAlerta(const plataforma::Alert& alerta) {
    std::string lista;
    // Numbers follow the order of alertButtons, the same count from the first button that
    // numeroDoBotao and tituloDoBotao rely on.
    long resposta = alertFirstButtonReturn;
    for (const auto& botao : plataforma::simulada::alertButtons(alerta)) {
        lista += (lista.empty() ? "" : ", ") + citar(botao) + " " + std::to_string(resposta);
        if (resposta == alertFirstButtonReturn) lista += " (default)";
        ++resposta;
    }
    return lista;
}

// A button's number as the alert answers with it: digits only, 1000 for the first.
std::optional<long> numeroDoBotao(const plataforma::Alert& alerta, std::string_view texto) {
    // all_of holds for an empty text, hence the separate test. isdigit needs the unsigned char,
    // since the bytes of an accented letter can be negative as plain char.
    if (texto.empty() ||
        !std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    long numero = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    // A number too large for long comes back as an error and is refused like any other text.
    if (erro != std::errc{} || fim != texto.data() + texto.size()) return std::nullopt;
    auto botoes = static_cast<long>(plataforma::simulada::alertButtons(alerta).size());
    // With two buttons, 1000 and 1001 pass and 1002 is refused, which keeps the index in
    // tituloDoBotao within the list.
    if (numero < alertFirstButtonReturn || numero >= alertFirstButtonReturn + botoes) return std::nullopt;
    return numero;
}

// The index is not checked, so the caller must pass a number that belongs to this alert: 1001
// picks index 1, the second button.
std::string tituloDoBotao(const plataforma::Alert& alerta, long resposta) {
    return plataforma::simulada::alertButtons(
        alerta)[static_cast<std::size_t>(resposta - alertFirstButtonReturn)];
}

}  // namespace

plataforma::simulada::SimulatedAlerts& Interativo::alertas() const {
    // An unchecked downcast: it holds only while the simulated Mac's alerts are a SimulatedAlerts.
    return static_cast<plataforma::simulada::SimulatedAlerts&>(maquina_.mac().alerts());
}

// Blocks until there is an answer. The local `resposta` is the meeting point: resposta_ points to
// it during the conversation, responder writes through that pointer, and the condition given to
// conversar sees the value after the command and ends the loop.
long Interativo::noAlerta(const plataforma::Alert& alerta) {
    std::optional<long> resposta;
    if (fonte_ && !terminou_) {
        maquina_.diz(
            "(\"answer BUTTON\" answers it, by the button's title or number; wait, state and picture "
            "work meanwhile)");
        Restaurar<std::optional<long>*> esperando(resposta_, &resposta);
        conversar(*fonte_, [&resposta] { return resposta.has_value(); });
    }
    // Reached without an answer when there is no source to read, the session was already over, or
    // it ended during the conversation. An answer is still required by the caller, so the first
    // button's is used.
    if (!resposta) {
        resposta = alertFirstButtonReturn;
        maquina_.diz(std::string(saiu_ ? "The session ends" : "No more input") +
                     ": the alert is answered with its default button " +
                     citar(tituloDoBotao(alerta, *resposta)) + " " + std::to_string(*resposta) + ".");
    }
    return *resposta;
}

// The refusal names the command typed and lists the buttons with their numbers, so the next line
// can be a valid answer.
Interativo::Resultado Interativo::alertaEspera() {
    const auto* alerta = alertas().current();
    return recusar(std::string(comando_) +
                   ": an alert is up and waits for an answer; \"answer BUTTON\" answers it (" +
                   (alerta ? botoesDoAlerta(*alerta) : std::string("(none)")) +
                   "), and wait, state and picture work meanwhile.");
}

Interativo::Resultado Interativo::responder(std::string_view argumentos) {
    const auto* alerta = alertas().current();
    // Both are needed: an alert to take the buttons from, and a noAlerta waiting with a place for
    // the answer.
    if (!resposta_ || !alerta) return recusar("answer: no alert is up; it answers the alert the app shows.");
    if (argumentos.empty())
        return recusar("answer: needs a button of the alert, by its title or number: " +
                       botoesDoAlerta(*alerta));
    // The title is tried first and the number only if that gives nothing. With two buttons and no
    // title matching, "answer 1001" picks the second one.
    const auto titulo = nomeDigitado(argumentos, plataforma::simulada::alertButtons(*alerta));
    auto resposta = titulo ? plataforma::simulada::alertResponse(*alerta, *titulo) : std::nullopt;
    if (!resposta) resposta = numeroDoBotao(*alerta, argumentos);
    if (!resposta)
        return recusar("answer: the alert has no button " + citar(argumentos) +
                       "; its buttons are: " + botoesDoAlerta(*alerta));
    *resposta_ = *resposta;
    maquina_.diz("answered " + citar(tituloDoBotao(*alerta, *resposta)) + " " + std::to_string(*resposta));
    // The app goes on once the alert's loop sees the answer; the command that raised it shows the state.
    return Resultado::nadaMais;
}

Interativo::Resultado Interativo::apertarBotao(std::string_view argumentos) {
    auto* janelas = maquina_.mac().appWindows();
    if (!janelas || janelas->shownWindows().empty())
        return recusar("press: none of Quandri's windows is on the screen.");
    const auto botoes = botoesDasJanelas(maquina_.mac());
    if (argumentos.empty()) return recusar("press: say which button, by its title: " + listar(botoes));
    const auto titulo = nomeDigitado(argumentos, botoes);
    // The title is tested before it is dereferenced, and a press the simulated Mac turns down gets
    // the same refusal as an unknown title.
    if (!titulo || !maquina_.mac().person().pressWindowButton(*titulo))
        return recusar("press: the front window has no button " + citar(argumentos) +
                       "; its buttons are: " + listar(botoes));
    maquina_.diz("pressed " + citar(*titulo));
    return Resultado::feito;
}

Interativo::Resultado Interativo::fecharSobre(std::string_view argumentos) {
    // semArgumentos yields a result only when it has refused extra text; otherwise the command
    // carries on.
    if (auto r = semArgumentos(argumentos)) return *r;
    auto* app = maquina_.mac().application();
    // No application and no open panel are refused alike, so closeAboutPanel runs only with a
    // panel open.
    if (!app || !app->openAboutPanel()) return recusar("close-about: no About panel is open.");
    app->closeAboutPanel();
    maquina_.diz("About panel closed");
    return Resultado::feito;
}

Interativo::Resultado Interativo::lembrarDepois(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    auto* atualizacoes = maquina_.mac().updates();
    if (!atualizacoes || !atualizacoes->openUpdateWindow())
        return recusar(
            "remind-later: no update window is open; \"Procurar atualizações…\" in the status menu "
            "checks for one.");
    // The label is taken while the window is still open, because the message that uses it comes
    // after the close.
    const auto botao = atualizacoes->openUpdateWindow()->remindButton();
    atualizacoes->closeUpdateWindow();
    maquina_.diz("update window closed (" + botao + ")");
    return Resultado::feito;
}

}  // namespace quandri_sim
