#pragma once

#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace quandri_sim {

// On macOS 27, the rows of the system's list of apps allowed in the menu bar for the desktop's apps
// that have items, as the file on the simulated disk holds them: one line each, in the bar's order.
// Nothing on an older system.
std::vector<std::string> linhasDaLista(plataforma::simulada::SimulatedMac& mac);

}  // namespace quandri_sim
