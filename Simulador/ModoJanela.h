#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Alert.h"
#include "Plataforma/Simulada/Windows/SimulatedOpenPanels.h"
#include "Plataforma/Valores/Geometry.h"
#include "Simulador/JanelaX11.h"
#include "Simulador/Maquina.h"
#include "Simulador/QuadroDaJanela.h"

namespace quandri_sim {

// The live desktop: the simulated Mac's screen in an X11 window, the person's hand on the real
// mouse and keyboard, the virtual clock moved on to the wall clock at each turn of the loop. A turn
// draws the screen through the pictures' code (and shows it only when it changed), sleeps on the X
// connection until the next event or the next task due, and hands one gesture to the person. A menu
// or an alert that waits for the person runs the same loop from inside its tracking or modal loop,
// until it closes.
class ModoJanela {
public:
    // Becomes the person in the machine's menus and alerts for as long as it lives.
    ModoJanela(Maquina& maquina, JanelaX11& janela);
    ~ModoJanela();
    ModoJanela(const ModoJanela&) = delete;
    ModoJanela& operator=(const ModoJanela&) = delete;

    // Opens the app and runs until the person closes the window; the app then quits.
    void rodar();

    // The screen's size in pixels of the simulation's 2× drawing, which the window shows scaled.
    static std::optional<plataforma::Size> tamanhoDaTela(Maquina& maquina);

private:
    void laco(const std::function<bool()>& ate);
    void turno();
    void tratar(const Gesto& gesto);
    void mover(plataforma::Point p);
    void soltar(const Gesto& gesto);
    void tecla(const Gesto& gesto);
    void noMenu();
    long noAlerta(const plataforma::Alert& alerta);
    // The open panel: the loop runs until the person clicks its default button (the file it shows
    // selected), Cancel, or presses Return or Escape.
    std::optional<plataforma::simulada::OpenPanelAnswer> noPainel(const plataforma::OpenPanel& painel);
    bool clicarNoPainel(plataforma::Point p);
    // A click in the open menu: chooses the row under the pointer (a control of a custom row by its
    // label); outside every menu it closes the menu.
    void clicarNoMenu(plataforma::Point p);
    bool clicarNoAlerta(plataforma::Point p);
    // Whether the point is on the close button of the frontmost of the app's windows there.
    bool sobreOFechar(plataforma::Point p) const;
    void desenhar(bool mesmoIgual);
    std::vector<std::string> faixa() const;
    void mostrarEstado();
    plataforma::Point global(double x, double y) const;
    double segundosAteOProximo() const;

    Maquina& maquina_;
    JanelaX11& janela_;
    std::chrono::steady_clock::time_point ultimoTurno_;
    std::deque<Gesto> fila_;
    bool fechada_ = false;
    long turnos_ = 0;
    // Where the hand put the pointer, which the person's pointer follows outside menus and alerts.
    plataforma::Point ponteiro_;
    // The row of the open menu whose submenu shows, as the pointer rests on it.
    std::optional<std::string> submenu_;
    // The rows under the pointer, shown selected: of the open menu, and of the submenu that shows.
    std::optional<std::string> linha_;
    std::optional<std::string> linhaNoSubmenu_;
    // Set while an alert waits for the person; the answer goes there.
    std::optional<long>* resposta_ = nullptr;
    // Set while an open panel waits for the person; the answer goes there.
    std::optional<plataforma::simulada::OpenPanelAnswer>* painel_ = nullptr;
    bool comando_ = false;
    // The left button went down on a window's close button.
    bool fechando_ = false;
    std::deque<std::string> linhas_;
    // The frames shown, each sent only where it differs from the last.
    QuadroDaJanela quadros_;
};

}  // namespace quandri_sim
