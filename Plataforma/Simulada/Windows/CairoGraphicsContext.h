#pragma once

// Stands for the platform's graphics context over a real 2D library: the simulation draws the
// product's own drawing (the switch, the divider, the arrow's PDF pages) with cairo, so a person
// can look at it. The cairo context is borrowed and must already map points with y up (a
// CairoCanvas sets that up).
//
// What it does as the real context does: fills with the nonzero winding rule; strokes with the
// style's width, cap, join and miter limit; rounded rectangles with elliptical corners whose radii
// are clamped to half the side; colours and shadows saved and restored with the graphics state.
// What is approximate: a shadow is the mark's own coverage, blurred with three box passes of a
// width that matches a Gaussian of half the blur radius, painted in the shadow colour at the
// offset before the mark; the offset follows the current transform, where the real one is in the
// base coordinate system. A PDF that cannot be read draws nothing.

#include <cairo.h>
#include <optional>
#include <vector>

#include "Plataforma/Drawing.h"

namespace plataforma::simulada {

// Makes the platform's path cairo's current path, as filling and stroking it does (for a clip).
void addPath(cairo_t* cairo, const Path& path);

class CairoGraphicsContext final : public GraphicsContext {
public:
    explicit CairoGraphicsContext(cairo_t* cairo) : cairo_(cairo) {}
    // Gives the borrowed context back as it was lent, even when the drawing left states saved.
    ~CairoGraphicsContext() override;
    CairoGraphicsContext(const CairoGraphicsContext&) = delete;
    CairoGraphicsContext& operator=(const CairoGraphicsContext&) = delete;

    void saveGState() override;
    void restoreGState() override;
    void setFillColor(Color color) override;
    void setStrokeColor(Color color) override;
    void setShadow(const Shadow& shadow) override;
    void fill(const Path& path) override;
    void stroke(const Path& path, const StrokeStyle& style) override;
    void drawPDF(const Data& document, Rect into, CGFloat fraction) override;
    // The borrowed context, for the simulation's own images that cairo draws directly.
    cairo_t* cairo() const { return cairo_; }

private:
    struct State {
        Color fill = Color::black();
        Color stroke = Color::black();
        std::optional<Shadow> shadow;
    };
    cairo_t* cairo_;
    State state_;
    std::vector<State> saved_;
};

}  // namespace plataforma::simulada
