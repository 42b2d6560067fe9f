#pragma once

#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// A window as the product observes and moves it. Frames are in screen coordinates with the origin
// at the bottom left of the main screen. The platform owns its windows: the product holds a pointer
// to one only while the object that handed it out (a status item's button) lives, and asks that
// object again rather than keeping the pointer. Every call is synchronous, on the main thread.
class Window {
public:
    virtual ~Window() = default;
    virtual Rect frame() const = 0;
    virtual bool isVisible() const = 0;
    virtual void orderOut() = 0;
};

}  // namespace plataforma
