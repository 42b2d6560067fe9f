#pragma once

namespace velarim::Atualizacoes {

// Starts the software updater. The update service arrives with the updates issue; until then
// there is nothing to start.
void ligar();

}  // namespace velarim::Atualizacoes
