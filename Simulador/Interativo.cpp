#include "Simulador/Interativo.h"

#include <utility>

#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

bool espaco(char c) { return c == ' ' || c == '\t'; }

std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    return texto;
}

// Puts a value back however the scope ends: the app's process can end in a command run from
// inside a menu, and the machine then unwinds through the nested loop to where it called the app.
template <typename T>
class Restaurar {
public:
    Restaurar(T& valor, T novo) : valor_(valor), antigo_(std::exchange(valor, novo)) {}
    ~Restaurar() { valor_ = antigo_; }
    Restaurar(const Restaurar&) = delete;
    Restaurar& operator=(const Restaurar&) = delete;

private:
    T& valor_;
    T antigo_;
};

}  // namespace

Interativo::Interativo(Maquina& maquina) : maquina_(maquina) {
    // A menu stays open until the person closes it, so they act in it with their next lines.
    maquina_.mac().menuTracking().setPerson([this] { noMenu(); });
}

Interativo::~Interativo() { maquina_.mac().menuTracking().setPerson({}); }

void Interativo::noMenu() {
    maquina_.mac().runUntilIdle();
    maquina_.mostrar();
    if (!fonte_) return;
    Restaurar<int> dentro(menusAbertos_, menusAbertos_ + 1);
    conversar(*fonte_, [this] { return !maquina_.mac().person().openMenu(); });
}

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
    Resultado resultado;
    {
        // A command run from inside this one (in a menu it opened) names itself meanwhile.
        Restaurar<std::string_view> nomeado(comando_, comando->nome);
        resultado = (this->*comando->tratador)(argumentos);
    }
    // A command that closed the menu it ran in returns to the command that opened the menu, which
    // shows the state once the chosen action has run.
    bool fechouOMenu = menusAbertos_ > 0 && !maquina_.mac().person().openMenu();
    if (resultado == Resultado::feito && !fechouOMenu) {
        maquina_.mac().runUntilIdle();
        maquina_.mostrar();
    }
}

bool Interativo::conversar(FonteDeLinhas& fonte, const std::function<bool()>& ate) {
    Restaurar<FonteDeLinhas*> lendo(fonte_, &fonte);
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
