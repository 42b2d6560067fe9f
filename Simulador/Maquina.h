#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/SimulatedMac.h"

namespace quandri_sim {

struct Opcoes {
    std::filesystem::path casa;
    std::filesystem::path fotos;
    bool interativo = false;
    bool tempoReal = false;
    bool gravacaoDeTela = true;
    std::optional<std::string> idiomaDoSistema;
};

// The simulated Mac with the built-in desktop, the app, and what the person at the terminal sees:
// the app's log lines as they come, the menu bar as one line, a picture at each step.
class Maquina {
public:
    Maquina(const Opcoes& opcoes, std::ostream& saida);

    plataforma::simulada::SimulatedMac& mac() { return mac_; }
    void abrirOApp();
    bool appAberto() const { return mac_.isRunning(); }
    void esperar(double segundos);
    // Prints the menu bar line and, when a menu is open, its items.
    void mostrar();
    // Writes the picture of the screen's top under the given name; returns its path when written.
    std::optional<std::filesystem::path> fotografar(const std::string& nome);
    std::string barra() const;

private:
    std::ostream& saida_;
    Opcoes opcoes_;
    plataforma::simulada::SimulatedMac mac_;
    plataforma::PlatformScope escopo_;
    int fotos_ = 0;
};

}  // namespace quandri_sim
