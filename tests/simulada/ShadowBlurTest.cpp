#include <cairo.h>
#include <gtest/gtest.h>
#include <vector>

#include "Plataforma/Simulada/Windows/ShadowBlur.h"

namespace plataforma::simulada {
namespace {

// An A8 coverage, clear but for the given fully covered pixels.
struct Coverage {
    Coverage(int width, int height, std::vector<std::pair<int, int>> covered)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)) {
        cairo_surface_flush(surface);
        for (auto [x, y] : covered) data()[y * stride() + x] = 255;
        cairo_surface_mark_dirty(surface);
    }
    ~Coverage() { cairo_surface_destroy(surface); }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    unsigned char* data() { return cairo_image_surface_get_data(surface); }
    int stride() { return cairo_image_surface_get_stride(surface); }
    int at(int x, int y) { return data()[y * stride() + x]; }
    std::vector<int> row(int y) {
        std::vector<int> r;
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) r.push_back(at(x, y));
        return r;
    }

    cairo_surface_t* surface;
};

// Sigma 1 gives boxes of radius 1: three passes spread one pixel three pixels each way, the same
// along the rows and the columns, rounding down at each pass.
TEST(ShadowBlur, SpreadsAPixelAsThreeBoxPassesEachWayWithTheEdgesClear) {
    Coverage c(9, 9, {{4, 4}});
    blurCoverage(c.surface, 1);
    EXPECT_EQ(c.row(4), (std::vector<int>{0, 2, 7, 14, 16, 14, 7, 2, 0}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(c.at(4, i), c.at(i, 4)) << i;
    Coverage big(9, 9, {});
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) big.data()[y * big.stride() + x] = 255;
    blurCoverage(big.surface, 1);
    // A full coverage stays full inside and fades at the edges, which count as clear.
    EXPECT_EQ(big.at(4, 4), 255);
    EXPECT_LT(big.at(0, 4), big.at(1, 4));
    EXPECT_LT(big.at(0, 0), big.at(0, 4));
}

// Blurs are kept for the shadows drawn again: a coverage that differs in one pixel from one blurred
// before gets its own blur, and one seen again gets the blur it had the first time.
TEST(ShadowBlur, ACoverageSeenAgainGetsTheSameBlurAndADifferentOneItsOwn) {
    auto blurred = [](std::vector<std::pair<int, int>> covered) {
        Coverage c(40, 30, std::move(covered));
        blurCoverage(c.surface, 4);
        std::vector<std::vector<int>> rows;
        for (int y = 0; y < 30; ++y) rows.push_back(c.row(y));
        return rows;
    };
    const auto first = blurred({{10, 10}, {11, 10}, {12, 10}, {20, 15}});
    const auto other = blurred({{10, 10}, {11, 10}, {12, 10}, {21, 15}});
    EXPECT_NE(first, other);
    EXPECT_EQ(blurred({{10, 10}, {11, 10}, {12, 10}, {20, 15}}), first);
    EXPECT_EQ(blurred({{10, 10}, {11, 10}, {12, 10}, {21, 15}}), other);
}

}  // namespace
}  // namespace plataforma::simulada
