#pragma once

// Modal alerts on NSAlert.

#include "Plataforma/Alert.h"

namespace plataforma::mac {

class MacAlertPresenter final : public AlertPresenter {
public:
    long runModal(const Alert& alert) override;
};

}  // namespace plataforma::mac
