#pragma once

// Stands for the open panel's window as the pictures draw it: a titled window 560 points wide with
// the panel's message at the top, the folder it shows in a box, the item it opened on in a second
// box below (marked when the delegate leaves it dim), and Cancel and the prompt (the default, at the
// right) at the bottom right. The browser's sidebar and columns are left out.

#include "Plataforma/OpenPanel.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"

namespace plataforma::simulada {

DialogWindow openPanelWindow(const SimulatedTextSystem& text, const OpenPanel& panel);

}  // namespace plataforma::simulada
