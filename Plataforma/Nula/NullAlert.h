#pragma once

#include "Plataforma/Alert.h"

namespace plataforma::nula {

// No one to ask: every alert is answered at once with its first button, the default one.
class NullAlertPresenter final : public AlertPresenter {
public:
    long runModal(const Alert&) override { return alertFirstButtonReturn; }
};

}  // namespace plataforma::nula
