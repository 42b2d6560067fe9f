#include "Tessela/UmSoAberto.h"

namespace tessela::UmSoAberto {

void fecharCopiasAntigas() {}

}  // namespace tessela::UmSoAberto
