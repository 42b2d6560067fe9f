#pragma once

#include "Plataforma/Layout.h"

namespace plataforma::nula {

// Lays nothing out: every view fits in no room, and frames stay as the product set them.
class NullViewLayout final : public ViewLayout {
public:
    Size fittingSize(const View&) const override { return {}; }
    void layoutSubtreeIfNeeded(View&) override {}
};

}  // namespace plataforma::nula
