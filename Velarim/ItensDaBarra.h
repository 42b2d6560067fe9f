#pragma once

#include <optional>

#include "Plataforma/Valores/Geometry.h"

namespace velarim::ItensDaBarra {

// Writes the menu-bar diagnostics to the log. Reading the bar through Accessibility arrives with
// the item-discovery issue; until then there is nothing to write.
void anotarNoDiario();

// The frame of the app's own first status item as Accessibility reports it; absent until item
// discovery exists.
std::optional<plataforma::Rect> meuIcone();

}  // namespace velarim::ItensDaBarra
