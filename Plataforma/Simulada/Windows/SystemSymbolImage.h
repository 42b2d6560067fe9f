#pragma once

// Stands for the system's symbol images (imageWithSystemSymbolName:): the simulation has none of
// the real artwork, so every symbol is a placeholder of the same size, a rounded square outline
// around the initials of the name's parts ("exclamationmark.triangle" shows "ET"). It is a
// template image of 16 × 16 points carrying the platform's own image, as a Mac's symbol is an
// NSImage the product did not draw; it is drawn as paths, so any graphics context can draw it and
// the place that shows it tints it as it tints the real symbols.

#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Image.h"

namespace plataforma::simulada {

// The initials the placeholder shows: the first letter of each of the first two parts of the name,
// the parts separated by dots, spaces or hyphens, upper-cased.
std::string symbolInitials(const std::string& name);

std::shared_ptr<Image> systemSymbolImage(std::string name);

// The name of the symbol an image carries, as the initials in its picture tell a person; absent
// for any other image.
std::optional<std::string> systemSymbolNameOf(const Image& image);

// Whether this Mac has a symbol of that name. A Mac knows thousands; this one knows the names the
// product and the desktop ask for, and answers none for any other, as a Mac does for a name it does
// not have.
bool isKnownSystemSymbol(const std::string& name);

}  // namespace plataforma::simulada
