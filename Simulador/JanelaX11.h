#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quandri_sim {

// What the person did in the window, in the window's pixels from its top-left corner.
struct Gesto {
    enum class Tipo { mover, apertar, soltar, rolar, tecla, teclaSolta, fechar, expor, sonda };
    Tipo tipo = Tipo::expor;
    double x = 0;
    double y = 0;
    // 1 left, 3 right; for rolar, +1 a notch up and -1 down.
    int botao = 0;
    // A key by its X name ("Escape", "F1", "Super_L") or, for a character, the character ("q").
    std::string tecla;
    // The Super or Alt key was held (Command).
    bool comando = false;
    // For a key: the modifiers held, as a Mac's keyboard has them (Carbon's mask): Super is
    // Command, Alt Option, Control Control, Shift Shift.
    std::uint32_t modificadores = 0;
    // The number a probe carries, to be answered with the window's counts.
    long sonda = 0;
};

// A rectangle of a picture, in its pixels from its top-left corner.
struct AreaDaFoto {
    int x = 0;
    int y = 0;
    int largura = 0;
    int altura = 0;
};

// One X11 window: it shows a picture drawn at the simulation's scale, scaled down to fit the
// display, with a strip of text lines over its bottom, composed by cairo in memory and put on the
// window a whole rectangle at a time, all of it or the part that changed. It counts the frames it
// paints and answers probes (a client message) with that count in a property of the window, so a
// test can tell a repaint from none without looking at any clock.
class JanelaX11 {
public:
    // The probe a test sends, and the property the window answers it in: three CARDINALs, the probe's
    // number, the frames painted and the turns of the loop so far.
    static constexpr const char* atomoDaSonda = "_QUANDRI_SIM_PROBE";
    static constexpr const char* atomoDaResposta = "_QUANDRI_SIM_COUNTS";
    static constexpr int linhasDaFaixa = 9;

    // Connects to the display, or says why it cannot; the window shows once `mostrar` sizes it for
    // a picture of the given pixels.
    static std::variant<std::unique_ptr<JanelaX11>, std::string> conectar(const std::string& display);
    void mostrar(int larguraDaFoto, int alturaDaFoto);
    ~JanelaX11();
    JanelaX11(const JanelaX11&) = delete;
    JanelaX11& operator=(const JanelaX11&) = delete;

    // The connection's file descriptor, to sleep on.
    int descritor() const;
    bool temEventos() const;
    // The events that arrived, as gestures; consecutive moves are taken as the last one.
    std::vector<Gesto> gestos();

    // Window pixels for one pixel of the picture (at most 1).
    double escala() const { return escala_; }
    // Paints the picture scaled, and the strip when it shows; counts a frame.
    void pintar(cairo_surface_t* foto, const std::vector<std::string>& faixa);
    // The same where the window shows that area of the picture, and where the strip shows when
    // asked; the rest of the window keeps what it showed. Counts a frame.
    void pintar(cairo_surface_t* foto, const std::vector<std::string>& faixa, AreaDaFoto area, bool aFaixa);
    // Waits until the display has handled everything sent to it.
    void sincronizar();
    bool faixaVisivel() const { return faixaVisivel_; }
    void alternarFaixa() { faixaVisivel_ = !faixaVisivel_; }
    long quadros() const { return quadros_; }
    void responderSonda(long numero, long turnos);

private:
    JanelaX11() = default;
    // Composes the window's pixels inside the rectangle (window pixels) and sends them.
    void compor(cairo_surface_t* foto, const std::vector<std::string>& faixa, int x, int y, int largura,
                int altura);

    struct Conexao;
    std::unique_ptr<Conexao> x_;
    double escala_ = 1;
    int largura_ = 0;
    int alturaDaFoto_ = 0;
    int alturaDaFaixa_ = 0;
    bool faixaVisivel_ = true;
    long quadros_ = 0;
};

}  // namespace quandri_sim
