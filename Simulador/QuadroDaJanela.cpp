/*
 * Sends new frames to the window with as little drawing as their difference from the last one
 * allows. A frame is compared with the one kept from before, the smallest rectangle that holds the
 * differing pixels is painted, and the new frame then replaces the old for the next comparison.
 * The first frame, a frame of another size or row length and a forced redraw are painted whole.
 */
#include "Simulador/QuadroDaJanela.h"

#include <cstdint>
#include <cstring>
#include <malloc.h>

namespace quandri_sim {

QuadroDaJanela::QuadroDaJanela(JanelaX11& janela) : janela_(janela) { guardarMemoriaDosQuadros(); }

void QuadroDaJanela::guardarMemoriaDosQuadros() {
    // 32 MB is the largest threshold the allocator takes for blocks of its own pages.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

std::optional<AreaDaFoto> QuadroDaJanela::diferenca(cairo_surface_t* antes, cairo_surface_t* depois) {
    const int largura = cairo_image_surface_get_width(depois);
    const int altura = cairo_image_surface_get_height(depois);
    const int passo = cairo_image_surface_get_stride(depois);
    const unsigned char* a = cairo_image_surface_get_data(antes);
    const unsigned char* d = cairo_image_surface_get_data(depois);
    // Without pixels to compare, the whole picture counts as changed.
    if (!a || !d) return AreaDaFoto{0, 0, largura, altura};
    auto pixel = [passo](const unsigned char* dados, int x, int y) {
        std::uint32_t p;
        std::memcpy(&p, dados + static_cast<std::ptrdiff_t>(y) * passo + 4 * x, 4);
        return p;
    };
    // The starting values mean "nothing found". If pixels (5, 2) and (9, 4) differ, the result is
    // x 5, y 2, width 5 and height 3.
    int esquerda = largura, direita = -1, topo = -1, baixo = -1;
    for (int y = 0; y < altura; ++y) {
        const auto linha = static_cast<std::ptrdiff_t>(y) * passo;
        // Compares the visible pixels and leaves out any padding at the end of the row.
        if (std::memcmp(a + linha, d + linha, static_cast<std::size_t>(largura) * 4) == 0) continue;
        if (topo < 0) topo = y;
        baixo = y;
        // Only what lies outside the columns found so far is looked at.
        for (int x = 0; x < esquerda; ++x)
            if (pixel(a, x, y) != pixel(d, x, y)) {
                esquerda = x;
                break;
            }
        for (int x = largura - 1; x > direita; --x)
            if (pixel(a, x, y) != pixel(d, x, y)) {
                direita = x;
                break;
            }
    }
    if (topo < 0) return std::nullopt;
    return AreaDaFoto{esquerda, topo, direita - esquerda + 1, baixo - topo + 1};
}

void QuadroDaJanela::mostrar(std::unique_ptr<plataforma::simulada::CairoCanvas> foto,
                             const std::vector<std::string>& faixa, bool tudo) {
    if (!foto || !foto->surface()) return;
    cairo_surface_t* nova = foto->surface();
    // Pending drawing must reach the pixels before diferenca reads them directly.
    cairo_surface_flush(nova);
    // The row length must match too, because diferenca walks both pictures with a single one.
    const bool mesmoTamanho =
        mostrada_ && foto->pixelWidth() == mostrada_->pixelWidth() &&
        foto->pixelHeight() == mostrada_->pixelHeight() &&
        cairo_image_surface_get_stride(nova) == cairo_image_surface_get_stride(mostrada_->surface());
    const bool faixaMudou = faixa != faixaMostrada_;
    std::optional<AreaDaFoto> area;
    if (mesmoTamanho && !tudo) {
        area = diferenca(mostrada_->surface(), nova);
        if (!area && !faixaMudou) return;
    }
    // With nothing changed in the picture, only the strip is drawn again.
    const AreaDaFoto nada{0, 0, 0, 0};
    if (mesmoTamanho && !tudo)
        janela_.pintar(nova, faixa, area.value_or(nada), faixaMudou);
    else
        janela_.pintar(nova, faixa);
    // Kept only after painting, since the old picture is needed until then.
    mostrada_ = std::move(foto);
    faixaMostrada_ = faixa;
}

}  // namespace quandri_sim
