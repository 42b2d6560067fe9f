#pragma once

// Stands for the icons the Finder shows (an app bundle's icon file, the generic document icon):
// the simulation has none of the real artwork, so an app's icon is a rounded square in a colour
// drawn from its bundle's path, with a light disc in it, so that two apps' icons tell apart in a
// picture; any other file's is a plain sheet with a folded corner. Both are 32 × 32 points and
// draw at any size.

#include <memory>
#include <string>

#include "Plataforma/Image.h"

namespace plataforma::simulada {

std::shared_ptr<Image> appIconImage(const std::string& bundlePath);
std::shared_ptr<Image> genericFileIconImage();

}  // namespace plataforma::simulada
