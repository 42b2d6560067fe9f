#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Plataforma/Drawing.h"

namespace plataforma {

enum class FontWeight { regular, medium, semibold, bold, heavy };
// The system font's widths; a named font has its own.
enum class FontWidth { standard, condensed };

// Which of the platform's fonts: the system font, its monospaced form, or the font menus draw their
// items in (menuFontOfSize: on a Mac; today the system face, but the platform's to choose, so a
// menu's text asks for it by name).
enum class FontFace { system, monospacedSystem, menu };

// One of the platform's fonts at a size, weight and width; or a font by its PostScript name, as the
// text system found it (fontWithName).
struct Font {
    CGFloat size = 13;
    FontWeight weight = FontWeight::regular;
    FontFace face = FontFace::system;
    FontWidth width = FontWidth::standard;
    // Empty for the platform's own faces.
    std::string name;
    friend bool operator==(const Font&, const Font&) = default;

    static constexpr CGFloat systemFontSize = 13;
    static constexpr CGFloat smallSystemFontSize = 11;
    static Font system(CGFloat size, FontWeight weight = FontWeight::regular,
                       FontWidth width = FontWidth::standard) {
        return {size, weight, FontFace::system, width, {}};
    }
    static Font monospacedSystem(CGFloat size, FontWeight weight) {
        return {size, weight, FontFace::monospacedSystem, FontWidth::standard, {}};
    }
    static Font menu(CGFloat size) {
        return {size, FontWeight::regular, FontFace::menu, FontWidth::standard, {}};
    }
};

// The platform's colours that follow the appearance (light or dark, the user's accent).
enum class SemanticColor {
    label,
    secondaryLabel,
    tertiaryLabel,
    quaternaryLabel,
    controlAccent,
    menuBarText,
    windowBackground,
};

// A colour as views and texts name it: fixed, or one of the platform's own.
using DynamicColor = std::variant<Color, SemanticColor>;

enum class TextAlignment { natural, left, center, right };
enum class LineBreakMode { wordWrapping, truncatingTail, clipping };

struct TextRun {
    std::string text;
    Font font;
    DynamicColor color = SemanticColor::label;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Text with fonts and colours, and one paragraph style for all of it.
struct AttributedString {
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::natural;
    CGFloat paragraphSpacing = 0;

    std::string plainText() const {
        std::string t;
        for (const auto& r : runs) t += r.text;
        return t;
    }
    friend bool operator==(const AttributedString&, const AttributedString&) = default;
};

// The controls that fit themselves to one line of text: a label (a text field made with
// labelWithString:), and a button without or with its bezel.
enum class TextControl { label, borderlessButton, borderedButton };

// What the platform's text engine and appearance answer. Every call is synchronous and belongs to
// the main thread, as AppKit's text measurement and appearance do.
class TextSystem {
public:
    virtual ~TextSystem() = default;
    // The size the text needs in one line, or wrapped within maxWidth when given.
    virtual Size measure(const std::string& text, const Font& font,
                         std::optional<CGFloat> maxWidth) const = 0;
    // The size the control needs to show the text in one line in the font: the text's measure with
    // the control's own insets and least height, as its fittingSize answers on a Mac. The insets
    // are the platform's, not the product's.
    virtual Size fittingSize(TextControl control, const std::string& text, const Font& font) const = 0;
    // The colour in the appearance of this moment. On a Mac the person can switch to dark mode or
    // change the accent while the app runs, so resolve a colour when drawing, not once for later.
    virtual Color resolve(SemanticColor color) const = 0;
    // The font with this PostScript name at the size, when the system has it or this process
    // registered it.
    virtual std::optional<Font> fontWithName(const std::string& name, CGFloat size) const = 0;
    // Registers the fonts of a font file for this process only (the process scope of
    // CTFontManagerRegisterFontsForURL); false when the file holds none it can read.
    virtual bool registerFontsForURL(const std::string& path) = 0;
};

}  // namespace plataforma
