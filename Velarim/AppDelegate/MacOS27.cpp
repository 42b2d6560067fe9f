// The list mode of macOS 27: hiding apps through the system's "Allow in the menu bar" list. It
// arrives with the list-mode issues; until then a list collapse hides nothing.

#include "Velarim/AppDelegate/AppDelegate.h"

namespace velarim {

void AppDelegate::recolherNoMacOS27(long) {}

void AppDelegate::devolverNoMacOS27() {}

// The list-mode issue fills it: the strip of the apps hidden through the list.
void AppDelegate::mostrarSegundaBarraNoMacOS27(const plataforma::Screen&, plataforma::CGFloat) {}
// Shows the one app of the key through the list; the list-mode issue fills it in.
void AppDelegate::mostrarSoUmNoMacOS27(const std::string&) {}

}  // namespace velarim
