#pragma once

namespace velarim::BoasVindasDoApp {

// Shows the welcome window. The window arrives with the welcome issue; until then nothing shows.
void mostrar();

}  // namespace velarim::BoasVindasDoApp
