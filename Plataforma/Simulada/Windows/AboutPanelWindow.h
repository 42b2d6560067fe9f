#pragma once

// Stands for the standard About panel as a Mac draws it: a small titled panel without a title,
// the app's icon centred at the top, the app's name in bold below it, the version line, the
// credits in their own fonts, colours and alignment, wrapped within the panel, and the copyright
// line in the small font at the foot (none when it is blank).

#include <string>
#include <vector>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"

namespace plataforma::simulada {

DialogWindow aboutPanelWindow(const SimulatedTextSystem& text, const SimulatedApplication::AboutPanel& panel);

// The panel as lines of text: its name, the version line, the credits line by line and the
// copyright line, those below the name indented.
std::vector<std::string> describe(const SimulatedApplication::AboutPanel& panel);

}  // namespace plataforma::simulada
