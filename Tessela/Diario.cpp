/*
 * Returns a Logger by value on each call, with fixed subsystem and category.
 */
#include "Tessela/Diario.h"

namespace tessela {

plataforma::Logger diario() { return plataforma::Logger("com.velarim.Tessela", "tessela"); }

}  // namespace tessela
