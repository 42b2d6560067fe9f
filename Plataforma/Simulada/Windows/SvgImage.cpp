#include "Plataforma/Simulada/Windows/SvgImage.h"

#include <cmath>
#include <librsvg/rsvg.h>

#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"

namespace plataforma::simulada {

namespace {

// Larger documents are refused before they are parsed: no image the product shows comes near.
constexpr std::size_t largestDocument = 16u << 20;

bool validSize(double width, double height) {
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

std::optional<Size> sizeOf(RsvgHandle* svg) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) && validSize(width, height))
        return Size{width, height};
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasBox = FALSE;
    RsvgLength l{};
    RsvgLength a{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(svg, &hasWidth, &l, &hasHeight, &a, &hasBox, &box);
    if (hasBox && validSize(box.width, box.height)) return Size{box.width, box.height};
    return std::nullopt;
}

// The document as the platform's own image: the product draws it but does not see how it is made.
class SvgDocument final : public PlatformImage {
public:
    explicit SvgDocument(std::shared_ptr<RsvgHandle> svg) : svg_(std::move(svg)) {}

    bool drawInRect(GraphicsContext& context, Rect into) const override {
        auto* cairoContext = dynamic_cast<CairoGraphicsContext*>(&context);
        if (!cairoContext || !validSize(into.width(), into.height())) return false;
        cairo_t* cairo = cairoContext->cairo();
        cairo_save(cairo);
        // librsvg draws y down from the top left.
        cairo_translate(cairo, into.minX(), into.maxY());
        cairo_scale(cairo, 1, -1);
        RsvgRectangle window{0, 0, into.width(), into.height()};
        GError* failure = nullptr;
        bool drew = rsvg_handle_render_document(svg_.get(), cairo, &window, &failure);
        if (failure) g_error_free(failure);
        cairo_restore(cairo);
        return drew;
    }

private:
    std::shared_ptr<RsvgHandle> svg_;
};

}  // namespace

std::shared_ptr<Image> svgImage(const Data& document) {
    if (document.empty() || document.size() > largestDocument) return nullptr;
    GError* error = nullptr;
    RsvgHandle* read = rsvg_handle_new_from_data(document.data(), document.size(), &error);
    if (error) g_error_free(error);
    if (!read) return nullptr;
    std::shared_ptr<RsvgHandle> svg(read, [](RsvgHandle* h) { g_object_unref(h); });
    // A point is a pixel: a document 20pt or 20px wide is an image 20 points wide.
    rsvg_handle_set_dpi(svg.get(), 72);
    auto size = sizeOf(svg.get());
    if (!size) return nullptr;
    return Image::withPlatformImage(*size, std::make_shared<SvgDocument>(std::move(svg)));
}

}  // namespace plataforma::simulada
