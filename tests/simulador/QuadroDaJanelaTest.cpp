/*
 * Checks how QuadroDaJanela::diferenca compares two pictures of equal size. One plain picture
 * serves as the earlier frame; each case draws a later one that differs in a few chosen pixels,
 * asks for the difference and compares the rectangle, or its absence, with the expected one.
 */
#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

#include "Simulador/QuadroDaJanela.h"

namespace quandri_sim::testes {
namespace {

using Pontos = std::vector<std::pair<int, int>>;

// An ARGB picture of one colour but for the given pixels.
cairo_surface_t* foto(int largura, int altura, const Pontos& mudados) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, largura, altura);
    // Cairo wants a flush before the pixels are touched directly, and mark_dirty after the last
    // write, or it may go on using what it had cached.
    cairo_surface_flush(s);
    unsigned char* dados = cairo_image_surface_get_data(s);
    const int passo = cairo_image_surface_get_stride(s);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            // Rows are found by the stride, which Cairo may make longer than 4 * largura.
            const std::uint32_t cor = 0xff336699;
            std::memcpy(dados + y * passo + 4 * x, &cor, 4);
        }
    for (auto [x, y] : mudados) {
        // Only the lowest bit of blue changes, 0x99 to 0x98.
        const std::uint32_t outra = 0xff336698;
        std::memcpy(dados + y * passo + 4 * x, &outra, 4);
    }
    cairo_surface_mark_dirty(s);
    return s;
}

struct Caso {
    Pontos mudados;
    std::optional<AreaDaFoto> area;
};

// Only the rectangle around every changed pixel is sent again, however small the change (one bit of
// one channel) and wherever it lies, the picture's edges too.
TEST(QuadroDaJanela, TheChangedAreaHoldsEveryChangedPixelAndNoMore) {
    // Sizes count both end pixels: columns 3 to 40 give 40 - 3 + 1 = 38, rows 2 to 20 give 19. In
    // the fourth case no changed pixel lies on a corner, so each side comes from a different one.
    const std::vector<Caso> casos{
        {{}, std::nullopt},
        {{{5, 7}}, AreaDaFoto{5, 7, 1, 1}},
        {{{3, 2}, {40, 20}}, AreaDaFoto{3, 2, 38, 19}},
        {{{40, 2}, {3, 20}, {20, 10}}, AreaDaFoto{3, 2, 38, 19}},
        {{{0, 0}, {63, 31}}, AreaDaFoto{0, 0, 64, 32}},
        {{{63, 5}}, AreaDaFoto{63, 5, 1, 1}},
    };
    cairo_surface_t* antes = foto(64, 32, {});
    for (const auto& caso : casos) {
        cairo_surface_t* depois = foto(64, 32, caso.mudados);
        const auto area = QuadroDaJanela::diferenca(antes, depois);
        ASSERT_EQ(area.has_value(), caso.area.has_value()) << caso.mudados.size();
        if (area) {
            EXPECT_EQ((std::vector<int>{area->x, area->y, area->largura, area->altura}),
                      (std::vector<int>{caso.area->x, caso.area->y, caso.area->largura, caso.area->altura}));
        }
        cairo_surface_destroy(depois);
    }
    cairo_surface_destroy(antes);
}

}  // namespace
}  // namespace quandri_sim::testes
