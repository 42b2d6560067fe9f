#pragma once

#include <iosfwd>

#include "Simulador/Maquina.h"

namespace quandri_sim {

// The short tour: a launch, a later launch that collapses, a click that expands, the automatic
// re-collapse, a Command-drag of the arrow, the status menu with a choice in a submenu, "Como
// usar…" and its alert, and quitting.
int passear(Maquina& maquina, std::ostream& saida);

}  // namespace quandri_sim
