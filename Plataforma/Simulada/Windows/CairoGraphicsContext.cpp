/*
 * Turns the platform's drawing calls into cairo calls on a borrowed context. Colours and the
 * shadow are kept in this object's own state and reach cairo when a mark is painted. Fill, stroke
 * and PDF drawing each wrap their painting in a callable: with a shadow set, it first runs on a
 * separate coverage picture that is blurred and tinted, then it runs on the real context on top.
 * Saving and restoring move this state and cairo's together, so the two stacks must keep the same
 * depth.
 */
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <poppler.h>

#include "Plataforma/Simulada/Windows/ShadowBlur.h"

namespace plataforma::simulada {

namespace {

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Positive width and height, as the platform reads a rectangle given the other way round.
Rect standardized(Rect r) {
    double x = std::min(r.minX(), r.maxX());
    double y = std::min(r.minY(), r.maxY());
    return Rect::make(x, y, std::abs(r.width()), std::abs(r.height()));
}

// Expects a standardized rectangle. One with no area is refused too, because scaling an arc by a
// zero radius would give cairo a matrix it cannot invert.
bool drawable(Rect r) {
    return finite(r.origin) && std::isfinite(r.width()) && std::isfinite(r.height()) && r.width() > 0 &&
           r.height() > 0;
}

// Draws a unit circle's arc under a stretched matrix. The restore comes before any stroking, so
// the path keeps its elliptical shape while the pen keeps an even width.
void ellipticalArc(cairo_t* c, Point center, double rx, double ry, double from, double to) {
    cairo_save(c);
    cairo_translate(c, center.x, center.y);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, from, to);
    cairo_restore(c);
}

// Counter-clockwise in y-up space, as the platform's paths go round rectangles and ovals.
void addRoundedRect(cairo_t* c, Rect r, double radiusX, double radiusY) {
    // Each radius is clamped on its own: 10 by 10 on a rectangle 12 wide and 30 high becomes 6 by
    // 10. A radius that is not finite counts as zero and gives square corners.
    double rx = std::clamp(std::isfinite(radiusX) ? radiusX : 0, 0.0, r.width() / 2);
    double ry = std::clamp(std::isfinite(radiusY) ? radiusY : 0, 0.0, r.height() / 2);
    // Without a new subpath, cairo would join the previous element's last point to the first arc
    // with a line.
    cairo_new_sub_path(c);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(c, r.minX(), r.minY(), r.width(), r.height());
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    // The arcs run from the bottom right corner round to the bottom left. Cairo links each arc to
    // the point before it with a straight line, which makes the right, top and left sides; closing
    // the path makes the bottom one.
    ellipticalArc(c, {r.maxX() - rx, r.minY() + ry}, rx, ry, -quarter, 0);
    ellipticalArc(c, {r.maxX() - rx, r.maxY() - ry}, rx, ry, 0, quarter);
    ellipticalArc(c, {r.minX() + rx, r.maxY() - ry}, rx, ry, quarter, 2 * quarter);
    ellipticalArc(c, {r.minX() + rx, r.minY() + ry}, rx, ry, 2 * quarter, 3 * quarter);
    cairo_close_path(c);
}

void addOval(cairo_t* c, Rect r) {
    cairo_new_sub_path(c);
    ellipticalArc(c, {r.midX(), r.midY()}, r.width() / 2, r.height() / 2, 0, 2 * std::numbers::pi);
    cairo_close_path(c);
}

// Visitor that appends one path element to cairo's current path. Elements with coordinates that
// are not finite are skipped, so a following line starts from the last good point instead of
// putting the cairo context into an error state.
struct PathBuilder {
    cairo_t* c;
    void operator()(const Path::MoveTo& e) const {
        if (finite(e.p)) cairo_move_to(c, e.p.x, e.p.y);
    }
    void operator()(const Path::LineTo& e) const {
        if (finite(e.p)) cairo_line_to(c, e.p.x, e.p.y);
    }
    void operator()(const Path::RoundedRect& e) const {
        Rect r = standardized(e.rect);
        if (drawable(r)) addRoundedRect(c, r, e.radiusX, e.radiusY);
    }
    void operator()(const Path::Oval& e) const {
        Rect r = standardized(e.rect);
        if (drawable(r)) addOval(c, r);
    }
    void operator()(const Path::Close&) const { cairo_close_path(c); }
};

void setSource(cairo_t* c, Color color) {
    cairo_set_source_rgba(c, color.red, color.green, color.blue, color.alpha);
}

void setStrokeStyle(cairo_t* c, const StrokeStyle& style) {
    // Bad numbers get usable values: a width that is not finite becomes 1 and a negative one 0.
    // The miter limit below falls back to 10 and is held at 1 or more.
    cairo_set_line_width(c, std::isfinite(style.lineWidth) ? std::max(style.lineWidth, 0.0) : 1);
    switch (style.cap) {
        case LineCap::butt:
            cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
            break;
        case LineCap::round:
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            break;
        case LineCap::square:
            cairo_set_line_cap(c, CAIRO_LINE_CAP_SQUARE);
            break;
    }
    switch (style.join) {
        case LineJoin::miter:
            cairo_set_line_join(c, CAIRO_LINE_JOIN_MITER);
            break;
        case LineJoin::round:
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            break;
        case LineJoin::bevel:
            cairo_set_line_join(c, CAIRO_LINE_JOIN_BEVEL);
            break;
    }
    cairo_set_miter_limit(c, std::isfinite(style.miterLimit) ? std::max(style.miterLimit, 1.0) : 10);
}

// The biggest side of a shadow's picture, in pixels; a larger mark gets its shadow cut there.
constexpr double largestShadow = 4096;

// Paints the shadow of a mark: the mark's coverage, drawn on its own with the same transform,
// blurred, in the shadow's colour at its offset. extents are the mark's bounds in user space.
template <typename Mark>
void castShadow(cairo_t* c, const Shadow& shadow, double x1, double y1, double x2, double y2, Mark mark) {
    // Written as a negated comparison so that an alpha that is not a number also ends here.
    if (!(shadow.color.alpha > 0) || !finite({shadow.offset.width, shadow.offset.height}) ||
        !std::isfinite(shadow.blurRadius))
        return;
    // All four corners are transformed because a rotation or the y flip can make any of them the
    // outermost in device space.
    double xs[] = {x1, x2, x1, x2};
    double ys[] = {y1, y1, y2, y2};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(c, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    cairo_matrix_t ctm;
    cairo_get_matrix(c, &ctm);
    // The square root of the determinant is the transform's average scale. The flip makes the
    // determinant negative, hence the absolute value: 2 by -2 gives -4, so the scale is 2.
    double scale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
    // The blur radius is twice the sigma, then taken to pixels: radius 30 at scale 2 gives sigma
    // 30. The padding is then 3 * 30 + 1 = 91 pixels a side, room for the blur to fade out.
    double sigma = std::max(shadow.blurRadius, 0.0) / 2 * scale;
    double pad = std::ceil(3 * sigma) + 1;
    double left = std::floor(minX) - pad;
    double top = std::floor(minY) - pad;
    double width = std::ceil(maxX) + pad - left;
    double height = std::ceil(maxY) + pad - top;
    if (!(width > 0 && height > 0) || !std::isfinite(left) || !std::isfinite(top)) return;
    width = std::min(width, largestShadow);
    height = std::min(height, largestShadow);

    cairo_surface_t* coverage =
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(width), static_cast<int>(height));
    cairo_t* under = cairo_create(coverage);
    cairo_matrix_t moved = ctm;
    // Shifts the mark so that device pixel (left, top) lands on the picture's first pixel. Both
    // are whole numbers, so edges fall on the pixel grid as they do in the real drawing.
    moved.x0 -= left;
    moved.y0 -= top;
    cairo_set_matrix(under, &moved);
    // The picture keeps alpha alone, so the mark's colour is dropped but its opacity counts: a
    // half transparent fill casts a weaker shadow. The context is a fresh one, so the mark has to
    // set its own source and style.
    mark(under);
    cairo_destroy(under);
    blurCoverage(coverage, sigma);

    double dx = shadow.offset.width;
    double dy = shadow.offset.height;
    // Converted as a distance, so the translation does not count. Under the flip at scale 2, an
    // offset of (0, -10) becomes (0, 20), downwards in the picture.
    cairo_user_to_device_distance(c, &dx, &dy);
    cairo_save(c);
    // The coverage is already in pixels, so it is placed without the transform. The clip stays in
    // force and cuts the shadow as it cuts the mark.
    cairo_identity_matrix(c);
    setSource(c, shadow.color);
    cairo_mask_surface(c, coverage, left + dx, top + dy);
    cairo_restore(c);
    cairo_surface_destroy(coverage);
}

// The first page of a PDF document, held open for one drawing.
class FirstPage {
public:
    // Every failure leaves the null pointers and zero sizes in place, which usable() reports. Call
    // render() only after that check, since it divides by the page's size.
    explicit FirstPage(const Data& document) {
        if (document.empty()) return;
        GBytes* bytes = g_bytes_new(document.data(), document.size());
        GError* error = nullptr;
        document_ = poppler_document_new_from_bytes(bytes, nullptr, &error);
        g_bytes_unref(bytes);
        if (error) g_error_free(error);
        if (document_ && poppler_document_get_n_pages(document_) > 0)
            page_ = poppler_document_get_page(document_, 0);
        if (page_) poppler_page_get_size(page_, &width_, &height_);
    }
    ~FirstPage() {
        if (page_) g_object_unref(page_);
        if (document_) g_object_unref(document_);
    }
    FirstPage(const FirstPage&) = delete;
    FirstPage& operator=(const FirstPage&) = delete;

