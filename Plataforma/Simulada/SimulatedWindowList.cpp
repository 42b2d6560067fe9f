#include "Plataforma/Simulada/SimulatedWindowList.h"

namespace plataforma::simulada {

std::optional<PropertyList::Array> SimulatedWindowList::copyWindowInfo(bool onScreenOnly) const {
    PropertyList::Array lista;
    for (const auto& j : janelas_()) {
        if (onScreenOnly && !j.onScreen) continue;
        lista.push_back(PropertyList::Dictionary{
            {"kCGWindowLayer", PropertyList(j.layer)},
            {"kCGWindowBounds", PropertyList::Dictionary{{"X", PropertyList(j.bounds.minX())},
                                                         {"Y", PropertyList(j.bounds.minY())},
                                                         {"Width", PropertyList(j.bounds.width())},
                                                         {"Height", PropertyList(j.bounds.height())}}},
            {"kCGWindowOwnerPID", PropertyList(j.ownerPID)},
            {"kCGWindowIsOnscreen", PropertyList(j.onScreen)},
        });
    }
    return lista;
}

}  // namespace plataforma::simulada
