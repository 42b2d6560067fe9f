#pragma once

// The blur of a shadow's coverage: three box passes each way, which come close to a Gaussian. A
// window's shadow is the same from one picture to the next while the window stands still, so the
// last few blurs are kept and a coverage seen again is answered from them.

#include <cairo.h>

namespace plataforma::simulada {

// Blurs an A8 picture in place with the box radius that approximates the given standard deviation
// (in pixels).
void blurCoverage(cairo_surface_t* coverage, double sigma);

}  // namespace plataforma::simulada
