#pragma once

// Stands for Auto Layout over the constraints the product uses, with these rules (the simulation's
// own, where a Mac's solver would give the same for these trees):
// - A fixed width or height constraint is the view's size on that side, whatever its content.
// - Otherwise a stack view fits its arranged subviews' fitting sizes, spacing apart, inside its edge
//   insets: in a row its width is the insets, the widths and the spacings, its height the insets and
//   the tallest (a column the other way round). It places them in that order, from the leading
//   inset, each at its fitting size and centred across the row.
// - A view whose subviews are pinned by their four edges fits the largest of them with its insets,
//   and lays them out filling its bounds less those insets.
// - A view with content of its own (a label's text, a button's title or image) fits its intrinsic
//   size; any other keeps its frame's size.

#include "Plataforma/Layout.h"

namespace plataforma::simulada {

class SimulatedLayout final : public ViewLayout {
public:
    Size fittingSize(const View& view) const override;
    void layoutSubtreeIfNeeded(View& view) override;
};

}  // namespace plataforma::simulada
