#include "Simulador/Interativo.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Plataforma/Events.h"

namespace quandri_sim {

namespace {

constexpr auto ajuda = R"(Commands:
  click                left click on the arrow
  right-click          right click on the arrow (opens the status menu)
  click-item TEXT      left click on the item showing TEXT
  drag X               Command-drag the arrow until the pointer is at x = X (0 is the left edge)
  drag-item TEXT X     Command-drag another item
  choose A [> B ...]   choose an item of the open menu (through submenus, separated by >)
  close-menu           close the open menu without choosing
  command-q            press Command-Q while the menu is open
  click-row LABEL      click a control in the menu's header or footer by its accessibility
                       label (the switch: "Esconder os ícones"; the links: "Sobre o Quandri",
                       "Sair do Quandri")
  wait N               let N seconds pass
  state                show the menu bar (and the open menu)
  picture [NAME]       write a picture of the screen's top
  launch               open Quandri (when it is not running)
  quit-app             quit Quandri as the system asks it to
  term                 send SIGTERM to Quandri
  reopen               open Quandri again while it runs
  help                 this text
  quit                 leave the simulator
)";

std::string descricaoDaSeta(Maquina& maquina) {
    return maquina.mac().findItem("Esconder ícones") || maquina.mac().findItem("Hide icons")
               ? (maquina.mac().findItem("Esconder ícones") ? "Esconder ícones" : "Hide icons")
               : (maquina.mac().findItem("Mostrar ícones escondidos") ? "Mostrar ícones escondidos"
                                                                      : "Show hidden icons");
}

std::string resto(std::istringstream& linha) {
    std::string r;
    std::getline(linha >> std::ws, r);
    return r;
}

std::vector<std::string> caminho(const std::string& texto) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        auto fim = texto.find('>', inicio);
        auto parte = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        auto a = parte.find_first_not_of(' ');
        auto b = parte.find_last_not_of(' ');
        if (a != std::string::npos) partes.push_back(parte.substr(a, b - a + 1));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return partes;
}

// With the wall clock driving the virtual one, time passes while the person types.
bool esperarLinha(Maquina& maquina, bool tempoReal) {
    if (!tempoReal) return true;
    auto antes = std::chrono::steady_clock::now();
    while (true) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        int pronto = ::poll(&fd, 1, 50);
        auto agora = std::chrono::steady_clock::now();
        maquina.esperar(std::chrono::duration<double>(agora - antes).count());
        antes = agora;
        if (pronto != 0) return true;
    }
}

}  // namespace

int conversar(Maquina& maquina, std::istream& entrada, std::ostream& saida, bool tempoReal) {
    auto& mac = maquina.mac();
    auto& pessoa = mac.person();
    saida << "Quandri on the simulated Mac. Type \"help\" for the commands.\n";
    if (!maquina.appAberto()) maquina.abrirOApp();
    maquina.mostrar();

    std::string texto;
    while (true) {
        saida << "> " << std::flush;
        if (!esperarLinha(maquina, tempoReal) || !std::getline(entrada, texto)) break;
        std::istringstream linha(texto);
        std::string comando;
        linha >> comando;
        if (comando.empty()) continue;

        bool feito = true;
        bool precisaDoApp = comando != "help" && comando != "quit" && comando != "wait" &&
                            comando != "state" && comando != "launch" && comando != "picture";
        if (precisaDoApp && !mac.isRunning()) {
            saida << "  Quandri is not running; \"launch\" opens it.\n";
            continue;
        }
        if (comando == "help") {
            saida << ajuda;
            continue;
        } else if (comando == "quit") {
            break;
        } else if (comando == "click") {
            feito = pessoa.leftClick(descricaoDaSeta(maquina));
        } else if (comando == "right-click") {
            feito = pessoa.rightClick(descricaoDaSeta(maquina));
        } else if (comando == "click-item") {
            feito = pessoa.leftClick(resto(linha));
        } else if (comando == "drag") {
            double x = 0;
            feito = static_cast<bool>(linha >> x) && pessoa.commandDrag(descricaoDaSeta(maquina), x);
        } else if (comando == "drag-item") {
            std::string r = resto(linha);
            auto espaco = r.find_last_of(' ');
            feito = espaco != std::string::npos;
            if (feito) {
                try {
                    feito = pessoa.commandDrag(r.substr(0, espaco), std::stod(r.substr(espaco + 1)));
                } catch (const std::exception&) {
                    feito = false;
                }
            }
        } else if (comando == "choose") {
            feito = pessoa.choosePath(caminho(resto(linha)));
        } else if (comando == "close-menu") {
            feito = pessoa.dismissMenu();
        } else if (comando == "command-q") {
            feito = pessoa.pressKey("q", plataforma::ModifierFlags::command);
        } else if (comando == "click-row") {
            feito = pessoa.clickMenuView(resto(linha));
        } else if (comando == "wait") {
            double s = 0;
            feito = static_cast<bool>(linha >> s) && s >= 0;
            if (feito) maquina.esperar(s);
        } else if (comando == "state") {
        } else if (comando == "picture") {
            auto nome = resto(linha);
            feito = maquina.fotografar(nome.empty() ? "foto" : nome).has_value();
        } else if (comando == "launch") {
            feito = !mac.isRunning();
            if (feito) maquina.abrirOApp();
        } else if (comando == "quit-app") {
            mac.quitApp();
        } else if (comando == "term") {
            mac.sendSignal(15);
        } else if (comando == "reopen") {
            mac.reopenApp();
        } else {
            saida << "  Unknown command \"" << comando << "\"; \"help\" lists them.\n";
            continue;
        }
        mac.runUntilIdle();
        if (!feito) saida << "  That could not be done now.\n";
        maquina.mostrar();
    }
    return 0;
}

}  // namespace quandri_sim
