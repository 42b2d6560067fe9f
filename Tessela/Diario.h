#pragma once

#include "Plataforma/Log.h"

namespace tessela {

// The kit's logger: its own subsystem, whatever app it is built into, with the category "tessela".
plataforma::Logger diario();

}  // namespace tessela
