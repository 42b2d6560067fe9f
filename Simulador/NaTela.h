#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace quandri_sim {

// What a person at the simulated Mac sees of it, read from the machine: the tour checks what it is
// about to say against these before it says it.

// The bar's items in sight (shown, on the screen and at least partly within its edges), left to right.
std::vector<plataforma::simulada::StatusItemInfo> itensAVista(plataforma::simulada::SimulatedMac& mac);
// The name a person calls an item by: its title, else its description.
std::string nomeDoItem(const plataforma::simulada::StatusItemInfo& item);

// The app's arrow, in either language, whether in sight or not.
std::optional<plataforma::simulada::StatusItemInfo> aSeta(plataforma::simulada::SimulatedMac& mac);
bool setaAVista(plataforma::simulada::SimulatedMac& mac);
// The arrow shows its collapsed symbol.
bool setaRecolhida(plataforma::simulada::SimulatedMac& mac);
// Other apps' items (and the system's) that are on the bar but out of sight; those under the notch,
// which only the notch hides, are not counted.
int iconesEscondidos(plataforma::simulada::SimulatedMac& mac);
// The name of the item in sight right of the arrow, when there is one.
std::optional<std::string> aDireitaDaSeta(plataforma::simulada::SimulatedMac& mac);
// The second bar's strip, up and taking the mouse, and its number of buttons; 0 when it is not up.
std::size_t botoesDaSegundaBarra(plataforma::simulada::SimulatedMac& mac);
// The item whose app's own menu is open below it, by name.
std::optional<std::string> menuDeOutroApp(plataforma::simulada::SimulatedMac& mac);

// What the person sees now, as a phrase: "the bar is collapsed with 14 icons out of sight, and the
// second bar is up with 14 icons".
std::string comoEsta(plataforma::simulada::SimulatedMac& mac);

}  // namespace quandri_sim
