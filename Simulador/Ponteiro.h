#pragma once

#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace quandri_sim {

// Where the person's pointer is, as lines for "state": the point on its screen, counted from the
// screen's top-left corner as the pointer commands take it, the item under it, and what the app's
// watcher makes of it.
std::vector<std::string> linhasDoPonteiro(plataforma::simulada::SimulatedMac& mac);

}  // namespace quandri_sim
