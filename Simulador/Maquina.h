#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/SimulatedMac.h"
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
};

// The simulated Mac with the built-in desktop, the app, and what the person at the terminal sees:
// the app's log lines as they come, the menu bar as one line, a picture at each step. Everything
// the simulator prints goes through it, so that output arriving while the prompt waits starts on a
// line of its own.
class Maquina {
public:
    // The machine keeps its home folder in `casa` (in memory when empty); pictures go to `fotos`.
    Maquina(const Opcoes& opcoes, const std::filesystem::path& casa, std::ostream& saida,
            PastaDeFotos* fotos = nullptr);

    plataforma::simulada::SimulatedMac& mac() { return mac_; }
    void abrirOApp();
    bool appAberto() const { return mac_.isRunning(); }
    void esperar(double segundos);
    // Prints the menu bar line and, when a menu is open, its items.
    void mostrar();
    // Writes the picture of the screen's top under the given name; returns its path when written,
    // and says why when it was not.
    std::optional<std::filesystem::path> fotografar(const std::string& nome,
                                                    PastaDeFotos::Tipo tipo = PastaDeFotos::Tipo::passeio);
    bool algumaFotoFalhou() const { return fotoFalhou_; }
    std::string barra() const;

    // Output as it is; and one line of it, indented as the simulator's lines are.
    void escrever(std::string_view texto);
    void diz(std::string_view texto);
    void prompt();
    // The person ended the prompt's line (the terminal moved to a new one).
    void linhaLida() { promptAberto_ = false; }
    // How many times something has been printed so far.
    std::size_t escritas() const { return escritas_; }

private:
    std::ostream& saida_;
    PastaDeFotos* fotos_;
    plataforma::simulada::SimulatedMac mac_;
    plataforma::PlatformScope escopo_;
    bool fotoFalhou_ = false;
    bool promptAberto_ = false;
    std::size_t escritas_ = 0;
};

}  // namespace quandri_sim
