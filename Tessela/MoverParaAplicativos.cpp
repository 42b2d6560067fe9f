#include "Tessela/MoverParaAplicativos.h"

namespace tessela::MoverParaAplicativos {

void oferecerSePreciso() {}

}  // namespace tessela::MoverParaAplicativos
