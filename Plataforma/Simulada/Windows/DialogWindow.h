#pragma once

// Stands for the small windows the system and the frameworks put up for an app: an alert, the
// About panel, an update framework's window. Each is a light panel with rounded corners, with or
// without a title bar (its three buttons at the left: close red, the other two grey as a panel
// that cannot be made smaller or larger shows them), holding parts at frames in the window's own
// points (origin at its bottom left, y up): the app's icon, texts (wrapped within their frame, each
// run in its font and colour), push buttons (the default one filled in the accent colour, its title
// white), and boxes of text with a white ground and a grey rim.
//
// Shapes go through a graphics context, so a test can record them; texts are drawn by the
// simulated text system, as its views are.

#include <cairo.h>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Drawing.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Text.h"

namespace plataforma::simulada {

struct DialogPart {
    enum class Kind { icon, text, button, defaultButton, textBox };
    Kind kind = Kind::text;
    // In the window's points, origin at its bottom left, y up.
    Rect frame;
    // A text's or a box's contents, or a button's title.
    AttributedString text;
};

class DialogWindow {
public:
    static constexpr CGFloat titleBarHeight = 28;
    static constexpr CGFloat cornerRadius = 10;
    static constexpr CGFloat buttonHeight = 21;
    // Push buttons are their title plus 24 points, and never narrower than this.
    static constexpr CGFloat buttonMinimumWidth = 82;
    static constexpr CGFloat iconSize = 64;

    Size size;
    // Shown in the title bar; a window without a title bar has none.
    bool titled = false;
    std::string title;
    std::vector<DialogPart> parts;

    // The parts of a kind, in the order they were placed.
    std::vector<const DialogPart*> partsOf(DialogPart::Kind kind) const;
    // The first part whose text is exactly this.
    const DialogPart* part(const std::string& text) const;

    // The panel, the title bar, the buttons' bezels, the boxes and the icon, in the window's points.
    void drawShapes(GraphicsContext& context, const SimulatedTextSystem& text) const;
    // The whole window with its bottom left at the point (the cairo context's points, y up).
    void draw(cairo_t* cairo, const SimulatedTextSystem& text, Point origin) const;
};

// A push button's width for its title.
CGFloat buttonWidth(const SimulatedTextSystem& text, const std::string& title);
// The height a text needs wrapped within the width.
CGFloat wrappedHeight(const SimulatedTextSystem& text, const AttributedString& string, CGFloat width);
// One run of text, in the font and colour, aligned.
AttributedString styledText(std::string text, Font font, DynamicColor color = SemanticColor::label,
                            TextAlignment alignment = TextAlignment::natural);

// The text's lines, split at its line breaks (none for an empty text).
std::vector<std::string> textLines(const std::string& text);

// Where the system puts such a window on the screen, in global points (y up): centred across the
// visible frame, and higher than its middle, the free room above it half of that below.
Rect centredWindowFrame(const Screen& screen, Size size);

}  // namespace plataforma::simulada
