/*
 * Draws a dialog from a plain list of parts and holds the measuring helpers used to lay one out.
 * Drawing goes in layers: a panel that casts the shadow, then the shapes through a graphics
 * context, then the title and the part texts straight through the text system on the same cairo
 * context. The parts are walked twice, once for shapes and once for texts, so text lands on top of
 * its bezel or box. Frames are taken as given, so sizes have to be worked out before drawing.
 */
#include "Plataforma/Simulada/Windows/DialogWindow.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"

namespace plataforma::simulada {

namespace {

constexpr Color panel{0.925, 0.925, 0.925, 1};
constexpr Color titleBar{0.89, 0.89, 0.89, 1};
constexpr Color rim{0, 0, 0, 0.22};
constexpr Color bezelRim{0, 0, 0, 0.2};
constexpr Color closeRed{1, 0.373, 0.341, 1};
constexpr Color inactiveGrey{0.8, 0.8, 0.8, 1};
constexpr CGFloat bezelRadius = 5;
constexpr CGFloat lightDiameter = 12;
constexpr CGFloat boxInset = 6;
constexpr CGFloat titleFontSize = 13;

Rect titleBarRect(const DialogWindow& window) {
    return Rect::make(0, window.size.height - DialogWindow::titleBarHeight, window.size.width,
                      DialogWindow::titleBarHeight);
}

// A button's title centred in its frame, white on the default one.
void drawButtonTitle(cairo_t* cairo, const SimulatedTextSystem& text, const DialogPart& button) {
    // The title is flattened to plain text in the first run's font, or in a default font when
    // there are no runs. The runs' own colours are not used; the tint depends on the button's
    // kind.
    std::string title = button.text.plainText();
    Font font = button.text.runs.empty() ? Font{} : button.text.runs.front().font;
    auto layout = text.layout(title, font);
    Size s = SimulatedTextSystem::size(layout.get());
    Color tint =
        button.kind == DialogPart::Kind::defaultButton ? Color::white() : text.resolve(SemanticColor::label);
    // With y up, adding half the text's height to the middle gives its upper edge. A frame from 20
    // to 41 has its middle at 30.5, so a title 16 high starts at 38.5.
    text.show(cairo, layout.get(), {button.frame.midX() - s.width / 2, button.frame.midY() + s.height / 2},
              tint);
}

}  // namespace

// The pointers lead into the parts vector, so they go stale when parts are added or removed.
std::vector<const DialogPart*> DialogWindow::partsOf(DialogPart::Kind kind) const {
    std::vector<const DialogPart*> list;
    for (const auto& p : parts)
        if (p.kind == kind) list.push_back(&p);
    return list;
}

// Compares plain text, ignoring fonts and colours, and gives null when nothing matches. An empty
// string finds the first part without text.
const DialogPart* DialogWindow::part(const std::string& text) const {
    for (const auto& p : parts)
        if (p.text.plainText() == text) return &p;
    return nullptr;
}

// Order matters, since later shapes cover earlier ones: the title strip lies over the panel, and
// the rim is stroked after both so that it stays visible. The last fill and stroke colours remain
// set on the context afterwards.
void DialogWindow::drawShapes(GraphicsContext& context, const SimulatedTextSystem& text) const {
    const Rect window = Rect::make(0, 0, size.width, size.height);
    context.setFillColor(panel);
    context.fill(Path::roundedRect(window, cornerRadius, cornerRadius));
    if (titled) {
        context.saveGState();
        context.setFillColor(titleBar);
        Rect bar = titleBarRect(*this);
        // Rounded at the top only: the strip's lower corners are covered by a plain band.
        context.fill(Path::roundedRect(bar, cornerRadius, cornerRadius));
        // The band is as high as the corner radius, so it fills exactly the 10 points of the 28
        // point strip where the lower corners curve in.
        context.fill(Path::roundedRect(Rect::make(0, bar.minY(), bar.width(), cornerRadius), 0, 0));
        context.setFillColor(rim);
        context.fill(Path::roundedRect(Rect::make(0, bar.minY() - 0.5, bar.width(), 0.5), 0, 0));
        for (int i = 0; i < 3; ++i) {
            context.setFillColor(i == 0 ? closeRed : inactiveGrey);
            // The lights start at x = 8, 28 and 48. Each is 12 wide, which leaves 8 points between
            // them.
            context.fill(Path::oval(
                Rect::make(8 + i * 20, bar.midY() - lightDiameter / 2, lightDiameter, lightDiameter)));
        }
        context.restoreGState();
    }
    context.setStrokeColor(rim);
    // Insetting by half the line's width puts the outer edge of the stroke on the window's edge,
    // so the rim does not spill outside the panel.
    context.stroke(Path::roundedRect(window.insetBy(0.25, 0.25), cornerRadius, cornerRadius),
                   StrokeStyle{0.5});

    for (const auto& p : parts) {
        switch (p.kind) {
            case DialogPart::Kind::icon:
                SimulatedApplication::iconImage()->drawInRect(context, p.frame);
                break;
            case DialogPart::Kind::button:
            case DialogPart::Kind::textBox: {
                const CGFloat radius = p.kind == DialogPart::Kind::button ? bezelRadius : 0;
                Path bezel = Path::roundedRect(p.frame.insetBy(0.5, 0.5), radius, radius);
                context.setFillColor(Color::white());
                context.fill(bezel);
                context.setStrokeColor(bezelRim);
                context.stroke(bezel, StrokeStyle{});
                break;
            }
            case DialogPart::Kind::defaultButton:
                context.setFillColor(text.resolve(SemanticColor::controlAccent));
                context.fill(Path::roundedRect(p.frame, bezelRadius, bezelRadius));
                break;
            // Plain text has no shape of its own; draw() paints it in its second walk over the
            // parts.
            case DialogPart::Kind::text:
                break;
        }
    }
}

void DialogWindow::draw(cairo_t* cairo, const SimulatedTextSystem& text, Point origin) const {
    // A translation that is not finite would put the caller's cairo context into an error state,
    // and everything drawn on it later would be lost.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);
    {
        // The shadow is set on a context of its own that ends with this block. The next one starts
        // without a shadow, so the title bar, bezels and icon cast none. The panel is painted
        // again there, which changes little to the eye because its colour is opaque.
        CairoGraphicsContext context(cairo);
        context.setShadow(Shadow{{0, -10}, 30, {0, 0, 0, 0.35}});
        context.setFillColor(panel);
        context.fill(
            Path::roundedRect(Rect::make(0, 0, size.width, size.height), cornerRadius, cornerRadius));
    }
    {
        CairoGraphicsContext context(cairo);
        drawShapes(context, text);
    }
    if (titled && !title.empty()) {
        auto layout = text.layout(title, Font::system(titleFontSize, FontWeight::semibold));
        Size s = SimulatedTextSystem::size(layout.get());
        Rect bar = titleBarRect(*this);
        text.show(cairo, layout.get(), {bar.midX() - s.width / 2, bar.midY() + s.height / 2},
                  text.resolve(SemanticColor::label));
    }
    for (const auto& p : parts) {
        switch (p.kind) {
            case DialogPart::Kind::text:
            case DialogPart::Kind::textBox: {
                const CGFloat inset = p.kind == DialogPart::Kind::textBox ? boxInset : 0;
                // A box of text 200 points wide leaves 188 for the words, 6 points being taken
                // from each side. Plain text uses its whole frame.
                Rect inside = p.frame.insetBy(inset, inset);
                auto layout = text.layout(p.text, inside.width());
                // Text that wraps to more lines than fit is cut at the frame. The clip is undone
                // after each part, or the next one would be clipped by it too.
                cairo_save(cairo);
                cairo_rectangle(cairo, inside.minX(), inside.minY(), inside.width(), inside.height());
                cairo_clip(cairo);
                // Text starts at the upper edge of its frame, so spare height is left at the
                // bottom.
                text.show(cairo, layout.get(), {inside.minX(), inside.maxY()},
                          text.resolve(SemanticColor::label));
                cairo_restore(cairo);
                break;
            }
            case DialogPart::Kind::button:
            case DialogPart::Kind::defaultButton:
                drawButtonTitle(cairo, text, p);
                break;
            case DialogPart::Kind::icon:
                break;
        }
    }
    cairo_restore(cairo);
}

// A title 40.2 points wide needs 41 + 24 = 65 and gets the minimum of 82; one of 70.2 gets 71 + 24
// = 95.
CGFloat buttonWidth(const SimulatedTextSystem& text, const std::string& title) {
    Size s = text.measure(title, Font::system(Font::systemFontSize), std::nullopt);
    return std::max(std::ceil(s.width) + 24, DialogWindow::buttonMinimumWidth);
}

CGFloat wrappedHeight(const SimulatedTextSystem& text, const AttributedString& string, CGFloat width) {
    // An empty text takes no room at all, not even a blank line's height.
    if (string.plainText().empty()) return 0;
    // Rounded up because draw() clips text to its frame, and a frame slightly too short would
    // shave the last line. Measure with the width the text will be drawn at, less the inset for a
    // box.
    return std::ceil(SimulatedTextSystem::size(text.layout(string, width).get()).height);
}

AttributedString styledText(std::string text, Font font, DynamicColor color, TextAlignment alignment) {
    return AttributedString{{TextRun{std::move(text), font, color}}, alignment, 0};
}

// Blank lines in the middle are kept, but a final line break adds none: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> list;
    std::istringstream entry(text);
    for (std::string line; std::getline(entry, line);) list.push_back(line);
    return list;
}

Rect centredWindowFrame(const Screen& screen, Size size) {
    const Rect v = screen.visibleFrame;
    // For a visible frame from 0 to 900 and a window 300 high, 600 is free, so the top is at 700
    // and the bottom at 400. A window taller than the frame has no free room: its top stays at the
    // frame's top and it runs over the bottom.
    const CGFloat free = std::max(v.height() - size.height, 0.0);
    const CGFloat top = v.maxY() - free / 3;
    return Rect::make(std::round(v.midX() - size.width / 2), std::round(top - size.height), size.width,
                      size.height);
}

}  // namespace plataforma::simulada
