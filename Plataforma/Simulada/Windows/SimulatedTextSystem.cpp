/*
 * Measures and draws text with Pango and Cairo, gives the semantic colours their values and
 * registers font files through fontconfig. A font becomes a Pango description in describe, then a
 * layout, which size measures and show draws, so both work from the same line breaks. All layouts
 * come from one shared context. Registering a file adds its faces to the process's fontconfig
 * configuration and then rebuilds that context, because text would otherwise still be laid out by
 * a font map made before the faces were added.
 */
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fontconfig/fontconfig.h>

#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

PangoWeight weight(FontWeight w) {
    switch (w) {
        case FontWeight::regular:
            return PANGO_WEIGHT_NORMAL;
        case FontWeight::medium:
            return PANGO_WEIGHT_MEDIUM;
        case FontWeight::semibold:
            return PANGO_WEIGHT_SEMIBOLD;
        case FontWeight::bold:
            return PANGO_WEIGHT_BOLD;
        case FontWeight::heavy:
            return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

struct FontDescriptionRelease {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;

// Pango must get a usable size: NaN and infinity become the system size, 0 becomes 0.5 and 5000
// becomes 1000.
double pointSize(const Font& font) {
    return std::isfinite(font.size) ? std::clamp(font.size, 0.5, 1000.0) : Font::systemFontSize;
}

// fontconfig's widths (50 ultra-condensed … 200 ultra-expanded) as pango's nine stretches.
int stretchOf(int width) {
    // The position in this table is the value of Pango's stretch, so the order must stay. A width
    // of 80 is 5 away from 75 and 7 from 87, which gives index 2, condensed.
    constexpr int widths[] = {50, 63, 75, 87, 100, 113, 125, 150, 200};
    // Starts from the normal width. Only a strictly nearer entry replaces the best one, so 175,
    // halfway between 150 and 200, stays with 150.
    int best = 4;
    for (int i = 0; i < 9; ++i)
        if (std::abs(widths[i] - width) < std::abs(widths[best] - width)) best = i;
    return best;
}

int pangoUnits(CGFloat points) {
    // An infinite width becomes 0, not unlimited. Callers that want no limit pass no width at all.
    if (!std::isfinite(points) || points <= 0) return 0;
    // Pango counts 1024 units to a point, so 100 points are 102400. The cap of a million points
    // keeps the product inside a 32-bit int.
    return static_cast<int>(std::min(points, 1e6) * PANGO_SCALE);
}

// Clamping comes first because a value above 1 would wrap in 16 bits. A half gives 32768 after
// rounding.
guint16 channel(double v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

PangoAlignment alignment(TextAlignment a) {
    switch (a) {
        case TextAlignment::center:
            return PANGO_ALIGN_CENTER;
        case TextAlignment::right:
            return PANGO_ALIGN_RIGHT;
        // Natural alignment is taken as left, whatever the direction of the text.
        case TextAlignment::natural:
        case TextAlignment::left:
            return PANGO_ALIGN_LEFT;
    }
    return PANGO_ALIGN_LEFT;
}

// The controls' insets around their text and their least heights (see the header).
constexpr CGFloat labelPadding = 4;
constexpr CGFloat borderlessPadding = 8;
constexpr CGFloat borderlessMinimumHeight = 16;
constexpr CGFloat bezelPadding = 24;
constexpr CGFloat bezelHeight = 21;

}  // namespace

// The caller owns the description returned and must free it; the callers here wrap it in
// FontDescriptionPtr at once.
PangoFontDescription* SimulatedTextSystem::describe(const Font& font) const {
    PangoFontDescription* d = pango_font_description_new();
    // An empty name asks for the system face and is not looked up.
    auto face = font.name.empty() ? registered_.end() : registered_.find(font.name);
    if (face != registered_.end()) {
        pango_font_description_set_family(d, face->second.family.c_str());
        // A registered face brings its own weight and stretch, so the weight and width asked for
        // in the font have no effect on it.
        pango_font_description_set_weight(d, static_cast<PangoWeight>(face->second.weight));
        pango_font_description_set_stretch(d, static_cast<PangoStretch>(face->second.stretch));
    } else {
        // A named font no longer registered draws in the system face, as a missing font falls back.
        pango_font_description_set_family(
            d, font.face == FontFace::monospacedSystem ? "DejaVu Sans Mono" : "DejaVu Sans");
        pango_font_description_set_weight(d, weight(font.weight));
        // Condensed is the only width passed on; for others the description keeps Pango's normal
        // stretch.
        if (font.width == FontWidth::condensed)
            pango_font_description_set_stretch(d, PANGO_STRETCH_CONDENSED);
    }
    // Absolute: an em of size units of the layout's space, which is points, whatever the resolution.
    pango_font_description_set_absolute_size(d, pointSize(font) * PANGO_SCALE);
    return d;
}

SimulatedTextSystem::SimulatedTextSystem() { makeContext(); }

// Called by the constructor and again after each successful registration. Layouts made earlier
// stay valid, since a Pango layout holds its own reference to its context.
void SimulatedTextSystem::makeContext() {
    if (context_) g_object_unref(context_);
    if (fontMap_) g_object_unref(fontMap_);
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted metrics at unrounded positions: a text measures the same at any picture scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    // A fixed language keeps the process's locale from influencing the choice of fonts and the
    // line breaks.
    pango_context_set_language(context_, pango_language_from_string("en"));
}

SimulatedTextSystem::~SimulatedTextSystem() {
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

// Without a width the text is never wrapped or shortened and the mode is not looked at. The
// description can be freed on return because the layout keeps a copy.
LayoutPtr SimulatedTextSystem::layout(const std::string& text, const Font& font, std::optional<CGFloat> width,
                                      LineBreakMode mode) const {
    LayoutPtr l(pango_layout_new(context_));
    FontDescriptionPtr d(describe(font));
    pango_layout_set_font_description(l.get(), d.get());
    // The length is given in bytes, as Pango expects for UTF-8.
    pango_layout_set_text(l.get(), text.c_str(), static_cast<int>(text.size()));
    if (width) {
        pango_layout_set_width(l.get(), pangoUnits(*width));
        switch (mode) {
            case LineBreakMode::wordWrapping:
                // Breaks between words, and inside a word only when it is too long for a line of
                // its own.
                pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
                break;
            case LineBreakMode::truncatingTail:
                // With no height set on the layout, Pango keeps each paragraph to one line and
                // ends it with an ellipsis if it does not fit.
                pango_layout_set_ellipsize(l.get(), PANGO_ELLIPSIZE_END);
                break;
            case LineBreakMode::clipping:
                // Clipped text is laid out in full; whoever draws it cuts it at the frame.
                pango_layout_set_width(l.get(), -1);
                break;
        }
    }
    return l;
}

LayoutPtr SimulatedTextSystem::layout(const AttributedString& text, std::optional<CGFloat> width,
                                      Appearance appearance) const {
    std::string plain = text.plainText();
    // The first run's font is the base, and an empty text takes the default font, so it still has
    // a line height.
    LayoutPtr l = layout(plain, text.runs.empty() ? Font{} : text.runs.front().font, width);
    PangoAttrList* attributes = pango_attr_list_new();
    guint start = 0;
    for (const auto& run : text.runs) {
        // Attribute ranges are byte offsets into the plain text, so that text has to be the runs
        // joined in order with nothing between them. A first run of "né" is 3 bytes long and the
        // second run starts at 3.
        guint end = start + static_cast<guint>(run.text.size());
        FontDescriptionPtr d(describe(run.font));
        Color c = resolve(run.color, appearance);
        PangoAttribute* face = pango_attr_font_desc_new(d.get());
        PangoAttribute* colour = pango_attr_foreground_new(channel(c.red), channel(c.green), channel(c.blue));
        // Pango reads an alpha of 0 as "opaque"; the faintest it can say is 1.
        PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<guint16>(channel(c.alpha), 1));
        // Inserting hands each attribute over to the list, so none of them is freed here.
        for (PangoAttribute* a : {face, colour, alpha}) {
            a->start_index = start;
            a->end_index = end;
            pango_attr_list_insert(attributes, a);
        }
        start = end;
    }
    // The layout takes its own reference to the list, and the one held here is dropped next.
    pango_layout_set_attributes(l.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(l.get(), alignment(text.alignment));
    return l;
}

// Uses the logical extents, not the ink: trailing spaces count and a text without visible marks
// still has a line's height.
Size SimulatedTextSystem::size(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

Size SimulatedTextSystem::measure(const std::string& text, const Font& font,
                                  std::optional<CGFloat> maxWidth) const {
    return size(layout(text, font, maxWidth).get());
}

// A text of 40.3 by 15.2 makes a label of 44.3 by 16, a borderless button of 48.3 by 16 and a
// bordered one of 64.3 by 21. The borderless button's height is not rounded up: 17.4 stays 17.4.
Size SimulatedTextSystem::fittingSize(TextControl control, const std::string& text, const Font& font) const {
    const Size measured = measure(text, font, std::nullopt);
    switch (control) {
        case TextControl::label:
            return {measured.width + labelPadding, std::ceil(measured.height)};
        case TextControl::borderlessButton:
            return {measured.width + borderlessPadding, std::max(measured.height, borderlessMinimumHeight)};
        case TextControl::borderedButton:
            return {measured.width + bezelPadding, std::max(std::ceil(measured.height), bezelHeight)};
    }
    return measured;
}

Color SimulatedTextSystem::resolve(SemanticColor color) const { return resolve(color, Appearance::aqua); }

Color SimulatedTextSystem::resolve(SemanticColor color, Appearance appearance) const {
    if (appearance == Appearance::darkAqua) {
        // Neither switch has a default, so a compiler that warns about unhandled enumerators
        // points here when a colour is added. The return after each one covers values without a
        // case.
        switch (color) {
            case SemanticColor::label:
                return {1, 1, 1, 0.85};
            case SemanticColor::secondaryLabel:
                return {1, 1, 1, 0.55};
            case SemanticColor::tertiaryLabel:
                return {1, 1, 1, 0.25};
            case SemanticColor::quaternaryLabel:
                return {1, 1, 1, 0.1};
            case SemanticColor::controlAccent:
                return {0.04, 0.52, 1, 1};
            case SemanticColor::menuBarText:
                return Color::white();
            case SemanticColor::windowBackground:
                return {0.196, 0.196, 0.196, 1};
        }
        return Color::white();
    }
    switch (color) {
        case SemanticColor::label:
            return {0, 0, 0, 0.85};
        case SemanticColor::secondaryLabel:
            return {0, 0, 0, 0.5};
        case SemanticColor::tertiaryLabel:
            return {0, 0, 0, 0.25};
        case SemanticColor::quaternaryLabel:
            return {0, 0, 0, 0.1};
        case SemanticColor::controlAccent:
            return {0, 0.478, 1, 1};
        case SemanticColor::menuBarText:
            return Color::black();
        case SemanticColor::windowBackground:
            return {0.93, 0.93, 0.93, 1};
    }
    return Color::black();
}

// Finds only faces registered from files, by their PostScript name. The size is taken as given and
// brought into range when the font is described.
std::optional<Font> SimulatedTextSystem::fontWithName(const std::string& name, CGFloat size) const {
    if (!registered_.contains(name)) return std::nullopt;
    Font font = Font::system(size);
    font.name = name;
    return font;
}

bool SimulatedTextSystem::registerFontsForURL(const std::string& path) {
    // Only a regular file is read: a FIFO or a device under a font's name must not block. A file the
    // process registered already is refused, as the font manager answers "already registered".
    if (files_.contains(path) || !readRegularFile(path)) return false;
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    // A scratch configuration of the file alone says what faces it holds.
    FcConfig* reading = FcConfigCreate();
    // Faces are gathered here first, so a file that holds none is turned away before the process's
    // configuration is touched.
    std::map<std::string, Face> found;
    if (reading && FcConfigAppFontAddFile(reading, file)) {
        // The set and the strings read from it belong to the scratch configuration. They are
        // copied into the map before that is destroyed.
        if (FcFontSet* faces = FcConfigGetFonts(reading, FcSetApplication)) {
            for (int i = 0; i < faces->nfont; ++i) {
                FcChar8* postscript = nullptr;
                FcChar8* family = nullptr;
                // A face without a PostScript name or a family is skipped: the first is the key it
                // is found by, the second is what Pango is asked for.
                if (FcPatternGetString(faces->fonts[i], FC_POSTSCRIPT_NAME, 0, &postscript) !=
                        FcResultMatch ||
                    FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
                    continue;
                // These defaults stand when the file does not state a weight or a width.
                int weight = FC_WEIGHT_REGULAR;
                int width = FC_WIDTH_NORMAL;
                FcPatternGetInteger(faces->fonts[i], FC_WEIGHT, 0, &weight);
                FcPatternGetInteger(faces->fonts[i], FC_WIDTH, 0, &width);
                // Fontconfig has its own weight scale, while Pango uses OpenType's: regular goes
                // from 80 to 400. If two faces share a PostScript name, the later one stays.
                found[reinterpret_cast<const char*>(postscript)] =
                    Face{reinterpret_cast<const char*>(family), FcWeightToOpenType(weight), stretchOf(width)};
            }
        }
    }
    if (reading) FcConfigDestroy(reading);
    if (found.empty()) return false;
    // pango draws from the process's configuration; a new font map sees the added faces.
    if (!FcConfigAppFontAddFile(nullptr, file)) return false;
    // Merging moves only names that are not registered yet, so an earlier file's face keeps its
    // name.
    registered_.merge(found);
    // Recorded only after every step that can fail, so a refused file may be tried again.
    files_.insert(path);
    makeContext();
    return true;
}

Color SimulatedTextSystem::resolve(const DynamicColor& color, Appearance appearance) const {
    // A fixed colour is the same in both appearances; only semantic ones depend on it.
    if (const auto* fixed = std::get_if<Color>(&color)) return *fixed;
    return resolve(std::get<SemanticColor>(color), appearance);
}

void SimulatedTextSystem::show(cairo_t* cairo, PangoLayout* layout, Point topLeft, Color color) const {
    // A NaN or infinite position has no place on the canvas, so the text is skipped before the
    // drawing state is touched.
    if (!std::isfinite(topLeft.x) || !std::isfinite(topLeft.y)) return;
    cairo_save(cairo);
    // Pango lays out from the top left, y down.
    cairo_translate(cairo, topLeft.x, topLeft.y);
    // The context's y goes up, so it is flipped around the top left corner; without this the text
    // would come out upside down and above that point.
    cairo_scale(cairo, 1, -1);
    // This colour is for text without one of its own. Runs laid out from an attributed string
    // carry foreground attributes, which win over it.
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
    cairo_restore(cairo);
}

}  // namespace plataforma::simulada

// Fontconfig loses a few bytes of the system's configuration files while it parses them, once per
// process. The leak checker of a sanitized build is told to pass over allocations made inside the
// library (its frames are all it can see there); the simulation calls fontconfig itself only to read
// and add the font files an app registers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
