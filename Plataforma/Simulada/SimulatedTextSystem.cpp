/*
 * Measures and draws text with pango and cairo. Each request builds a new layout from the one
 * context the constructor sets up, so measuring and drawing share the same font options. The plain
 * layout overload sets font, text and width; the attributed one starts from it and adds fonts and
 * colours run by run. measure hands a layout to size, fittingSize pads the result for a control,
 * and show draws a finished layout in a y-up context.
 */
#include "Plataforma/Simulada/SimulatedTextSystem.h"

#include <algorithm>
#include <cmath>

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
    }
    return PANGO_WEIGHT_NORMAL;
}

// Font descriptions are plain pango allocations, not GObjects, so they need their own deleter
// rather than GObjectRelease.
struct FontDescriptionRelease {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;

FontDescriptionPtr description(const Font& font) {
    FontDescriptionPtr d(pango_font_description_new());
    pango_font_description_set_family(
        d.get(), font.face == FontFace::monospacedSystem ? "DejaVu Sans Mono" : "DejaVu Sans");
    pango_font_description_set_weight(d.get(), weight(font.weight));
    // Absolute: an em of size units of the layout's space, which is points, whatever the resolution.
    double size = std::isfinite(font.size) ? std::clamp(font.size, 0.5, 1000.0) : Font::systemFontSize;
    // Pango counts in 1/1024 of a unit, so size 13 becomes 13312. Sizes outside 0.5 to 1000 were
    // clamped above, and one that is not finite became the system size.
    pango_font_description_set_absolute_size(d.get(), size * PANGO_SCALE);
    return d;
}

// Gives 0 for a width that is negative, zero or not finite, because pango reads -1 as "no width".
// Infinity therefore means the narrowest wrap; unbounded text is asked for by passing no width.
// The cap of 1e6 points keeps the product, 1.024e9, within an int.
int pangoUnits(CGFloat points) {
    if (!std::isfinite(points) || points <= 0) return 0;
    return static_cast<int>(std::min(points, 1e6) * PANGO_SCALE);
}

// Maps 0 to 1 onto pango's 16-bit range, clamping first so that the cast cannot wrap: 0.5 becomes
// 32768, and 1.2 becomes 65535.
guint16 channel(double v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

PangoAlignment alignment(TextAlignment a) {
    switch (a) {
        case TextAlignment::center:
            return PANGO_ALIGN_CENTER;
        case TextAlignment::right:
            return PANGO_ALIGN_RIGHT;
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

SimulatedTextSystem::SimulatedTextSystem() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted metrics at unrounded positions: a text measures the same at any picture scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    // Pango keeps its own copy of the options, so these can go.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    // A fixed language keeps the process's locale from influencing font choice and line breaking.
    pango_context_set_language(context_, pango_language_from_string("en"));
}

SimulatedTextSystem::~SimulatedTextSystem() {
    // Drops this object's own references. A layout holds a reference to its context, so one given
    // out earlier stays usable.
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

LayoutPtr SimulatedTextSystem::layout(const std::string& text, const Font& font, std::optional<CGFloat> width,
                                      LineBreakMode mode) const {
    LayoutPtr l(pango_layout_new(context_));
    auto d = description(font);
    pango_layout_set_font_description(l.get(), d.get());
    pango_layout_set_text(l.get(), text.c_str(), static_cast<int>(text.size()));
    // Without a width the mode has no effect: lines end only at the text's own breaks.
    if (width) {
        pango_layout_set_width(l.get(), pangoUnits(*width));
        switch (mode) {
            case LineBreakMode::wordWrapping:
                // Breaks between words, but inside a word that is wider than the whole line.
                pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
                break;
            case LineBreakMode::truncatingTail:
                // No height is set, so pango keeps one line for each paragraph and puts the
                // ellipsis there.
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

LayoutPtr SimulatedTextSystem::layout(const AttributedString& text, std::optional<CGFloat> width) const {
    std::string plain = text.plainText();
    // The first run's font is the base, or a default Font when there are no runs, so even an empty
    // text has a line height. The mode is left at word wrapping.
    LayoutPtr l = layout(plain, text.runs.empty() ? Font{} : text.runs.front().font, width);
    PangoAttrList* attributes = pango_attr_list_new();
    // Attribute ranges are byte offsets into the UTF-8 text with the end excluded. Runs "Olá" and
    // "!" cover 0 to 4 and 4 to 5, since "á" takes two bytes. This relies on plainText joining the
    // runs in order with nothing between them.
    guint start = 0;
    for (const auto& run : text.runs) {
        guint end = start + static_cast<guint>(run.text.size());
        auto d = description(run.font);
        Color c = resolve(run.color);
        // The attribute copies the description, so d may be freed at the end of the turn.
        PangoAttribute* face = pango_attr_font_desc_new(d.get());
        PangoAttribute* colour = pango_attr_foreground_new(channel(c.red), channel(c.green), channel(c.blue));
        // Pango reads an alpha of 0 as "opaque"; the faintest it can say is 1.
        PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<guint16>(channel(c.alpha), 1));
        for (PangoAttribute* a : {face, colour, alpha}) {
            a->start_index = start;
            a->end_index = end;
            // The list takes ownership of the attribute; it must not be destroyed here.
            pango_attr_list_insert(attributes, a);
        }
        start = end;
    }
    pango_layout_set_attributes(l.get(), attributes);
    // The layout holds its own reference to the list, so this releases only ours.
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(l.get(), alignment(text.alignment));
    return l;
}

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

// Measures on one unbounded line, then adds the control's padding to the unrounded width. Text of
// 30.5 by 15.1 gives a label of 34.5 by 16, a borderless button of 38.5 by 16 and a bordered one
// of 54.5 by 21. A borderless button taller than its minimum keeps its fractional height.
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

Color SimulatedTextSystem::resolve(SemanticColor color) const {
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

Color SimulatedTextSystem::resolve(const DynamicColor& color) const {
    if (const auto* fixed = std::get_if<Color>(&color)) return *fixed;
    return resolve(std::get<SemanticColor>(color));
}

void SimulatedTextSystem::show(cairo_t* cairo, PangoLayout* layout, Point topLeft, Color color) const {
    // A position that is not finite draws nothing and leaves the context untouched.
    if (!std::isfinite(topLeft.x) || !std::isfinite(topLeft.y)) return;
    cairo_save(cairo);
    // Pango lays out from the top left, y down.
    cairo_translate(cairo, topLeft.x, topLeft.y);
    // Without the flip the glyphs would come out upside down. With the top at y 100, a point 10
    // below the layout's top lands at 90. The surrounding save and restore keep the flip and the
    // colour from the caller's later drawing.
    cairo_scale(cairo, 1, -1);
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
    cairo_restore(cairo);
}

}  // namespace plataforma::simulada

// Fontconfig loses a few bytes of the system's configuration files while it parses them, once per
// process. The leak checker of a sanitized build is told to pass over allocations made inside the
// library (its frames are all it can see there); the simulation never calls fontconfig itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
