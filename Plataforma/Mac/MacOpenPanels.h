#pragma once

// Open panels on NSOpenPanel.

#include "Plataforma/OpenPanel.h"

namespace plataforma::mac {

class MacOpenPanels final : public OpenPanels {
public:
    OpenPanelResult runModal(const OpenPanel& panel) override;
};

}  // namespace plataforma::mac
