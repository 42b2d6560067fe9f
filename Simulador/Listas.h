#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Menu.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace quandri_sim {

// What is there to name, for messages that tell the person what they could have typed.

// The titles a `choose` can name in the menu: shown items that are neither separators nor views.
std::vector<std::string> titulosDoMenu(const plataforma::Menu& menu);
// The accessibility labels of the controls in the menu's custom rows.
std::vector<std::string> rotulosDoMenu(const plataforma::Menu& menu);
// The items that show on the screen, left to right, by the text a click can name them by.
std::vector<std::string> itensNaTela(const plataforma::simulada::SimulatedMac& mac);

// The path as the menu's titles spell it, each title matched as the person types it (see
// comoSeDigita); a title that matches none is left as typed.
std::vector<std::string> caminhoDoMenu(const plataforma::Menu& menu, std::vector<std::string> digitado);
// The titles of the buttons in Quandri's windows on the screen, front first.
std::vector<std::string> botoesDasJanelas(plataforma::simulada::SimulatedMac& mac);

// Why the path of titles names no item that can be chosen in the menu, or nothing when it does.
std::optional<std::string> problemaDoCaminho(const plataforma::Menu& menu,
                                             const std::vector<std::string>& caminho);

// "A", "B", "C" with each quoted and cut as messages quote input; "(none)" for no names.
std::string listar(const std::vector<std::string>& nomes);

}  // namespace quandri_sim
