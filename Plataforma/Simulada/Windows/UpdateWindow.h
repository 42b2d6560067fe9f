#pragma once

// Stands for the update framework's own window for a newer version, as it draws it: a titled
// window ("Software Update") with the app's icon at the top left; beside it the heading in bold,
// the line with both versions, "Release Notes:" and the notes in a white box; at the bottom
// "Skip This Version" at the left of the text column, and "Remind Me Later" and the default
// "Install Update" at the right.

#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedUpdateFramework.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"

namespace plataforma::simulada {

DialogWindow updateWindow(const SimulatedTextSystem& text,
                          const SimulatedUpdateFramework::UpdateWindow& window);

// The window as lines of text: the heading, the versions line, the notes line by line, and the
// buttons left to right, the default one marked.
std::vector<std::string> describe(const SimulatedUpdateFramework::UpdateWindow& window);

}  // namespace plataforma::simulada
