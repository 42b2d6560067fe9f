#pragma once

#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace quandri_sim {

// The app's items that are on the bar but cannot be seen, as lines for "state": under the notch
// of the screen, or under the front app's menus; none when every item of the app is in sight.
std::vector<std::string> linhasForaDaVista(plataforma::simulada::SimulatedMac& mac);

}  // namespace quandri_sim
