#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Simulador/Maquina.h"

namespace quandri_sim {

struct AjudaPedida {};
struct ErroDeUso {
    std::string mensagem;
};

// The options of quandri-sim's command line (without the program's name), --help, or what was
// wrong with it.
std::variant<Opcoes, AjudaPedida, ErroDeUso> lerLinhaDeComando(const std::vector<std::string>& argumentos);

const char* usoDoPrograma();

}  // namespace quandri_sim
