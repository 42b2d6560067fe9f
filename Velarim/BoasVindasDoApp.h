#pragma once

#include <string>

#include "Tessela/BoasVindas.h"

namespace velarim::BoasVindasDoApp {

// The app's welcome content, in the app's language.
tessela::BoasVindas::Conteudo conteudo();
// Shows the welcome window with the app's content.
void mostrar();
// The welcome window's title, "Bem-vindo ao Quandri" localised, found once per process.
const std::string& titulo();

}  // namespace velarim::BoasVindasDoApp
