/*
 * Maps an image's own coordinates onto a rectangle and lets the image draw itself there through a
 * CairoGraphicsContext. A template image is drawn into a temporary group first, and the tint is
 * then painted through that group.
 */
#include "Plataforma/Simulada/Windows/TemplateImage.h"

#include <cmath>

#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"

namespace plataforma::simulada {

bool drawTemplateImage(cairo_t* cairo, const Image& image, Rect into, Color tint) {
    Size size = image.size();
    // Written as a negated test so that a NaN size is refused as well.
    if (!(size.width > 0 && size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height))
        return false;
    if (!(std::isfinite(into.minX()) && std::isfinite(into.minY()) && std::isfinite(into.width()) &&
          std::isfinite(into.height())) ||
        into.width() == 0 || into.height() == 0)
        return false;

    cairo_save(cairo);
    cairo_translate(cairo, into.minX(), into.minY());
    cairo_scale(cairo, into.width() / size.width, into.height() / size.height);
    if (image.isFlipped()) {
        cairo_translate(cairo, 0, size.height);
        cairo_scale(cairo, 1, -1);
    }
    if (image.isTemplate()) cairo_push_group(cairo);
    bool drawn = false;
    {
        CairoGraphicsContext context(cairo);
        drawn = image.drawInRect(context, Rect{{0, 0}, size});
    }
    if (image.isTemplate()) {
        // Popped even when drawing failed, to balance the push; the mask uses only the group's
        // alpha, so the image's own colours vanish.
        cairo_pattern_t* coverage = cairo_pop_group(cairo);
        cairo_set_source_rgba(cairo, tint.red, tint.green, tint.blue, tint.alpha);
        cairo_mask(cairo, coverage);
        cairo_pattern_destroy(coverage);
    }
    cairo_restore(cairo);
    return drawn;
}

}  // namespace plataforma::simulada
