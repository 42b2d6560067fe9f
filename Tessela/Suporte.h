#pragma once

#include "Plataforma/UserDefaults.h"

namespace tessela::Suporte {

// Looks for a crash report of the previous run and offers to send it. Arrives with the crash-report
// issue.
void verificarQuedaAnterior(plataforma::UserDefaults& defaults);

}  // namespace tessela::Suporte
