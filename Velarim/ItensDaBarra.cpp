#include "Velarim/ItensDaBarra.h"

namespace velarim::ItensDaBarra {

void anotarNoDiario() {}

std::optional<plataforma::Rect> meuIcone() { return std::nullopt; }

}  // namespace velarim::ItensDaBarra
