/*
 * Draws a simulated app window with cairo and, separately, puts what such a window shows into
 * lines of text. The drawing goes from back to front: a shadowed ground, the content view and
 * title bar clipped to the rounded corners, then the edge line. The text comes from a walk of the
 * view tree that notes where labels, images and buttons stand and sorts them into reading order.
 * Both work in window coordinates, with the origin at the bottom left and y up.
 */
#include "Plataforma/Simulada/AppWindowPicture.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/CairoGraphicsContext.h"
#include "Plataforma/Simulada/DialogWindow.h"
#include "Plataforma/Simulada/ViewRenderer.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

constexpr CGFloat titleBarHeight = 28;
constexpr CGFloat cornerRadius = 10;
constexpr CGFloat lightDiameter = 12;
constexpr Color titleBar{0.89, 0.89, 0.89, 1};
constexpr Color closeRed{1, 0.373, 0.341, 1};
constexpr Color inactiveGrey{0.8, 0.8, 0.8, 1};
constexpr Color rim{0, 0, 0, 0.22};

// The bar is the top 28 points: in a window 400 high it spans y 372 to 400. A transparent title
// bar loses only its ground and the line under it; the buttons, and a visible title, are still
// drawn over the content.
void drawTitleBar(cairo_t* cairo, const SimulatedTextSystem& text, const ContentWindow& window, Size size) {
    const Rect bar = Rect::make(0, size.height - titleBarHeight, size.width, titleBarHeight);
    CairoGraphicsContext context(cairo);
    if (!window.titlebarAppearsTransparent) {
        context.setFillColor(titleBar);
        context.fill(Path::roundedRect(bar, 0, 0));
        context.setFillColor(rim);
        context.fill(Path::roundedRect(Rect::make(0, bar.minY() - 0.5, bar.width(), 0.5), 0, 0));
    }
    const WindowStyleMask style = window.styleMask();
    const bool lit[] = {(style & WindowStyle::closable) != 0, (style & WindowStyle::miniaturizable) != 0,
                        (style & WindowStyle::resizable) != 0};
    for (int i = 0; i < 3; ++i) {
        context.setFillColor(i == 0 && lit[0] ? closeRed : (lit[i] ? Color{1, 0.74, 0.18, 1} : inactiveGrey));
        context.fill(
            Path::oval(Rect::make(8 + i * 20, bar.midY() - lightDiameter / 2, lightDiameter, lightDiameter)));
    }
    if (window.titleVisibility == WindowTitleVisibility::visible && !window.title.empty()) {
        auto layout = text.layout(window.title, Font::system(13, FontWeight::semibold));
        Size s = SimulatedTextSystem::size(layout.get());
        text.show(cairo, layout.get(), {bar.midX() - s.width / 2, bar.midY() + s.height / 2},
                  text.resolve(SemanticColor::label));
    }
}

// What a view tree shows, each with its top left corner in the window (y up).
struct Shown {
    Point topLeft;
    std::string line;
};

// The origin is the view's own bottom left corner in the window. Subviews are visited whatever the
// view's type, so plain containers add no line but their contents do.
void collect(const View& view, Point origin, std::vector<Shown>& into) {
    const Point topLeft{origin.x, origin.y + view.frame.height()};
    if (const auto* label = dynamic_cast<const Label*>(&view)) {
        into.push_back({topLeft, label->stringValue});
    } else if (const auto* image = dynamic_cast<const ImageView*>(&view)) {
        if (image->accessibilityLabel)
            into.push_back({topLeft, "[image " + *image->accessibilityLabel + "]"});
    } else if (const auto* button = dynamic_cast<const Button*>(&view)) {
        std::string title = button->attributedTitle ? button->attributedTitle->plainText() : button->title;
        std::string line = "[" + title + "]";
        if (button->keyEquivalent == "\r") line += " (Return)";
        into.push_back({topLeft, line});
    }
    for (const auto& sub : view.subviews()) {
        Point at{origin.x + sub->frame.minX(), origin.y + sub->frame.minY()};
        // A flipped view measures y down from its top. In one 100 high at origin y 0, a subview at
        // y 10 with height 20 has maxY 30, so its bottom is at 70 and its top at 90, 10 below the
        // parent's top.
        if (view.isFlipped()) at.y = origin.y + view.frame.height() - sub->frame.maxY();
        collect(*sub, at, into);
    }
}

}  // namespace

void drawAppWindow(cairo_t* cairo, const SimulatedTextSystem& text, const ContentWindow& window, Size size,
                   Point origin) {
    // A NaN or infinite translation would put the cairo context into an error state that it keeps,
    // and later drawing on it would be lost.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    const Rect bounds = Rect::make(0, 0, size.width, size.height);
    const Color ground = window.backgroundColor.value_or(text.resolve(SemanticColor::windowBackground));
    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);
    {
        CairoGraphicsContext context(cairo);
        context.setShadow(Shadow{{0, -10}, 30, {0, 0, 0, 0.35}});
        context.setFillColor(ground);
        // Filled before the clip below is set, since the clip would cut off the shadow outside the
        // bounds.
        context.fill(Path::roundedRect(bounds, cornerRadius, cornerRadius));
    }
    cairo_save(cairo);
    addPath(cairo, Path::roundedRect(bounds, cornerRadius, cornerRadius));
    cairo_clip(cairo);
    const bool titled = (window.styleMask() & WindowStyle::titled) != 0;
    // The content area's bottom is the window's, with a full-size content view or without.
    if (window.contentView) ViewRenderer(text).draw(cairo, *window.contentView, {0, 0});
    if (titled) drawTitleBar(cairo, text, window, size);
    cairo_restore(cairo);
    {
        CairoGraphicsContext context(cairo);
        context.setStrokeColor(rim);
        // Half a point wide and inset by a quarter, the line lies wholly inside the bounds.
        context.stroke(Path::roundedRect(bounds.insetBy(0.25, 0.25), cornerRadius, cornerRadius),
                       StrokeStyle{0.5});
    }
    cairo_restore(cairo);
}

std::vector<std::string> describeWindow(const ContentWindow& window) {
    std::vector<std::string> lista{"Window: " + window.title};
    if (!window.contentView) return lista;
    std::vector<Shown> shown;
    collect(*window.contentView, {0, 0}, shown);
    // Top to bottom (by whole points), then left to right.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        // Rounding puts tops at 99.6 and 100.4 on one row, ordered by x, so small differences in
        // alignment do not split it.
        const long ya = std::lround(a.topLeft.y), yb = std::lround(b.topLeft.y);
        if (ya != yb) return ya > yb;
        return a.topLeft.x < b.topLeft.x;
    });
    // As a person reads them: the spaces a label pads its text with are not read.
    for (const auto& s : shown)
        for (const auto& line : textLines(s.line)) {
            const auto first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            lista.push_back("  " + line.substr(first, line.find_last_not_of(' ') - first + 1));
        }
    return lista;
}

}  // namespace plataforma::simulada
