#include "Simulador/Interativo.h"

#include <vector>

#include "Plataforma/Events.h"
#include "Simulador/Listas.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

namespace {

constexpr auto textoDeAjuda = R"(Commands:
  click                left click on the arrow
  right-click          right click on the arrow (opens the status menu)
  click-item TEXT      left click on the item showing TEXT
  drag X               Command-drag the arrow until the pointer is at x = X, in points from the
                       screen's left edge (0 to its width)
  drag-item TEXT X     Command-drag another item
  choose A [> B ...]   choose an item of the open menu (through submenus, separated by >)
  close-menu           close the open menu without choosing
  command-q            press Command-Q while the menu is open
  click-row LABEL      click a control in the menu's header or footer by its accessibility
                       label (the switch: "Esconder os ícones"; the links: "Sobre o Quandri",
                       "Sair do Quandri")
  wait N               let N seconds pass (0 to 86400, one day)
  state                show the menu bar (and the open menu)
  picture [NAME]       write a picture of the screen's top; NAME (up to 40 ASCII letters, digits,
                       '-', '_' or '.') goes into the file's name
  launch               open Quandri (when it is not running)
  quit-app             quit Quandri as the system asks it to
  term                 send SIGTERM to Quandri
  reopen               open Quandri again while it runs
  help                 this text
  quit                 leave the simulator
)";

bool espaco(char c) { return c == ' ' || c == '\t'; }

std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    return texto;
}

std::vector<std::string> caminho(std::string_view texto) {
    std::vector<std::string> partes;
    while (true) {
        auto fim = texto.find('>');
        auto parte = aparado(texto.substr(0, fim));
        partes.emplace_back(parte);
        if (fim == std::string_view::npos) break;
        texto.remove_prefix(fim + 1);
    }
    return partes;
}

// Commands that act on the running app, refused while it is not running.
bool precisaDoApp(std::string_view comando) {
    for (auto c : {"click", "right-click", "click-item", "drag", "drag-item", "choose", "close-menu",
                   "command-q", "click-row", "quit-app", "term", "reopen"})
        if (comando == c) return true;
    return false;
}

}  // namespace

const char* Interativo::ajuda() { return textoDeAjuda; }

std::string Interativo::descricaoDaSeta() const {
    auto& mac = maquina_.mac();
    for (auto d : {"Esconder ícones", "Hide icons", "Mostrar ícones escondidos", "Show hidden icons"})
        if (mac.findItem(d)) return d;
    return "Esconder ícones";
}

bool Interativo::setaNaTela() const {
    auto item = maquina_.mac().findItem(descricaoDaSeta());
    return item && item->visible && item->onScreen;
}

Interativo::Resultado Interativo::recusar(const std::string& mensagem) {
    maquina_.diz(mensagem);
    return Resultado::recusado;
}

Interativo::Resultado Interativo::semArgumentos(std::string_view comando, std::string_view argumentos) {
    return recusar(std::string(comando) + ": takes nothing after it (got " + citar(argumentos) + ")");
}

std::optional<double> Interativo::coordenada(std::string_view comando, std::string_view texto) {
    double largura = 0;
    if (auto tela = maquina_.mac().screens().mainScreen()) largura = tela->frame.width();
    auto faixa = "a number from 0 to " + std::to_string(static_cast<long>(largura)) +
                 ", in points from the screen's left edge (the screen is " +
                 std::to_string(static_cast<long>(largura)) + " points wide)";
    if (texto.empty()) {
        recusar(std::string(comando) + ": needs X, " + faixa);
        return std::nullopt;
    }
    auto x = lerNumero(texto);
    if (!x || *x < 0 || *x > largura) {
        recusar(std::string(comando) + ": X must be " + faixa + "; got " + citar(texto));
        return std::nullopt;
    }
    return x;
}

void Interativo::executar(std::string_view linha) {
    if (linha.size() > FonteDeLinhas::limiteDaLinha) {
        maquina_.diz("That line is longer than " + std::to_string(FonteDeLinhas::limiteDaLinha) +
                     " bytes; it was ignored.");
        return;
    }
    linha = aparado(linha);
    if (linha.empty()) return;
    auto fimDoComando = linha.find_first_of(" \t");
    auto comando = linha.substr(0, fimDoComando);
    auto argumentos =
        fimDoComando == std::string_view::npos ? std::string_view{} : aparado(linha.substr(fimDoComando));
    if (rodar(comando, argumentos) == Resultado::feito) {
        maquina_.mac().runUntilIdle();
        maquina_.mostrar();
    }
}

