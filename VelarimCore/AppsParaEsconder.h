#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VelarimCore/ItemDoApp.h"

namespace velarim::Barra {

// The apps to switch off in the system's list: those with items left of the divider, left to
// right, once each. Never the app itself, never the system's own ("com.apple."), and never an app
// that also has an item right of the divider, which its row would hide too. No divider, no apps.
std::vector<std::string> appsParaEsconder(const std::vector<ItemDoApp>& itens,
                                          std::optional<plataforma::CGFloat> divisaX,
                                          const std::string& meuApp);

}  // namespace velarim::Barra
