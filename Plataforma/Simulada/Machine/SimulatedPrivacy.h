#pragma once

// Stands for the privacy grants of the machine (System Settings › Privacy & Security): whether the
// app is trusted for Accessibility and allowed to record the screen. Both start refused, are set by
// the test or the simulator, survive the app's relaunches, and are seen by the running app at once.
// The system's own prompts are answered by the scripted person: the Accessibility prompt (asked
// through AXIsProcessTrustedWithOptions) and the screen-recording request either grant at once or
// leave the grant as it was; each is counted. The rule that a screen-recording grant takes effect
// only at the next launch is not modelled.

#include "Plataforma/Privacy.h"

namespace plataforma::simulada {

class SimulatedPrivacy final : public Privacy {
public:
    bool accessibilityTrusted() const override { return acessibilidade_; }
    bool screenCapturePreflight() const override { return gravacao_; }

    bool accessibilityTrustedWithPrompt() override {
        ++pedidosDeAcessibilidade_;
        if (!acessibilidade_ && promptConcede_) acessibilidade_ = true;
        return acessibilidade_;
    }
    bool requestScreenCaptureAccess() override {
        ++pedidosDeGravacao_;
        if (!gravacao_ && pedidoConcede_) gravacao_ = true;
        return gravacao_;
    }

    void setAccessibilityTrusted(bool granted) { acessibilidade_ = granted; }
    void setScreenCaptureAllowed(bool granted) { gravacao_ = granted; }
    // Whether the person grants from the system's prompt at once.
    void setPromptGrantsAccessibility(bool grants) { promptConcede_ = grants; }
    void setRequestGrantsScreenCapture(bool grants) { pedidoConcede_ = grants; }
    int accessibilityPrompts() const { return pedidosDeAcessibilidade_; }
    int screenCaptureRequests() const { return pedidosDeGravacao_; }

private:
    bool acessibilidade_ = false;
    bool gravacao_ = false;
    bool promptConcede_ = false;
    bool pedidoConcede_ = false;
    int pedidosDeAcessibilidade_ = 0;
    int pedidosDeGravacao_ = 0;
};

}  // namespace plataforma::simulada
