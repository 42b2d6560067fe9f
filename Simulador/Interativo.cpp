/*
 * Runs the person's typed lines as commands on the simulated machine. `executar` finds the command
 * in one table, refuses it if the present state forbids it, calls its handler, then lets the
 * machine settle and shows the bar. `conversar` feeds it lines and can nest: a menu opened by a
 * command calls `noMenu`, which reads on from the same source until the menu closes. The current
 * source, command name and menu depth are put back as each level ends.
 */
#include "Simulador/Interativo.h"

#include <utility>
#include <vector>

#include "Simulador/Restaurar.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

bool espaco(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text, so it lives no longer than that text; a line of
// blanks comes out empty.
std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    return texto;
}

}  // namespace

Interativo::Interativo(Maquina& maquina) : maquina_(maquina) {
    // A menu stays open until the person closes it, so they act in it with their next lines.
    maquina_.mac().menuTracking().setPerson([this] { noMenu(); });
    // So is an alert, which the person answers with their lines.
    alertas().setAnswerer([this](const plataforma::Alert& alerta) { return noAlerta(alerta); });
    maquina_.mac().openPanels().setAnswerer(
        [this](const plataforma::OpenPanel& painel) { return noPainel(painel); });
    maquina_.acompanharABarra();
}

// The callbacks capture `this` while the machine is held only by reference, so they are emptied
// here; one called later would reach a destroyed object.
Interativo::~Interativo() {
    maquina_.mac().menuTracking().setPerson({});
    alertas().setAnswerer({});
    maquina_.mac().openPanels().setAnswerer({});
}

// Runs while the command that opened the menu is still on the stack, so that command finishes only
// after this returns.
void Interativo::noMenu() {
    maquina_.mac().runUntilIdle();
    maquina_.mostrar();
    // Without a source there is nobody to read from, so the menu is not waited on.
    if (!fonte_) return;
    // The raised depth lets `executar` recognise a command that closed the menu it ran in.
    Restaurar<int> dentro(menusAbertos_, menusAbertos_ + 1);
    conversar(*fonte_, [this] { return !maquina_.mac().person().openMenu(); });
}

// The three flags are, in order: the app must be running, the command is allowed while an alert or
// a file panel is up, and the bar is left to settle afterwards. `hover-strip` and `click-strip`
// share a handler that tells them apart by `comando_`, so their names here must match the one it
// compares.
const Interativo::Comando Interativo::comandos[] = {
    {"click", &Interativo::clicar, true, false, true},
    {"right-click", &Interativo::clicarComODireito, true, false, true},
    {"click-item", &Interativo::clicarNoItem, true, false, true},
    {"drag", &Interativo::arrastar, true, false, true},
    {"drag-item", &Interativo::arrastarItem, true, false, true},
    {"choose", &Interativo::escolher, true, false, true},
    {"close-menu", &Interativo::fecharMenu, true, false, true},
    {"command-q", &Interativo::comandoQ, true, false, true},
    {"click-row", &Interativo::clicarNaLinha, true, false, true},
    {"point", &Interativo::apontar, false, false, false},
    {"point-arrow", &Interativo::apontarSeta, true, false, false},
    {"point-item", &Interativo::apontarItem, false, false, false},
    {"rest", &Interativo::descansar, false, false, false},
    {"scroll", &Interativo::rolarARoda, false, false, true},
    {"swipe", &Interativo::deslizar, false, false, true},
    {"command-drag", &Interativo::arrastarComComando, false, false, true},
    {"click-here", &Interativo::clicarAqui, false, false, true},
    {"hover-strip", &Interativo::apontarNaFaixa, false, false, false},
    {"click-strip", &Interativo::apontarNaFaixa, false, false, true},
    {"answer", &Interativo::responder, false, true, false},
    {"choose-file", &Interativo::escolherArquivo, false, true, false},
    {"go-to-file", &Interativo::irParaArquivo, false, true, false},
    {"cancel-panel", &Interativo::cancelarPainel, false, true, false},
    {"press", &Interativo::apertarBotao, false, false, true},
    {"close-about", &Interativo::fecharSobre, false, false, true},
    {"keys", &Interativo::apertarTeclas, false, false, true},
    {"remind-later", &Interativo::lembrarDepois, false, false, true},
    {"wait", &Interativo::esperar, false, true, false},
    {"state", &Interativo::estado, false, true, false},
    {"picture", &Interativo::fotografar, false, true, false},
    {"launch", &Interativo::abrir, false, false, false},
    {"second-copy", &Interativo::outraCopia, false, false, false},
    {"crash-report", &Interativo::relatorioDeQueda, false, false, false},
    {"quit-app", &Interativo::sairDoApp, true, false, false},
    {"term", &Interativo::sinalTerm, true, false, false},
    {"reopen", &Interativo::reabrir, true, false, false},
    {"help", &Interativo::mostrarAjuda, false, true, false},
    {"quit", &Interativo::sair, false, true, false},
};

