/*
 * Draws an app's window with cairo and describes the same window as text. Drawing takes one of two
 * paths: a borderless, non-opaque panel gets only a shadow and its content, while any other window
 * gets a background, clipped content, a title bar when titled, and a rim, in that order. The
 * descriptions walk the view tree instead, turning each view's frame, which is relative to its
 * parent, into window or screen coordinates. Coordinates are y up inside the code and are turned
 * to y down only when a frame is printed.
 */
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"
#include "Plataforma/Simulada/Windows/ViewRenderer.h"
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

// Expects the origin at the window's bottom left and the clip to the rounded corners already set
// by the caller. It runs after the content is drawn, so the bar lies over it.
void drawTitleBar(cairo_t* cairo, const SimulatedTextSystem& text, const ContentWindow& window, Size size) {
    const Rect bar = Rect::make(0, size.height - titleBarHeight, size.width, titleBarHeight);
    CairoGraphicsContext context(cairo);
    // With a transparent bar the strip and its half-point lower line are left out and the content
    // shows through; the three lights are drawn either way.
    if (!window.titlebarAppearsTransparent) {
        context.setFillColor(titleBar);
        context.fill(Path::roundedRect(bar, 0, 0));
        context.setFillColor(rim);
        context.fill(Path::roundedRect(Rect::make(0, bar.minY() - 0.5, bar.width(), 0.5), 0, 0));
    }
    const WindowStyleMask style = window.styleMask();
    const bool lit[] = {(style & WindowStyle::closable) != 0, (style & WindowStyle::miniaturizable) != 0,
                        (style & WindowStyle::resizable) != 0};
    // The lights start at x 8, 28 and 48, so 12-point circles stand 8 points apart.
    for (int i = 0; i < 3; ++i) {
        context.setFillColor(i == 0 && lit[0] ? closeRed : (lit[i] ? Color{1, 0.74, 0.18, 1} : inactiveGrey));
        context.fill(
            Path::oval(Rect::make(8 + i * 20, bar.midY() - lightDiameter / 2, lightDiameter, lightDiameter)));
    }
    if (window.titleVisibility == WindowTitleVisibility::visible && !window.title.empty()) {
        auto layout = text.layout(window.title, Font::system(13, FontWeight::semibold));
        Size s = SimulatedTextSystem::size(layout.get());
        // The point given is the text's top left: half the width left of the middle and, with y
        // up, half the height above it.
        text.show(cairo, layout.get(), {bar.midX() - s.width / 2, bar.midY() + s.height / 2},
                  text.resolve(SemanticColor::label));
    }
}

}  // namespace

// Repeats the geometry of the first light in drawTitleBar, so the two must change together. In a
// window 300 high the bar's middle is 286 and the frame starts at (8, 280).
std::optional<Rect> closeButtonFrame(const ContentWindow& window, Size size) {
    const WindowStyleMask style = window.styleMask();
    if ((style & WindowStyle::titled) == 0 || (style & WindowStyle::closable) == 0) return std::nullopt;
    const CGFloat middle = size.height - titleBarHeight / 2;
    return Rect::make(8, middle - lightDiameter / 2, lightDiameter, lightDiameter);
}

namespace {

// What a view tree shows, each with its top left corner in the window (y up).
struct Shown {
    Point topLeft;
    std::string line;
};

// Walks the tree parents first, with origin as the bottom left of this view itself, not of its
// parent. Callers start the content view at {0, 0}, so that view's own frame origin plays no part.
void collect(const View& view, Point origin, std::vector<Shown>& into) {
    const Point topLeft{origin.x, origin.y + view.frame.height()};
    if (const auto* label = dynamic_cast<const Label*>(&view)) {
        into.push_back({topLeft, label->stringValue});
    } else if (const auto* image = dynamic_cast<const ImageView*>(&view)) {
        // An image without a label gives no line, yet its subviews are still visited.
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
        // A flipped parent measures y from its top, so the child's bottom lies maxY below that. In
        // a parent 100 high, a child at y 10 with height 20 has its bottom at 100 - 30 = 70.
        if (view.isFlipped()) at.y = origin.y + view.frame.height() - sub->frame.maxY();
        collect(*sub, at, into);
    }
}

// The system is in Light Mode: a window shows the dark appearance only when the app sets it so.
Appearance appearanceOf(const ContentWindow& window) { return window.appearance.value_or(Appearance::aqua); }

// A borderless panel that is not opaque shows only its content, its shadow following the content's
// rounded shape.
void drawPanel(cairo_t* cairo, const SimulatedTextSystem& text, const ContentWindow& window, Size size,
               Point origin) {
    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);
    const Appearance appearance = appearanceOf(window);
    // The shadow comes from a filled shape behind the content, with the content layer's corner
    // radius so that both outlines match. Without a content view there is no outline to take, and
    // nothing is filled.
    if (window.hasShadow && window.contentView) {
        const CGFloat radius = window.contentView->layerCornerRadius;
        CairoGraphicsContext context(cairo);
        context.setShadow(Shadow{{0, -3}, 10, {0, 0, 0, 0.3}});
        context.setFillColor(appearance == Appearance::darkAqua ? Color{0.16, 0.16, 0.17, 1}
                                                                : Color{0.95, 0.95, 0.96, 1});
        context.fill(Path::roundedRect(Rect::make(0, 0, size.width, size.height), radius, radius));
    }
    if (window.contentView) ViewRenderer(text, appearance).draw(cairo, *window.contentView, {0, 0});
    cairo_restore(cairo);
}

}  // namespace

