#pragma once

#include "Plataforma/Simulada/MenuBar/MenuBar.h"

namespace quandri_sim {

// How the one-line rendering of the menu bar shows the app's own items, which carry pictures and
// not titles: by their accessibility descriptions, in either language.
inline const plataforma::simulada::MenuBar::Legend& legenda() {
    static const plataforma::simulada::MenuBar::Legend mapa{
        {"Esconder ícones", "››"}, {"Mostrar ícones escondidos", "‹‹"}, {"Barrinha do Quandri", "│"},
        {"Hide icons", "››"},      {"Show hidden icons", "‹‹"},         {"Quandri divider", "│"},
    };
    return mapa;
}

}  // namespace quandri_sim
