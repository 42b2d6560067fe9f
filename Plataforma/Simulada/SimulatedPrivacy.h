#pragma once

// Stands for the privacy grants of the machine (System Settings › Privacy & Security): whether the
// app is trusted for Accessibility and allowed to record the screen. Both start refused, are set by
// the test or the simulator, survive the app's relaunches, and are seen by the running app at once.
// Prompts and the rule that a screen-recording grant takes effect only at the next launch are not
// modelled here yet.

#include "Plataforma/Privacy.h"

namespace plataforma::simulada {

class SimulatedPrivacy final : public Privacy {
public:
    bool accessibilityTrusted() const override { return acessibilidade_; }
    bool screenCapturePreflight() const override { return gravacao_; }

    void setAccessibilityTrusted(bool granted) { acessibilidade_ = granted; }
    void setScreenCaptureAllowed(bool granted) { gravacao_ = granted; }

private:
    bool acessibilidade_ = false;
    bool gravacao_ = false;
};

}  // namespace plataforma::simulada
