#pragma once

// How a status item shows in the menu bar, drawn once for the bar's pictures and for the screen
// captures of its window: its image (a template in the bar's text colour), else its title in the
// 13-point menu font when it fits the item, else a symbol placeholder of its initials, as the real
// items show icons. In the bar's appearance: black on the light bar, white on the dark one (an image
// that is not a template keeps its own colours either way).

#include <cairo.h>
#include <string>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"

namespace plataforma::simulada {

inline constexpr CGFloat barFontSize = 13;

// The text centred in the rectangle (cairo points, y up), in the menu font unless told.
void drawCentredText(cairo_t* cairo, const SimulatedTextSystem& texts, const std::string& text, Rect in,
                     Color color, const Font& font = Font::menu(barFontSize));

// The item's content in its rectangle (cairo points, y up), with the pressed look when highlighted.
void drawStatusItem(cairo_t* cairo, const SimulatedTextSystem& texts, const BarItem& item, Rect r,
                    bool highlighted, Appearance appearance);

}  // namespace plataforma::simulada
