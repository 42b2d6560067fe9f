#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VelarimCore/ItemDoApp.h"

namespace velarim::Barra {

// The names of the system's controllable icons left of the divider, left to right, once each.
// No divider, no icons.
std::vector<std::string> sistemaParaEsconder(const std::vector<ItemDoApp>& itens,
                                             std::optional<plataforma::CGFloat> divisaX);

}  // namespace velarim::Barra