void drawAppWindow(cairo_t* cairo, const SimulatedTextSystem& text, const ContentWindow& window, Size size,
                   Point origin) {
    // A NaN or infinite origin has no place in the picture; leaving here keeps the cairo state
    // untouched.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    // The mask must equal nonactivatingPanel exactly: a panel with a further style bit is drawn as
    // an ordinary window.
    if (!window.opaque && window.styleMask() == WindowStyle::nonactivatingPanel) {
        drawPanel(cairo, text, window, size, origin);
        return;
    }
    const Rect bounds = Rect::make(0, 0, size.width, size.height);
    const Appearance appearance = appearanceOf(window);
    // The default colour is resolved in the window's own appearance, so a dark window without a
    // colour gets the dark background.
    const Color ground =
        window.backgroundColor.value_or(text.resolve(SemanticColor::windowBackground, appearance));
    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);
    {
        // The background is filled before the clip is set, because its shadow falls outside the
        // bounds and the clip would cut it off.
        CairoGraphicsContext context(cairo);
        context.setShadow(Shadow{{0, -10}, 30, {0, 0, 0, 0.35}});
        context.setFillColor(ground);
        context.fill(Path::roundedRect(bounds, cornerRadius, cornerRadius));
    }
    // An inner save, so that the restore after the title bar drops the clip but keeps the
    // translation, which the rim still needs.
    cairo_save(cairo);
    addPath(cairo, Path::roundedRect(bounds, cornerRadius, cornerRadius));
    cairo_clip(cairo);
    const bool titled = (window.styleMask() & WindowStyle::titled) != 0;
    // The content area's bottom is the window's, with a full-size content view or without.
    if (window.contentView) ViewRenderer(text, appearance).draw(cairo, *window.contentView, {0, 0});
    if (titled) drawTitleBar(cairo, text, window, size);
    cairo_restore(cairo);
    {
        CairoGraphicsContext context(cairo);
        // The path is inset by 0.25, half the line's width, so the whole 0.5-point rim lies inside
        // the bounds.
        context.setStrokeColor(rim);
        context.stroke(Path::roundedRect(bounds.insetBy(0.25, 0.25), cornerRadius, cornerRadius),
                       StrokeStyle{0.5});
    }
    cairo_restore(cairo);
}

namespace {

// Unlike collect, this takes the parent's origin and adds the view's own frame origin. Starting
// from the window's frame origin therefore gives frames in screen coordinates.
void buttons(const View& view, Point origin, std::vector<WindowButton>& list) {
    const Point here{origin.x + view.frame.minX(), origin.y + view.frame.minY()};
    if (const auto* b = dynamic_cast<const Button*>(&view))
        list.push_back({b->tag, b->accessibilityLabel.value_or(b->title), Rect{here, view.frame.size}});
    for (const auto& sub : view.subviews()) buttons(*sub, here, list);
}

// Rounds to a whole point, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string number(CGFloat v) { return std::to_string(std::lround(v)); }

// x, y from the top-left corner of the screen, y down, and the size.
std::string whereOnScreen(const ContentWindow& window, Rect r) {
    const auto screen = window.screen();
    // With the screen's top at 900, a frame whose maxY is 300 prints y 600. A window on no screen
    // is measured from the global origin, and the same frame prints y -300.
    const CGFloat top = screen ? screen->frame.maxY() : 0;
    const CGFloat left = screen ? screen->frame.minX() : 0;
    return "x " + number(r.minX() - left) + ", y " + number(top - r.maxY()) + ", " + number(r.width()) +
           " × " + number(r.height());
}

}  // namespace

std::vector<WindowButton> windowButtons(const ContentWindow& window) {
    std::vector<WindowButton> list;
    if (window.contentView) buttons(*window.contentView, window.frame().origin, list);
    return list;
}

std::vector<std::string> describeWindow(const ContentWindow& window) {
    // Wider than the test in drawAppWindow: an untitled, non-opaque window counts as a panel
    // whatever its other style bits.
    if ((window.styleMask() & WindowStyle::titled) == 0 && !window.opaque) {
        std::vector<std::string> panel{"Panel at " + whereOnScreen(window, window.frame()) +
                                       (window.ignoresMouseEvents ? " (a balloon)" : "") + ":"};
        const auto list = windowButtons(window);
        for (const auto& b : list)
            panel.push_back("  button " + std::to_string(b.tag) + " \"" + b.name + "\" at " +
                            whereOnScreen(window, b.frame));
        // Only a panel without buttons lists what its views show, and it does so in tree order,
        // without the sorting used for windows below.
        if (list.empty() && window.contentView) {
            std::vector<Shown> shown;
            collect(*window.contentView, {0, 0}, shown);
            for (const auto& x : shown) panel.push_back("  " + x.line);
        }
        return panel;
    }
    std::vector<std::string> list{"Window: " + window.title};
    if (!window.contentView) return list;
    std::vector<Shown> shown;
    collect(*window.contentView, {0, 0}, shown);
    // Top to bottom (by whole points), then left to right.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        // Rounding puts views at 100.2 and 99.8 on one row, ordered by x. Comparing rounded values
        // also keeps the order consistent for the sort, which a tolerance between raw values would
        // not. Views equal in both keep their tree order.
        const long ya = std::lround(a.topLeft.y), yb = std::lround(b.topLeft.y);
        if (ya != yb) return ya > yb;
        return a.topLeft.x < b.topLeft.x;
    });
    // As a person reads them: the spaces a label pads its text with are not read.
    for (const auto& s : shown)
        for (const auto& line : textLines(s.line)) {
            // Empty lines and lines of spaces alone find no such character and are dropped. For "
            // Hi " the first is 2 and the last 3, so two characters are kept.
            const auto first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            list.push_back("  " + line.substr(first, line.find_last_not_of(' ') - first + 1));
        }
    return list;
}

}  // namespace plataforma::simulada
