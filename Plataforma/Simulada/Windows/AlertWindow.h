#pragma once

// Stands for the window of a modal alert, as a Mac draws it for an app without a window of its
// own: the app's icon at the top left, the message in bold beside it, the informative text below
// in the small font, wrapped within the text column, and the buttons in a row at the bottom right.
// The first button is the rightmost and the default one (Return presses it), drawn in the accent
// colour; each later button stands left of the one before. An alert without buttons shows one,
// "OK". The window is 420 points wide, wider only when its buttons need the room.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Alert.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"

namespace plataforma::simulada {

// The titles of the buttons the alert shows, in the order it was given them (first = default).
std::vector<std::string> alertButtons(const Alert& alert);
// The response a button answers with, found by its title; absent when the alert has no such one.
std::optional<long> alertResponse(const Alert& alert, std::string_view buttonTitle);

DialogWindow alertWindow(const SimulatedTextSystem& text, const Alert& alert);

// The alert as lines of text: its message, its informative text line by line (indented), and its
// buttons in order with their responses, the default one marked.
std::vector<std::string> describe(const Alert& alert);

}  // namespace plataforma::simulada
