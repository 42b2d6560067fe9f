/*
 * Shortens the frame's height alone to get the visible frame, which with y up trims the top, and
 * reports no main screen for an empty list.
 */
#include "Plataforma/Simulada/SimulatedScreens.h"

#include "Plataforma/Simulada/MenuBar.h"

namespace plataforma::simulada {

Screen SimulatedScreens::withMenuBar(Rect frame) {
    Rect visivel = frame;
    visivel.size.height = frame.height() - MenuBar::thickness;
    return Screen{frame, visivel};
}

std::optional<Screen> SimulatedScreens::mainScreen() const {
    if (telas_.empty()) return std::nullopt;
    return telas_.front();
}

}  // namespace plataforma::simulada