void Interativo::executar(std::string_view linha) {
    // Works with the source's cut at one byte over the limit: 4096 bytes pass, while anything
    // longer arrives as 4097 and is refused.
    if (linha.size() > FonteDeLinhas::limiteDaLinha) {
        maquina_.diz("That line is longer than " + std::to_string(FonteDeLinhas::limiteDaLinha) +
                     " bytes; it was ignored.");
        return;
    }
    linha = aparado(linha);
    if (linha.empty()) return;
    auto fimDoNome = linha.find_first_of(" \t");
    auto nome = linha.substr(0, fimDoNome);
    // "click-item  3 " gives the name "click-item" and the arguments "3"; a bare name gives empty
    // arguments.
    auto argumentos =
        fimDoNome == std::string_view::npos ? std::string_view{} : aparado(linha.substr(fimDoNome));

    std::vector<std::string> nomes;
    for (const auto& c : comandos) nomes.emplace_back(c.nome);
    const Comando* comando = nullptr;
    if (auto achado = nomeDigitado(nome, nomes))
        for (const auto& c : comandos)
            if (c.nome == *achado) comando = &c;
    if (!comando) {
        auto perto = nomeMaisProximo(nome, nomes);
        recusar("Unknown command " + citar(nome) + (perto ? "; did you mean " + citar(*perto) + "? " : "; ") +
                "\"help\" lists them.");
        return;
    }
    // The panel is asked about before the alert, so its refusal wins if both are up. Both come
    // before the running check, so a waiting question is what the person hears of first.
    if (painel_ && !comando->comAlerta) {
        Restaurar<std::string_view> nomeado(comando_, comando->nome);
        painelEspera();
        return;
    }
    if (resposta_ && !comando->comAlerta) {
        // The command names itself in the refusal.
        Restaurar<std::string_view> nomeado(comando_, comando->nome);
        alertaEspera();
        return;
    }
    if (comando->precisaDoApp && !maquina_.mac().isRunning()) {
        recusar("Quandri is not running; \"launch\" opens it.");
        return;
    }
    // Taken before the handler runs, so that a bar line written during the command can be noticed
    // below.
    const auto escritasAntes = maquina_.escritas();
    Resultado resultado;
    {
        // A command run from inside this one (in a menu it opened) names itself meanwhile.
        Restaurar<std::string_view> nomeado(comando_, comando->nome);
        resultado = (this->*comando->tratador)(argumentos);
    }
    // A command that closed the menu it ran in returns to the command that opened the menu, which
    // shows the state once the chosen action has run.
    bool fechouOMenu = menusAbertos_ > 0 && !maquina_.mac().person().openMenu();
    // Say "click" opens a menu and "choose" closes it from inside: the inner call skips this
    // block, and the outer "click", back at depth 0, does the settling once. A refused command
    // skips it as well.
    if (resultado == Resultado::feito && !fechouOMenu) {
        maquina_.mac().runUntilIdle();
        maquina_.esperarSeRelanca();
        // Asked again because the command itself may have ended the app.
        if (comando->assenta && maquina_.mac().isRunning()) maquina_.assentar();
        maquina_.esperarABarra();
        maquina_.olhar();
        // A wait that ended on the bar's new line needs it no second time; "state" always shows.
        bool estado = comando->tratador == &Interativo::estado;
        if (estado || !maquina_.barraAcabouDeSerMostrada(escritasAntes)) maquina_.mostrar(estado);
    }
}

// Returns false once the session is over. `ate` is tested before each prompt, so a menu that has
// just closed takes no further line.
bool Interativo::conversar(FonteDeLinhas& fonte, const std::function<bool()>& ate) {
    Restaurar<FonteDeLinhas*> lendo(fonte_, &fonte);
    while (!terminou_ && !(ate && ate())) {
        maquina_.prompt();
        auto linha = fonte.proxima();
        maquina_.linhaLida();
        if (!linha) {
            // Outer loops test the same flag, so the end of input inside a menu ends them too.
            terminou_ = true;
            break;
        }
        executar(*linha);
    }
    return !terminou_;
}

bool Interativo::comecar(FonteDeLinhas& fonte) {
    {
        // The source is set during the launch as well, so a menu that opens then can already read
        // lines. The block ends before `conversar`, which sets it for itself.
        Restaurar<FonteDeLinhas*> lendo(fonte_, &fonte);
        if (!maquina_.appAberto()) maquina_.abrirOApp();
        maquina_.mac().runUntilIdle();
        maquina_.esperarSeRelanca();
        maquina_.esperarABarra();
        maquina_.olhar();
        maquina_.mostrar();
    }
    return conversar(fonte);
}

void Interativo::tempoPassou(double segundos) {
    auto antes = maquina_.escritas();
    maquina_.esperar(segundos);
    // The new menu-bar line, if any, came as it changed.
    if (maquina_.escritas() == antes) return;
    maquina_.prompt();
}

}  // namespace quandri_sim
