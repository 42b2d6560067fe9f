#include "Simulador/Interativo.h"

#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

bool espaco(char c) { return c == ' ' || c == '\t'; }

std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    return texto;
}

}  // namespace

const Interativo::Comando Interativo::comandos[] = {
    {"click", &Interativo::clicar, true},
    {"right-click", &Interativo::clicarComODireito, true},
    {"click-item", &Interativo::clicarNoItem, true},
    {"drag", &Interativo::arrastar, true},
    {"drag-item", &Interativo::arrastarItem, true},
    {"choose", &Interativo::escolher, true},
    {"close-menu", &Interativo::fecharMenu, true},
    {"command-q", &Interativo::comandoQ, true},
    {"click-row", &Interativo::clicarNaLinha, true},
    {"wait", &Interativo::esperar, false},
    {"state", &Interativo::estado, false},
    {"picture", &Interativo::fotografar, false},
    {"launch", &Interativo::abrir, false},
    {"quit-app", &Interativo::sairDoApp, true},
    {"term", &Interativo::sinalTerm, true},
    {"reopen", &Interativo::reabrir, true},
    {"help", &Interativo::mostrarAjuda, false},
    {"quit", &Interativo::sair, false},
};

void Interativo::executar(std::string_view linha) {
    if (linha.size() > FonteDeLinhas::limiteDaLinha) {
        maquina_.diz("That line is longer than " + std::to_string(FonteDeLinhas::limiteDaLinha) +
                     " bytes; it was ignored.");
        return;
    }
    linha = aparado(linha);
    if (linha.empty()) return;
    auto fimDoNome = linha.find_first_of(" \t");
    auto nome = linha.substr(0, fimDoNome);
    auto argumentos =
        fimDoNome == std::string_view::npos ? std::string_view{} : aparado(linha.substr(fimDoNome));

    const Comando* comando = nullptr;
    for (const auto& c : comandos)
        if (c.nome == nome) comando = &c;
    if (!comando) {
        recusar("Unknown command " + citar(nome) + "; \"help\" lists them.");
        return;
    }
    if (comando->precisaDoApp && !maquina_.mac().isRunning()) {
        recusar("Quandri is not running; \"launch\" opens it.");
        return;
    }
    // Kept across a nested command (a menu reading the next lines), which sets its own.
    auto anterior = comando_;
    comando_ = comando->nome;
    auto resultado = (this->*comando->tratador)(argumentos);
    comando_ = anterior;
    if (resultado == Resultado::feito) {
        maquina_.mac().runUntilIdle();
        maquina_.mostrar();
    }
}

bool Interativo::conversar(FonteDeLinhas& fonte, const std::function<bool()>& ate) {
    auto* anterior = fonte_;
    fonte_ = &fonte;
    while (!terminou_ && !(ate && ate())) {
        maquina_.prompt();
        auto linha = fonte.proxima();
        maquina_.linhaLida();
        if (!linha) {
            terminou_ = true;
            break;
        }
        executar(*linha);
    }
    fonte_ = anterior;
    return !terminou_;
}

void Interativo::tempoPassou(double segundos) {
    auto antes = maquina_.escritas();
    maquina_.esperar(segundos);
    if (maquina_.escritas() == antes) return;
    maquina_.mostrar();
    maquina_.prompt();
}

}  // namespace quandri_sim
