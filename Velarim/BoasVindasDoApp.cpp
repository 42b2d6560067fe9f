#include "Velarim/BoasVindasDoApp.h"

namespace velarim::BoasVindasDoApp {

void mostrar() {}

}  // namespace velarim::BoasVindasDoApp