Interativo::Resultado Interativo::rodar(std::string_view comando, std::string_view argumentos) {
    auto& mac = maquina_.mac();
    auto& pessoa = mac.person();
    const std::string nome(comando);
    if (precisaDoApp(comando) && !mac.isRunning())
        return recusar("Quandri is not running; \"launch\" opens it.");
    auto menu = pessoa.openMenu();
    auto semMenu = [&] {
        return recusar(nome + ": no menu is open; \"right-click\" opens the status menu.");
    };
    auto setaFora = [&] {
        return recusar(nome +
                       ": the arrow is not on the screen now; \"state\" shows what the menu bar holds.");
    };

    if (comando == "help") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        maquina_.escrever(textoDeAjuda);
        return Resultado::recusado;
    }
    if (comando == "quit") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        terminou_ = true;
        return Resultado::recusado;
    }
    if (comando == "click" || comando == "right-click") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        if (!setaNaTela()) return setaFora();
        bool feito =
            comando == "click" ? pessoa.leftClick(descricaoDaSeta()) : pessoa.rightClick(descricaoDaSeta());
        return feito ? Resultado::feito : setaFora();
    }
    if (comando == "click-item") {
        if (argumentos.empty())
            return recusar("click-item: needs the text of an item on the screen: " +
                           listar(itensNaTela(mac)));
        if (!pessoa.leftClick(argumentos))
            return recusar("click-item: no item " + citar(argumentos) +
                           " shows on the screen; the items on it are: " + listar(itensNaTela(mac)));
        return Resultado::feito;
    }
    if (comando == "drag") {
        auto x = coordenada(comando, argumentos);
        if (!x) return Resultado::recusado;
        if (!setaNaTela() || !pessoa.commandDrag(descricaoDaSeta(), *x)) return setaFora();
        return Resultado::feito;
    }
    if (comando == "drag-item") {
        auto ultimo = argumentos.find_last_of(" \t");
        if (argumentos.empty() || ultimo == std::string_view::npos)
            return recusar(
                "drag-item: needs the text of an item and X after it (drag-item TEXT X); the items "
                "on the screen are: " +
                listar(itensNaTela(mac)));
        auto texto = aparado(argumentos.substr(0, ultimo));
        auto x = coordenada(comando, argumentos.substr(ultimo + 1));
        if (!x) return Resultado::recusado;
        if (!pessoa.commandDrag(texto, *x))
            return recusar("drag-item: no item " + citar(texto) +
                           " shows on the screen; the items on it are: " + listar(itensNaTela(mac)));
        return Resultado::feito;
    }
    if (comando == "choose") {
        if (!menu) return semMenu();
        if (argumentos.empty())
            return recusar("choose: needs the title of an item of the open menu: " +
                           listar(titulosDoMenu(*menu)));
        auto titulos = caminho(argumentos);
        for (const auto& t : titulos)
            if (t.empty())
                return recusar("choose: an empty title in " + citar(argumentos) + "; write choose A > B");
        if (auto problema = problemaDoCaminho(*menu, titulos)) return recusar("choose: " + *problema);
        if (!pessoa.choosePath(titulos))
            return recusar("choose: " + citar(titulos.back()) + " cannot be chosen now (it is disabled)");
        return Resultado::feito;
    }
    if (comando == "close-menu") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        if (!pessoa.dismissMenu()) return semMenu();
        return Resultado::feito;
    }
    if (comando == "command-q") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        if (!menu)
            return recusar(
                "command-q: no menu is open, and Command-Q goes to the open menu; \"right-click\" "
                "opens it, \"quit-app\" quits as the system asks.");
        if (!pessoa.pressKey("q", plataforma::ModifierFlags::command))
            return recusar("command-q: no item of the open menu answers Command-Q now.");
        return Resultado::feito;
    }
    if (comando == "click-row") {
        if (!menu) return semMenu();
        if (argumentos.empty())
            return recusar("click-row: needs the label of a control in the menu's rows: " +
                           listar(rotulosDoMenu(*menu)));
        if (!pessoa.clickMenuView(argumentos))
            return recusar("click-row: the open menu has no control labelled " + citar(argumentos) +
                           "; its controls are: " + listar(rotulosDoMenu(*menu)));
        return Resultado::feito;
    }
    if (comando == "wait") {
        const std::string faixa = "a number of seconds from 0 to 86400 (one day)";
        if (argumentos.empty()) return recusar("wait: needs N, " + faixa);
        auto s = lerNumero(argumentos);
        if (!s || *s < 0 || *s > esperaMaxima)
            return recusar("wait: N must be " + faixa + "; got " + citar(argumentos));
        maquina_.esperar(*s);
        return Resultado::feito;
    }
    if (comando == "state") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        return Resultado::feito;
    }
    if (comando == "picture") {
        std::string nomeDaFoto = argumentos.empty() ? "foto" : std::string(argumentos);
        if (auto problema = problemaDoNomeDeFoto(nomeDaFoto))
            return recusar("picture: the name " + citar(nomeDaFoto) + " cannot be used: " + *problema + ".");
        maquina_.fotografar(nomeDaFoto, PastaDeFotos::Tipo::avulsa);
        return Resultado::feito;
    }
    if (comando == "launch") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        if (mac.isRunning()) return recusar("launch: Quandri is running already; \"quit-app\" quits it.");
        maquina_.abrirOApp();
        return Resultado::feito;
    }
    if (comando == "quit-app" || comando == "term" || comando == "reopen") {
        if (!argumentos.empty()) return semArgumentos(comando, argumentos);
        if (comando == "quit-app") mac.quitApp();
        if (comando == "term") mac.sendSignal(15);
        if (comando == "reopen") mac.reopenApp();
        return Resultado::feito;
    }
    return recusar("Unknown command " + citar(comando) + "; \"help\" lists them.");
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
