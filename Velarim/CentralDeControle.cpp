#include "Velarim/CentralDeControle.h"

namespace velarim::CentralDeControle {

void anotarNoDiario() {}

void abrirMarcador() {}

std::optional<plataforma::PropertyList::Dictionary> lerArquivo() { return std::nullopt; }

void pedirAcesso() {}

}  // namespace velarim::CentralDeControle
