#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Plataforma/Drawing.h"

namespace plataforma {

enum class FontWeight { regular, medium, semibold, bold };

// A system font: the regular or monospaced system face at a size and weight. The menu font is the
// system font as menus draw it.
struct Font {
    CGFloat size = 13;
    FontWeight weight = FontWeight::regular;
    bool monospaced = false;
    friend bool operator==(const Font&, const Font&) = default;

    static constexpr CGFloat systemFontSize = 13;
    static constexpr CGFloat smallSystemFontSize = 11;
    static Font system(CGFloat size, FontWeight weight = FontWeight::regular) {
        return {size, weight, false};
    }
    static Font monospacedSystem(CGFloat size, FontWeight weight) { return {size, weight, true}; }
    static Font menu(CGFloat size) { return {size, FontWeight::regular, false}; }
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

// What the platform's text engine and appearance answer.
class TextSystem {
public:
    virtual ~TextSystem() = default;
    // The size the text needs in one line, or wrapped within maxWidth when given.
    virtual Size measure(const std::string& text, const Font& font,
                         std::optional<CGFloat> maxWidth) const = 0;
    virtual Color resolve(SemanticColor color) const = 0;
};

}  // namespace plataforma
