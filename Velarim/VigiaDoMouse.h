#pragma once

#include <functional>
#include <optional>

#include "Plataforma/Valores/Geometry.h"

namespace velarim {

// Watches the mouse over the menu bar and reports five happenings to the app. This form keeps the
// callbacks and the hooks; the event monitors that drive it arrive with the mouse-driven showing.
class VigiaDoMouse {
public:
    struct Acoes {
        std::function<void()> parouNosIcones;
        std::function<void()> saiuDaBarra;
        std::function<void()> rolouNosIcones;
        std::function<void()> clicouNaBarra;
        std::function<void()> arrastouNaBarra;
    };

    struct Local {
        bool naBarra = false;
        bool nosIcones = false;
    };

    explicit VigiaDoMouse(Acoes acoes) : acoes_(std::move(acoes)) {}

    // Where the pointer is now. Without the monitors the pointer is never reported on the bar.
    Local local() const { return {}; }

    std::function<std::optional<plataforma::Rect>()> areaExtra = [] {
        return std::optional<plataforma::Rect>();
    };
    std::function<std::optional<plataforma::ClosedRange<plataforma::CGFloat>>()> trechoDaSeta = [] {
        return std::optional<plataforma::ClosedRange<plataforma::CGFloat>>();
    };

private:
    Acoes acoes_;
};

}  // namespace velarim
