#pragma once

#include <optional>
#include <string>

#include "Plataforma/Valores/Geometry.h"

namespace velarim::Barra {

// A status item as the list mode plans with it: its app and its horizontal span on the bar.
struct ItemDoApp {
    // The owning app's bundle identifier.
    std::optional<std::string> app;
    // Left and right edges, x.
    plataforma::CGFloat inicio = 0;
    plataforma::CGFloat fim = 0;
    // The identifier of the item's first child; the system's own icons are known by it.
    std::optional<std::string> extra;
    friend bool operator==(const ItemDoApp&, const ItemDoApp&) = default;
};

// An item ending at most one point past the divider's left edge stands on its hidden side: the
// divider's own rounding may overlap it by that much.
inline bool doLadoEscondido(const ItemDoApp& item, plataforma::CGFloat divisaX) {
    return item.fim <= divisaX + 1.0;
}

}  // namespace velarim::Barra
