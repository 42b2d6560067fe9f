#pragma once

// Stands for the window server drawing one of the app's own windows: its shadow, its rounded
// corners (10 points), its background colour (the window background when it sets none), the content
// view drawn by the views' own code (ViewRenderer), and for a titled window its title bar over the
// top 28 points: a light strip with the title centred, or nothing but the three buttons when the
// bar is transparent and the title hidden. The close button is red when the window is closable;
// the other two are grey, as a window that cannot be made smaller or larger shows them. A full-size
// content view fills the whole window, under the bar; any other starts below it.
//
// describeWindow gives the window as lines of text, for the simulator to print: its title, then
// what it shows from top to bottom and left to right: labels by their text (without the spaces
// around it; a blank one is left out), images by their
// accessibility label, buttons by their title with the key that presses them. A borderless panel
// (the second bar, its balloon) is "Panel" with its frame, and its picture buttons by number, name
// and frame, in the pointer's terms: from the top-left corner of its screen, y down.

#include <cairo.h>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Windows.h"

namespace plataforma::simulada {

// The window with its bottom left at the point (the cairo context's points, y up).
void drawAppWindow(cairo_t* cairo, const SimulatedTextSystem& text, const ContentWindow& window, Size size,
                   Point origin);

std::vector<std::string> describeWindow(const ContentWindow& window);

// The red close button of a titled, closable window of the given size, as it is drawn: its frame
// in the window's points (origin at its bottom left, y up); nothing when the window has none.
std::optional<Rect> closeButtonFrame(const ContentWindow& window, Size size);

// A button of a window as the person finds it: its tag, its accessibility label (else its title),
// and its frame on the screen (global coordinates, y up), in the order of the tree.
struct WindowButton {
    long tag = 0;
    std::string name;
    Rect frame;
};
std::vector<WindowButton> windowButtons(const ContentWindow& window);

}  // namespace plataforma::simulada
