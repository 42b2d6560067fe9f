#pragma once

// Stands for a bitmap graphics context of the given size in points at a backing scale (2 for a
// Retina screen): a transparent ARGB picture that a CairoGraphicsContext draws into with the
// platform's coordinates, origin at the bottom left and y up. The simulation's pictures of the
// menu bar and windows are drawn on one and written out as PNG files.

#include <cairo.h>
#include <string>

#include "Plataforma/Drawing.h"

namespace plataforma::simulada {

class CairoCanvas {
public:
    // A size that cannot be a picture (negative, not finite, too large) gives an empty canvas
    // that draws nothing.
    CairoCanvas(Size points, double scale);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // Set up with the flip and the scale: user space is in points, y up.
    cairo_t* cairo() const { return cairo_; }
    // The pixels, for drawing the picture into another context.
    cairo_surface_t* surface() const { return surface_; }
    int pixelWidth() const;
    int pixelHeight() const;

    // One pixel, counted from the top left of the picture as a PNG viewer shows it; not
    // premultiplied. Clear outside the picture.
    Color pixel(int column, int row) const;
    // The pixel under a point of the canvas (points, y up).
    Color colorAt(Point p) const;

    bool writePNG(const std::string& path) const;

private:
    double scale_ = 1;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
};

}  // namespace plataforma::simulada
