#pragma once

#include "Plataforma/OpenPanel.h"

namespace plataforma::nula {

// Nobody is there to choose: every panel is cancelled.
class NullOpenPanels final : public OpenPanels {
public:
    OpenPanelResult runModal(const OpenPanel&) override { return {}; }
};

}  // namespace plataforma::nula
