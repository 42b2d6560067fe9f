#pragma once

// Stands for the system's text engine and its light appearance. Text is measured and drawn with
// pango, so "sized to fit" means what a real engine makes of the string. The system font is drawn
// as DejaVu Sans (regular, semibold and bold; medium matches what fontconfig finds nearest) and the
// monospaced system font as DejaVu Sans Mono: both are wider than the Mac's own faces, so fitted
// sizes are a little larger than on a Mac, never of another kind. Sizes are in points: a font of
// size s has an em of s points, glyphs sit at unrounded positions and metrics are not hinted, so a
// measurement does not depend on the scale a picture is drawn at.
//
// The appearance is always light, with the blue accent; dark mode and the person's accent colour
// are not modelled.

#include <cairo.h>
#include <memory>
#include <optional>
#include <pango/pangocairo.h>
#include <string>

#include "Plataforma/Text.h"

namespace plataforma::simulada {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectRelease>;

class SimulatedTextSystem final : public TextSystem {
public:
    SimulatedTextSystem();
    ~SimulatedTextSystem() override;
    SimulatedTextSystem(const SimulatedTextSystem&) = delete;
    SimulatedTextSystem& operator=(const SimulatedTextSystem&) = delete;

    // The logical extents of the text: one line (a line break starts another), or wrapped at word
    // boundaries within maxWidth when given.
    Size measure(const std::string& text, const Font& font, std::optional<CGFloat> maxWidth) const override;
    Color resolve(SemanticColor color) const override;
    Color resolve(const DynamicColor& color) const;

    // A layout of the text in the font, for measuring or drawing. With a width, the text wraps
    // within it, or is cut with an ellipsis at the tail when the mode truncates.
    LayoutPtr layout(const std::string& text, const Font& font, std::optional<CGFloat> width = std::nullopt,
                     LineBreakMode mode = LineBreakMode::wordWrapping) const;
    // A layout of the runs, each in its font and its colour.
    LayoutPtr layout(const AttributedString& text, std::optional<CGFloat> width = std::nullopt) const;
    // The layout's logical size in points.
    static Size size(PangoLayout* layout);

    // Draws the layout with its top left at the point (the cairo context's points, y up), in the
    // colour where the layout names none.
    void show(cairo_t* cairo, PangoLayout* layout, Point topLeft, Color color) const;

private:
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

}  // namespace plataforma::simulada
