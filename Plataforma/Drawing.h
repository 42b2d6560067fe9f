#pragma once

#include <variant>
#include <vector>

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// A colour by its sRGB components and opacity, each from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// A path in the drawing context's coordinates, as a list of elements.
class Path {
public:
    struct MoveTo {
        Point p;
        friend bool operator==(const MoveTo&, const MoveTo&) = default;
    };
    struct LineTo {
        Point p;
        friend bool operator==(const LineTo&, const LineTo&) = default;
    };
    struct RoundedRect {
        Rect rect;
        CGFloat radiusX = 0;
        CGFloat radiusY = 0;
        friend bool operator==(const RoundedRect&, const RoundedRect&) = default;
    };
    struct Oval {
        Rect rect;
        friend bool operator==(const Oval&, const Oval&) = default;
    };
    struct Close {
        friend bool operator==(const Close&, const Close&) = default;
    };
    using Element = std::variant<MoveTo, LineTo, RoundedRect, Oval, Close>;

    static Path roundedRect(Rect r, CGFloat radiusX, CGFloat radiusY) {
        Path p;
        p.elements_.push_back(RoundedRect{r, radiusX, radiusY});
        return p;
    }
    static Path oval(Rect r) {
        Path p;
        p.elements_.push_back(Oval{r});
        return p;
    }
    Path& moveTo(Point p) { return add(MoveTo{p}); }
    Path& lineTo(Point p) { return add(LineTo{p}); }
    Path& close() { return add(Close{}); }

    const std::vector<Element>& elements() const { return elements_; }
    friend bool operator==(const Path&, const Path&) = default;

private:
    Path& add(Element e) {
        elements_.push_back(e);
        return *this;
    }
    std::vector<Element> elements_;
};

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

struct StrokeStyle {
    CGFloat lineWidth = 1;
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
    CGFloat miterLimit = 10;
    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

struct Shadow {
    Size offset;
    CGFloat blurRadius = 0;
    Color color;
    friend bool operator==(const Shadow&, const Shadow&) = default;
};

// The current graphics context of a drawing handler. Coordinates have their origin at the bottom
// left, y up, unless the image or view that draws says it is flipped.
//
// The platform lends the context for one call of the handler (on a Mac, the current NSGraphicsContext
// while an image or a view is drawn): it is good only until the handler returns, and the platform
// draws on in it afterwards, so every saveGState is matched by a restoreGState before returning.
// A shadow, like a colour, applies to what is filled or stroked after it, until the state that set
// it is restored. Every call draws at once.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    virtual void saveGState() = 0;
    virtual void restoreGState() = 0;
    virtual void setFillColor(Color color) = 0;
    virtual void setStrokeColor(Color color) = 0;
    virtual void setShadow(const Shadow& shadow) = 0;
    virtual void fill(const Path& path) = 0;
    virtual void stroke(const Path& path, const StrokeStyle& style) = 0;
    // Draws the first page of a PDF document into the rectangle, source over, at the given opacity.
    virtual void drawPDF(const Data& document, Rect into, CGFloat fraction) = 0;
};

}  // namespace plataforma
