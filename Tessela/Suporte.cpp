#include "Tessela/Suporte.h"

namespace tessela::Suporte {

void verificarQuedaAnterior(plataforma::UserDefaults&) {}

}  // namespace tessela::Suporte
