#pragma once

// Stands for the system drawing an image where it shows one (a status item's button, a menu
// item): the image's handler sees the image's own bounds, (0, 0) to its size, and the transform
// scales that to the destination, as the platform's images drawn by a handler behave. A template
// image is drawn in the tint, keeping its alpha: the menu bar draws the arrow and the divider in
// its text colour that way. Anything else is drawn as it is.

#include <cairo.h>

#include "Plataforma/Image.h"

namespace plataforma::simulada {

// The rectangle is in the cairo context's points, y up. False when the handler reports failure.
bool drawTemplateImage(cairo_t* cairo, const Image& image, Rect into, Color tint);

}  // namespace plataforma::simulada
