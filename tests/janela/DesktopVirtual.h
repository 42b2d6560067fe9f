#pragma once

// A virtual X server (Xvfb) on a display number it picks itself, and quandri-sim's window mode
// started on it with its output read line by line. The person's hand is XTest's synthetic events;
// the window answers probes with its frame and turn counts, so a test waits on what the program
// did, never on a clock. Waits give up after a generous deadline only so a broken program fails
// the test rather than hanging it.

#include <X11/Xlib.h>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quandri_sim::testes {

class DesktopVirtual {
public:
    // Starts Xvfb with a screen of the given size; empty when Xvfb is not installed.
    static std::optional<DesktopVirtual> iniciar(int largura, int altura);
    DesktopVirtual(DesktopVirtual&& outro) noexcept;
    ~DesktopVirtual();
    DesktopVirtual(const DesktopVirtual&) = delete;
    DesktopVirtual& operator=(const DesktopVirtual&) = delete;

    const std::string& nome() const { return nome_; }

private:
    DesktopVirtual() = default;
    pid_t servidor_ = -1;
    std::string nome_;
};

struct Contagens {
    long quadros = 0;
    long turnos = 0;
};

class SimuladorNaJanela {
public:
    SimuladorNaJanela(const DesktopVirtual& desktop, const std::string& casa,
                      const std::vector<std::string>& opcoes = {});
    ~SimuladorNaJanela();
    SimuladorNaJanela(const SimuladorNaJanela&) = delete;
    SimuladorNaJanela& operator=(const SimuladorNaJanela&) = delete;

    // The window once it is mapped; 0 when it never came.
    Window janela();
    // Reads the output until a line after the last one found holds the text (any line, `desdeOInicio`),
    // and answers that line; empty at the end of the output or the deadline.
    std::optional<std::string> esperarLinha(const std::string& texto, bool desdeOInicio = false);
    // Everything read so far.
    const std::vector<std::string>& linhas() const { return linhas_; }
    // A probe, answered once the window has handled every event before it.
    Contagens sondar();

    // The hand: window pixels from the window's top-left corner. A move is handled before it
    // returns.
    void mover(int x, int y);
    void botao(unsigned botao);
    // A key or a button goes down, or comes up.
    void teclaAbaixo(const char* nome, bool abaixo);
    void botaoAbaixo(unsigned botao, bool abaixo);
    void tecla(const char* nome, const char* comModificador = nullptr);
    // The window's pixels (24-bit RGB, row by row).
    std::vector<unsigned> capturar(int& largura, int& altura);
    // The whole window is exposed, as when another window that covered it goes away.
    void expor();

    // Waits for the program to end after its window was closed; its exit status.
    int fecharEEsperar();
    // Another client destroys the window (as a window manager's kill does); the exit status.
    int destruirEEsperar();

private:
    bool lerMais();
    int esperarOFim();

    Display* display_ = nullptr;
    Window janela_ = 0;
    pid_t processo_ = -1;
    int saida_ = -1;
    std::string pendente_;
    std::vector<std::string> linhas_;
    long sondas_ = 0;
    // The lines waits have looked at already.
    std::size_t visto_ = 0;
};

}  // namespace quandri_sim::testes
