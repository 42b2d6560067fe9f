#pragma once

#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// A window as the product observes and moves it. Frames are in screen coordinates with the origin
// at the bottom left of the main screen.
class Window {
public:
    virtual ~Window() = default;
    virtual Rect frame() const = 0;
    virtual bool isVisible() const = 0;
    virtual void orderOut() = 0;
};

}  // namespace plataforma
