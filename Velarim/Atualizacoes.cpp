#include "Velarim/Atualizacoes.h"

namespace velarim::Atualizacoes {

void ligar() {}

}  // namespace velarim::Atualizacoes
