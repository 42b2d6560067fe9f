#pragma once

// Stands for the window server's list of windows (CGWindowListCopyWindowInfo): every status item's
// window at the status level (25), and the open menu's window at the pop-up menu level (101), each
// with its owner's process identifier and its bounds in the top-left-origin space of the main
// screen. Ordinary windows and panels join the list when the simulation has them.

#include <functional>
#include <vector>

#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/WindowList.h"

namespace plataforma::simulada {

struct WindowDescription {
    long layer = 0;
    // Top-left origin, y down.
    Rect bounds;
    int ownerPID = 0;
    bool onScreen = true;
};

class SimulatedWindowList final : public WindowList {
public:
    static constexpr long statusLevel = 25;
    static constexpr long popUpMenuLevel = 101;

    explicit SimulatedWindowList(std::function<std::vector<WindowDescription>()> windows)
        : janelas_(std::move(windows)) {}

    std::optional<PropertyList::Array> copyWindowInfo(bool onScreenOnly) const override;
    long statusWindowLevel() const override { return statusLevel; }
    long popUpMenuWindowLevel() const override { return popUpMenuLevel; }

private:
    std::function<std::vector<WindowDescription>()> janelas_;
};

}  // namespace plataforma::simulada
