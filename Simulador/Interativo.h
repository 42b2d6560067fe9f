#pragma once

#include <iosfwd>

#include "Simulador/Maquina.h"

namespace quandri_sim {

// Reads the person's commands from the terminal, one a line, until "quit" or the end of input.
int conversar(Maquina& maquina, std::istream& entrada, std::ostream& saida, bool tempoReal);

}  // namespace quandri_sim
