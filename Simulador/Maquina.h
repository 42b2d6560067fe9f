#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Simulador/Anuncios.h"
#include "Simulador/PastaDeFotos.h"

namespace quandri_sim {

struct Opcoes {
    // Given on the command line, else the simulator's own folders in its cache.
    std::optional<std::filesystem::path> casa;
    std::optional<std::filesystem::path> fotos;
    bool limpar = false;
    bool interativo = false;
    bool tempoReal = false;
    bool gravacaoDeTela = true;
    std::optional<std::string> idiomaDoSistema;
    // The app starts from its disk image, as a person opens it right after the download.
    bool doDownload = false;
    // A live desktop in an X11 window, driven by the real mouse and keyboard.
    bool janela = false;
    bool entalhe = false;
    bool segundaTela = false;
    // A dark desktop picture: the menu bar and its icons drawn dark, the system in Light Mode.
    bool escuro = false;
    // The major version of the simulated macOS: 14, or 27 for the list mode.
    int versaoDoSistema = 14;
    bool acessibilidade = true;
    // On macOS 27, the list of apps allowed in the menu bar serialised in XML instead of binary.
    bool listaEmXml = false;
    // On macOS 27, the system's agents apply a write of the list or of the icons' settings only as
    // they start, as reported, instead of at the synchronize.
    bool agentesSoAoIniciar = false;
    // The update feed offers a newer version than the app's.
    bool atualizacao = false;
};

// Where a downloaded app is opened from: its disk image, mounted.
constexpr auto pacoteNoDisco = "/Volumes/Quandri/Quandri.app";

// The simulated Mac with the built-in desktop, the app, and what the person at the terminal sees:
// the app's log lines as they come, the menu bar as one line, each alert, panel and window as it
// goes up, the app's runs as they start and end, a picture at each step (with the windows that are
// up drawn in it). Everything the simulator prints goes through it, so that output arriving while
// the prompt waits starts on a line of its own.
class Maquina {
public:
    // The machine keeps its home folder in `casa` (in memory when empty); pictures go to `fotos`.
    Maquina(const Opcoes& opcoes, const std::filesystem::path& casa, std::ostream& saida,
            PastaDeFotos* fotos = nullptr);
    ~Maquina();
    Maquina(const Maquina&) = delete;
    Maquina& operator=(const Maquina&) = delete;

    plataforma::simulada::SimulatedMac& mac() { return mac_; }
    void abrirOApp();
    bool appAberto() const { return mac_.isRunning(); }
    // Lets the seconds pass task by task, so that what the app does on its own is said as it happens
    // (and, once `acompanharABarra` is on, each new menu-bar line).
    void esperar(double segundos);
    // After the app's process ended asking to be opened again (a change of language): time passes
    // until the new run is up and its items laid out, as a person watching a Mac would see it.
    void esperarSeRelanca();
    // Lets the menu bar lay its items out after a change of width, as a person sees it a moment
    // after a click.
    void esperarABarra();
    // After a gesture the person watches a moment: time passes until what the app does in answer has
    // settled (nothing on the screen changed for half a second, three seconds at most), and the bar's
    // lines in between are not printed, so the state shown next is the result.
    void assentar();
    // Prints the menu bar line and, when a menu is open, its items (submenus indented under their
    // item); with `janelas`, also the alert, panel and window that are up.
    void mostrar(bool janelas = false);
    // Whether the last thing printed is the menu-bar line as it stands, printed after the given
    // count of writes, with no menu open.
    bool barraAcabouDeSerMostrada(std::size_t desde);
    // The interactive mode: the menu bar is printed whenever it changes during a wait, and the lines
    // that show a window say which command closes it (the window mode has no commands to name).
    void acompanharABarra(bool comDicas = true);
    // Told of each alert as it goes up, after it was printed (the tour says its planned answer).
    void aoMostrarAlerta(std::function<void(const plataforma::Alert&)> aoMostrar) {
        aoMostrarAlerta_ = std::move(aoMostrar);
    }
    // Told of every line the simulator says, as it says it (the window's strip, the storyboard).
    void aoDizer(std::function<void(std::string_view)> aoDizer) { aoDizer_ = std::move(aoDizer); }
    // Pictures taken from now on show this many points of the screen's top (the window mode's
    // whole screen), rather than as much as each needs.
    void alturaDasFotos(std::optional<double> altura) { alturaDasFotos_ = altura; }
    // Pictures show the other screens beside the first (the tour's and the prompt's); the window
    // shows the first alone.
    void todasAsTelas(bool todas) { todasAsTelas_ = todas; }
    // Says what changed on the machine on its own since it last looked (runs, panels, windows).
    void olhar() { anuncios_.olhar(); }
    // Writes the picture of the screen's top under the given name; returns its path when written,
    // and says why when it was not.
    // With `submenuAberto`, that item of the open menu shows selected with its submenu open; the
    // pointer is drawn where the person's is, or at `ponteiro` (a menu's tracking took it there).
    // With `escolhido`, that row of the submenu shows selected, as the pointer chooses it.
    std::optional<std::filesystem::path> fotografar(const std::string& nome,
                                                    PastaDeFotos::Tipo tipo = PastaDeFotos::Tipo::passeio,
                                                    std::optional<std::string> submenuAberto = std::nullopt,
                                                    std::optional<plataforma::Point> ponteiro = std::nullopt,
                                                    std::optional<std::string> escolhido = std::nullopt);
    bool algumaFotoFalhou() const { return fotoFalhou_; }
    // Writes a page beside the tour's pictures under the next number and the name (".html");
    // returns its path when written, and says why when it was not.
    std::optional<std::filesystem::path> escreverPagina(const std::string& nome, const std::string& conteudo);
    std::string barra() const;

    // Keeps what is printed from now on in `destino` instead (null prints again): the tour holds a
    // step's lines until it has checked what the step's title says.
    void reter(std::string* destino) { retido_ = destino; }
    // Output as it is; and one line of it, indented as the simulator's lines are.
    void escrever(std::string_view texto);
    void diz(std::string_view texto);
    void prompt();
    // The person ended the prompt's line (the terminal moved to a new one).
    void linhaLida() { promptAberto_ = false; }
    // How many times something has been printed so far.
    std::size_t escritas() const { return escritas_; }

private:
    void dizABarra();
    void olharABarra();
    // What the person sees change: the bar, other apps' menus, the windows up.
    std::string retrato();

    std::ostream& saida_;
    PastaDeFotos* fotos_;
    plataforma::simulada::SimulatedMac mac_;
    plataforma::PlatformScope escopo_;
    Anuncios anuncios_;
    std::function<void(const plataforma::Alert&)> aoMostrarAlerta_;
    std::function<void(std::string_view)> aoDizer_;
    std::optional<double> alturaDasFotos_;
    bool todasAsTelas_ = true;
    bool acompanhando_ = false;
    bool barraCalada_ = false;
    // The menu-bar line last printed, without its clock (a new minute is no change of the app's),
    // and how many writes there had been right after it.
    std::string barraDita_;
    std::size_t escritasAposABarra_ = 0;
    bool fotoFalhou_ = false;
    bool promptAberto_ = false;
    std::size_t escritas_ = 0;
    std::string* retido_ = nullptr;
};

}  // namespace quandri_sim
