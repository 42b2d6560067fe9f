/*
 * Turns a symbol name into a placeholder picture and recognises such pictures again.
 * systemSymbolImage wraps a SystemSymbol in a template image; the SystemSymbol reduces the name to
 * initials and those to a path once, at construction, so a draw only maps the stored path onto the
 * target rectangle. systemSymbolNameOf goes the other way, from an image to the SystemSymbol
 * behind it and its name. The list of known names stands apart: systemSymbolImage does not consult
 * it, so a caller that wants unknown names refused must ask isKnownSystemSymbol first.
 */
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"

#include <algorithm>
#include <cairo.h>
#include <cctype>
#include <iterator>
#include <string_view>

namespace plataforma::simulada {

namespace {

constexpr CGFloat side = 16;

// The initials' outlines, in the image's points (y up), read from cairo's own text paths.
Path initialsOutline(const std::string& initials) {
    Path path;
    if (initials.empty()) return path;
    // Nothing is painted on this surface; a cairo context needs a target, and a path is not
    // limited by the target's size, so one pixel is enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* c = cairo_create(surface);
    cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, initials.size() > 1 ? 6.5 : 9);
    // Curves are flattened here, at 16 points, but may be drawn much larger later, so the
    // tolerance is finer than cairo's default of 0.1.
    cairo_set_tolerance(c, 0.01);
    cairo_text_extents_t e;
    cairo_text_extents(c, initials.c_str(), &e);
    // Cairo's text space runs y down: centre the ink on the square, then turn y up.
    cairo_move_to(c, side / 2 - e.width / 2 - e.x_bearing, side / 2 - e.height / 2 - e.y_bearing);
    cairo_text_path(c, initials.c_str());
    cairo_path_t* flat = cairo_copy_path_flat(c);
    // An element is a header followed by its points, and header.length counts both, so this step
    // lands on the next header and d[1] is the element's first point.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                path.moveTo({d[1].point.x, side - d[1].point.y});
                break;
            case CAIRO_PATH_LINE_TO:
                path.lineTo({d[1].point.x, side - d[1].point.y});
                break;
            case CAIRO_PATH_CLOSE_PATH:
                path.close();
                break;
            case CAIRO_PATH_CURVE_TO:
                break;  // a flattened path has none
        }
    }
    cairo_path_destroy(flat);
    cairo_destroy(c);
    cairo_surface_destroy(surface);
    return path;
}

// For example, (8, 8) drawn into a 32 by 32 rectangle at (100, 50) lands on (116, 66).
Point mapped(Point p, Rect into) {
    return {into.minX() + p.x * into.width() / side, into.minY() + p.y * into.height() / side};
}

// The path moved from the image's own square onto the rectangle it is drawn into.
Path onto(const Path& path, Rect into) {
    Path out;
    for (const auto& element : path.elements()) {
        // Moves, lines and closes are enough here, because initialsOutline adds nothing else to a
        // path.
        if (const auto* m = std::get_if<Path::MoveTo>(&element))
            out.moveTo(mapped(m->p, into));
        else if (const auto* l = std::get_if<Path::LineTo>(&element))
            out.lineTo(mapped(l->p, into));
        else if (std::holds_alternative<Path::Close>(element))
            out.close();
    }
    return out;
}

// The system's own image of a symbol, as the platform hands it out: the product can draw it but not
// see how it is made.
class SystemSymbol final : public PlatformImage {
public:
    explicit SystemSymbol(std::string name)
        : name_(std::move(name)), letters_(initialsOutline(symbolInitials(name_))) {}
    const std::string& name() const { return name_; }

    bool drawInRect(GraphicsContext& context, Rect into) const override {
        double sx = into.width() / side;
        double sy = into.height() / side;
        // In the 16-point square this is 1.5 of margin, 13 of outline and 1.5 of margin on each
        // axis.
        Rect square = Rect::make(into.minX() + 1.5 * sx, into.minY() + 1.5 * sy, 13 * sx, 13 * sy);
        context.setStrokeColor(Color::black());
        // The line takes the smaller scale: in a 32 by 16 rectangle sx is 2 and sy is 1, so it is
        // 1.25 wide.
        context.stroke(Path::roundedRect(square, 3.5 * sx, 3.5 * sy), StrokeStyle{1.25 * std::min(sx, sy)});
        context.setFillColor(Color::black());
        context.fill(onto(letters_, into));
        return true;
    }

private:
    // Must stay declared before letters_: members are initialised in declaration order, and
    // letters_ is computed from name_.
    std::string name_;
    Path letters_;
};

}  // namespace

std::string symbolInitials(const std::string& name) {
    std::string initials;
    int count = 0;
    bool start = true;
    bool copying = false;  // inside an initial of more than one byte
    for (unsigned char ch : name) {
        // UTF-8 continuation bytes follow their lead byte into the result, so an initial outside
        // ASCII is not cut in half.
        if (copying && (ch & 0xC0) == 0x80) {
            initials += static_cast<char>(ch);
            continue;
        }
        copying = false;
        if (ch == '.' || ch == ' ' || ch == '-') {
            start = true;
            continue;
        }
        // Parts after the second add nothing: "dot.radiowaves.left.and.right" gives "DR". A digit
        // counts as an initial too, so "battery.75percent" gives "B7".
        if (start && count < 2) {
            initials += static_cast<char>(ch < 0x80 ? std::toupper(ch) : ch);
            ++count;
            copying = true;
        }
        start = false;
    }
    return initials;
}

std::optional<std::string> systemSymbolNameOf(const Image& image) {
    // The cast gives null both for a null pointer and for another kind of platform image; either
    // way the name is absent.
    const auto* symbol = dynamic_cast<const SystemSymbol*>(image.platformImage().get());
    if (!symbol) return std::nullopt;
    return symbol->name();
}

bool isKnownSystemSymbol(const std::string& name) {
    static constexpr std::string_view known[] = {
        "accessibility",
        "app",
        "apple.logo",
        "battery.75percent",
        "bolt",
        "display",
        "dot.radiowaves.left.and.right",
        "dot.radiowaves.up.forward",
        "ear",
        "exclamationmark.triangle",
        "keyboard",
        "magnifyingglass",
        "mic",
        "moon",
        "music.note",
        "person.crop.circle",
        "play.circle",
        "questionmark",
        "rectangle.on.rectangle",
        "speaker.wave.2",
        "sun.max",
        "timer",
        "video",
        "waveform.circle",
        "wifi",
    };
    return std::find(std::begin(known), std::end(known), name) != std::end(known);
}

std::shared_ptr<Image> systemSymbolImage(std::string name) {
    auto image = Image::withPlatformImage({side, side}, std::make_shared<SystemSymbol>(std::move(name)));
    image->setTemplate(true);
    return image;
}

}  // namespace plataforma::simulada
