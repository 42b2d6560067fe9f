#pragma once

// Stands for the system's image class reading an SVG document (NSImage initWithData:): librsvg
// parses it once into the platform's own image (a PlatformImage); the image's size is the document's own
// width and height when it gives them in absolute units (a CSS pixel and a point both count as one point),
// else its view box; drawing renders the whole document into the rectangle, scaled as the document's
// aspect-ratio rule says. It draws into the simulation's cairo contexts only; any other context reports
// failure. Anything that is not an SVG document librsvg reads, or that has no size, is no image.

#include <memory>

#include "Plataforma/Image.h"

namespace plataforma::simulada {

std::shared_ptr<Image> svgImage(const Data& document);

}  // namespace plataforma::simulada
