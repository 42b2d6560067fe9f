#pragma once

#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

class View;

// The layout engine (Auto Layout): the sizes view trees fit in under their constraints, and their
// subviews placed within a frame. What it computes is the platform's, as a Mac's constraint solver
// and its controls' intrinsic sizes are.
class ViewLayout {
public:
    virtual ~ViewLayout() = default;
    // The smallest size that satisfies the view's content and constraints.
    virtual Size fittingSize(const View& view) const = 0;
    // Places the view's subviews, and theirs, within its current frame.
    virtual void layoutSubtreeIfNeeded(View& view) = 0;
};

}  // namespace plataforma
