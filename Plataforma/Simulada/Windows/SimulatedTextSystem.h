#pragma once

// Stands for the system's text engine and its light appearance. Text is measured and drawn with
// pango, so "sized to fit" means what a real engine makes of the string. The system font is drawn
// as DejaVu Sans (regular, semibold and bold; medium matches what fontconfig finds nearest) and the
// monospaced system font as DejaVu Sans Mono: both are wider than the Mac's own faces, so fitted
// sizes are a little larger than on a Mac, never of another kind. Sizes are in points: a font of
// size s has an em of s points, glyphs sit at unrounded positions and metrics are not hinted, so a
// measurement does not depend on the scale a picture is drawn at.
//
// Fitted sizes are the simulation's choices, close to a Mac's controls, so that the product's layout
// arithmetic meets realistic numbers: a label's text field keeps 2 points free on either side of its
// text and is a whole number of points high; a borderless button keeps 4 points on either side and
// is at least 16 points high; a bordered (rounded) button keeps 12 points on either side, is a whole
// number of points high and at least the regular control height of 21 points.
//
// The menu font is the system face: menus draw their items in it on a Mac today.
//
// Fonts by name are only those the running app registered from a file (the simulated Mac has no
// named fonts of its own: a choice, so that an app's fallback for a missing font is exercised).
// Registering reads the file's faces with fontconfig, keeps their PostScript names for the run, and
// makes the faces drawable; a new run starts with none registered, as registering for the process
// scope lasts as long as the process. The system font's heavy condensed face is drawn as DejaVu Sans
// Condensed Bold, the heaviest and narrowest face the stand-in family has.
//
// The system's appearance is light, with the blue accent. The dark one is there for what is drawn in
// it: the menu bar over a dark wallpaper, and a window the app sets to it (its semantic colours
// white on dark, the accent a little lighter). Dark Mode for the whole system and the person's
// accent colour are not modelled.

#include <cairo.h>
#include <map>
#include <memory>
#include <optional>
#include <pango/pangocairo.h>
#include <set>
#include <string>

#include "Plataforma/Text.h"
#include "Plataforma/Windows.h"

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
    Size fittingSize(TextControl control, const std::string& text, const Font& font) const override;
    // In the system's appearance, the light one.
    Color resolve(SemanticColor color) const override;
    Color resolve(SemanticColor color, Appearance appearance) const;
    Color resolve(const DynamicColor& color, Appearance appearance = Appearance::aqua) const;
    std::optional<Font> fontWithName(const std::string& name, CGFloat size) const override;
    bool registerFontsForURL(const std::string& path) override;
    // A new process starts without the fonts the last one registered.
    void forgetRegisteredFonts() {
        registered_.clear();
        files_.clear();
    }

    // A layout of the text in the font, for measuring or drawing. With a width, the text wraps
    // within it, or is cut with an ellipsis at the tail when the mode truncates.
    LayoutPtr layout(const std::string& text, const Font& font, std::optional<CGFloat> width = std::nullopt,
                     LineBreakMode mode = LineBreakMode::wordWrapping) const;
    // A layout of the runs, each in its font and its colour (resolved in the appearance).
    LayoutPtr layout(const AttributedString& text, std::optional<CGFloat> width = std::nullopt,
                     Appearance appearance = Appearance::aqua) const;
    // The layout's logical size in points.
    static Size size(PangoLayout* layout);

    // Draws the layout with its top left at the point (the cairo context's points, y up), in the
    // colour where the layout names none.
    void show(cairo_t* cairo, PangoLayout* layout, Point topLeft, Color color) const;

    // A registered face, as fontconfig read it from its file.
    struct Face {
        std::string family;
        // OpenType weight (400 regular, 800 extra bold) and pango's stretch.
        int weight = 400;
        int stretch = 4;
    };

private:
    void makeContext();
    PangoFontDescription* describe(const Font& font) const;

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::map<std::string, Face> registered_;
    std::set<std::string> files_;
};

}  // namespace plataforma::simulada
