/*
 * Wraps a cairo image surface and one drawing context on it, sized in whole pixels from a size in
 * points and a scale. The constructor makes both and sets the flipped matrix that drawings through
 * the context inherit; the destructor releases them. Reading back goes from a point to a column
 * and row, then to the stored word, and the surface is flushed before its bytes are read.
 */
#include "Plataforma/Simulada/Windows/CairoCanvas.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace plataforma::simulada {

namespace {

// cairo's own limit on an image surface's side.
constexpr double longestSide = 32767;

// Rounds up so that a partly covered pixel is kept: 10.25 points at scale 2 is 20.5, giving 21.
// Zero marks a side that cannot be used, and one such side empties the whole canvas.
int pixels(double points, double scale) {
    double n = std::ceil(points * scale);
    if (!std::isfinite(n) || n <= 0 || n > longestSide) return 0;
    return static_cast<int>(n);
}

}  // namespace

CairoCanvas::CairoCanvas(Size points, double scale) : scale_(std::isfinite(scale) && scale > 0 ? scale : 1) {
    int width = pixels(points.width, scale_);
    int height = pixels(points.height, scale_);
    if (width == 0 || height == 0) width = height = 0;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_ = cairo_create(surface_);
    // y up from the bottom row, as the platform's contexts count.
    cairo_matrix_t flip;
    // Device y is height - scale * y. With 40 rows at scale 2, y = 0 maps to 40, the bottom edge,
    // and y = 20 to 0, the top.
    cairo_matrix_init(&flip, scale_, 0, 0, -scale_, 0, height);
    cairo_set_matrix(cairo_, &flip);
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

int CairoCanvas::pixelWidth() const { return cairo_image_surface_get_width(surface_); }
int CairoCanvas::pixelHeight() const { return cairo_image_surface_get_height(surface_); }

Color CairoCanvas::pixel(int column, int row) const {
    if (column < 0 || row < 0 || column >= pixelWidth() || row >= pixelHeight()) return Color::clear();
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    if (!data) return Color::clear();
    std::uint32_t argb = 0;
    // ARGB32 is a native-endian 32-bit word, so the bytes are copied into an integer and split by
    // shifts, which works in either byte order. Rows are stepped by the stride, which may exceed
    // width * 4.
    std::memcpy(&argb, data + row * cairo_image_surface_get_stride(surface_) + column * 4, sizeof argb);
    double a = ((argb >> 24) & 0xff) / 255.0;
    if (a == 0) return Color::clear();
    // Undoes cairo's premultiplication: a stored red of 64 with alpha 128 gives about 0.5. Alpha
    // zero has returned already, so there is no division by zero.
    auto channel = [a](std::uint32_t v) { return (v & 0xff) / 255.0 / a; };
    return {channel(argb >> 16), channel(argb >> 8), channel(argb), a};
}

Color CairoCanvas::colorAt(Point p) const {
    double column = std::floor(p.x * scale_);
    double line = std::floor(pixelHeight() - p.y * scale_);
    // Checked before the casts, since converting a double outside int's range is undefined.
    if (!std::isfinite(column) || !std::isfinite(line) || std::abs(column) > longestSide ||
        std::abs(line) > longestSide)
        return Color::clear();
    return pixel(static_cast<int>(column), static_cast<int>(line));
}

bool CairoCanvas::writePNG(const std::string& path) const {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || pixelWidth() == 0) return false;
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace plataforma::simulada
