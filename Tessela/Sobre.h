#pragma once

#include <optional>
#include <string>

namespace tessela::Sobre {

// The system's standard About panel with a centred credits text: the footer in a small monospaced
// face and, when given, the details below it in place of the standard copyright line.
void mostrar(std::string rodape, std::optional<std::string> detalhes);

}  // namespace tessela::Sobre