    bool usable() const {
        return page_ && std::isfinite(width_) && std::isfinite(height_) && width_ > 0 && height_ > 0;
    }

    // The whole page scaled into the rectangle (y up), at the opacity.
    void render(cairo_t* c, Rect into, double fraction) const {
        cairo_save(c);
        // Poppler draws with y down from the page's top left, so the origin goes to the
        // rectangle's top and y is flipped back. A page of 100 by 50 in a rectangle of 200 by 100
        // is scaled by 2 and -2.
        cairo_translate(c, into.minX(), into.maxY());
        cairo_scale(c, into.width() / width_, -into.height() / height_);
        cairo_rectangle(c, 0, 0, width_, height_);
        cairo_clip(c);
        // The page is painted into a group first so that the opacity applies to the finished page.
        // Applied shape by shape, it would let overlapping shapes show through each other.
        cairo_push_group(c);
        poppler_page_render(page_, c);
        cairo_pop_group_to_source(c);
        cairo_paint_with_alpha(c, fraction);
        cairo_restore(c);
    }

private:
    PopplerDocument* document_ = nullptr;
    PopplerPage* page_ = nullptr;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace

void addPath(cairo_t* c, const Path& path) {
    cairo_new_path(c);
    for (const auto& element : path.elements()) std::visit(PathBuilder{c}, element);
}

CairoGraphicsContext::~CairoGraphicsContext() {
    while (!saved_.empty()) restoreGState();
}

void CairoGraphicsContext::saveGState() {
    saved_.push_back(state_);
    cairo_save(cairo_);
}

void CairoGraphicsContext::restoreGState() {
    // An unmatched restore is a mistake of the drawing code; the real context ignores it too.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
    cairo_restore(cairo_);
}

// The setters only record a value. A shadow stays in effect for later marks until it is replaced
// or an earlier state is restored; one with zero alpha casts nothing.
void CairoGraphicsContext::setFillColor(Color color) { state_.fill = color; }
void CairoGraphicsContext::setStrokeColor(Color color) { state_.stroke = color; }
void CairoGraphicsContext::setShadow(const Shadow& shadow) { state_.shadow = shadow; }

void CairoGraphicsContext::fill(const Path& path) {
    // Reads the fill colour when it runs and adds the path anew each time, since cairo_fill uses
    // the path up.
    auto mark = [&](cairo_t* c) {
        addPath(c, path);
        setSource(c, state_.fill);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
        cairo_fill(c);
    };
    if (state_.shadow) {
        addPath(cairo_, path);
        double x1, y1, x2, y2;
        cairo_fill_extents(cairo_, &x1, &y1, &x2, &y2);
        // Measuring leaves the path in place, so it is dropped before the shadow is painted.
        cairo_new_path(cairo_);
        castShadow(cairo_, *state_.shadow, x1, y1, x2, y2, mark);
    }
    cairo_save(cairo_);
    mark(cairo_);
    cairo_restore(cairo_);
}

void CairoGraphicsContext::stroke(const Path& path, const StrokeStyle& style) {
    auto mark = [&](cairo_t* c) {
        addPath(c, path);
        setSource(c, state_.stroke);
        setStrokeStyle(c, style);
        cairo_stroke(c);
    };
    if (state_.shadow) {
        // A stroke's bounds depend on its width, caps and joins, so the style is set before
        // measuring, and the restore keeps it from leaking into the borrowed context.
        cairo_save(cairo_);
        addPath(cairo_, path);
        setStrokeStyle(cairo_, style);
        double x1, y1, x2, y2;
        cairo_stroke_extents(cairo_, &x1, &y1, &x2, &y2);
        cairo_new_path(cairo_);
        cairo_restore(cairo_);
        castShadow(cairo_, *state_.shadow, x1, y1, x2, y2, mark);
    }
    cairo_save(cairo_);
    mark(cairo_);
    cairo_restore(cairo_);
}

void CairoGraphicsContext::drawPDF(const Data& document, Rect into, CGFloat fraction) {
    Rect r = standardized(into);
    // A fraction of 1.5 draws as 1; one that is not a number draws nothing. This is settled before
    // the document is parsed, so an invisible drawing costs no PDF work.
    double opacity = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
    if (!drawable(r) || opacity <= 0) return;
    FirstPage page(document);
    if (!page.usable()) return;
    auto mark = [&](cairo_t* c) { page.render(c, r, opacity); };
    // The rectangle gives only the bounds. The shadow's shape comes from what the page paints, so
    // its transparent areas cast none.
    if (state_.shadow) castShadow(cairo_, *state_.shadow, r.minX(), r.minY(), r.maxX(), r.maxY(), mark);
    mark(cairo_);
}

}  // namespace plataforma::simulada
