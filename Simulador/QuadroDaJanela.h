#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Simulador/JanelaX11.h"

namespace quandri_sim {

// The frames the window shows. Each new picture of the screen is held against the last one shown,
// and only the rectangle that changed (the pointer's old and new places, a menu's row) is scaled
// onto the window and sent to the display; a picture that did not change, under the same strip,
// sends nothing.
class QuadroDaJanela {
public:
    // Sets the process's allocator up for frames first.
    explicit QuadroDaJanela(JanelaX11& janela);

    // A frame's picture is tens of megabytes: the allocator is told to keep such blocks for the next
    // frame rather than hand them back to the system, which would fault every page in again.
    static void guardarMemoriaDosQuadros();

    // Shows the picture under the strip's lines; all of it when `tudo` (the window was exposed).
    void mostrar(std::unique_ptr<plataforma::simulada::CairoCanvas> foto,
                 const std::vector<std::string>& faixa, bool tudo);

    // The rectangle of the picture, in its pixels, where two pictures of the same size differ; none
    // when they are the same.
    static std::optional<AreaDaFoto> diferenca(cairo_surface_t* antes, cairo_surface_t* depois);

private:
    JanelaX11& janela_;
    std::unique_ptr<plataforma::simulada::CairoCanvas> mostrada_;
    std::vector<std::string> faixaMostrada_;
};

}  // namespace quandri_sim
