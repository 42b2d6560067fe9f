#pragma once

#include <vector>

#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Valores/PropertyList.h"

// Reading the window server's list of windows. Its descriptions are untrusted dictionaries: one of
// a wrong shape or with a value of a wrong type doesn't match, and nothing here fails.
namespace velarim::JanelasDaBarra {

// The spans X … X + Width of the windows whose "kCGWindowLayer" is an integer equal to the layer
// and whose "kCGWindowBounds" has numbers under "X" and "Width", Width above 0; in list order.
std::vector<plataforma::ClosedRange<plataforma::CGFloat>> trechos(
    const plataforma::PropertyList::Array& janelas, long camada);

// Whether some window's "kCGWindowLayer" is an integer equal to the layer.
bool algumaNaCamada(const plataforma::PropertyList::Array& janelas, long camada);

// Whether some window of the process ("kCGWindowOwnerPID") lies above the layer: an app's open menu
// stands above the status items.
bool algumaDoProcessoAcima(const plataforma::PropertyList::Array& janelas, int processo, long camada);

// The numbers ("kCGWindowNumber") of the process's windows that reach below the menu bar, whose
// top is "kCGWindowBounds" Y 0 and height the bar's: whatever a pressed item opened (a menu, a
// popover, a panel) hangs there, while the app's status items sit in the bar.
std::vector<long> doProcessoForaDaBarra(const plataforma::PropertyList::Array& janelas, int processo,
                                        plataforma::CGFloat alturaDaBarra);

}  // namespace velarim::JanelasDaBarra
