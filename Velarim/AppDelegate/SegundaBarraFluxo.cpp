// The second bar's flow. Its pictures and clicks arrive with the second-bar issues.

#include "Velarim/AppDelegate/AppDelegate.h"

namespace velarim {

void AppDelegate::fotografarVisiveis() {}

void AppDelegate::mostrarSegundaBarra() {}

void AppDelegate::clicouNaSegundaBarra(const std::string&) {}

}  // namespace velarim
