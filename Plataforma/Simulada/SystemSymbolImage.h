#pragma once

// Stands for the system's symbol images (imageWithSystemSymbolName:): the simulation has none of
// the real artwork, so every symbol is a placeholder of the same size, a rounded square outline
// around the initials of the name's parts ("exclamationmark.triangle" shows "ET"). It is a
// template image of 16 × 16 points carrying the platform's own image, as a Mac's symbol is an
// NSImage the product did not draw; it is drawn as paths, so any graphics context can draw it and
// the place that shows it tints it as it tints the real symbols.

#include <memory>
#include <string>

#include "Plataforma/Image.h"

namespace plataforma::simulada {

// The initials the placeholder shows: the first letter of each of the first two parts of the name,
// the parts separated by dots, spaces or hyphens, upper-cased.
std::string symbolInitials(const std::string& name);

std::shared_ptr<Image> systemSymbolImage(std::string name);

}  // namespace plataforma::simulada
