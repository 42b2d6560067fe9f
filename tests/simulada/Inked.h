#pragma once

#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma::simulada {

// Whether dark ink lies in the rectangle (points, y up) of the canvas.
inline bool inked(const CairoCanvas& canvas, Rect r) {
    for (double x = r.minX(); x < r.maxX(); x += 0.5)
        for (double y = r.minY(); y < r.maxY(); y += 0.5) {
            Color c = canvas.colorAt({x, y});
            if (c.alpha > 0.5 && c.red + c.green + c.blue < 1.5) return true;
        }
    return false;
}

}  // namespace plataforma::simulada
