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
    bool accessibilityTrusted() const override { return accessibility_; }
    bool screenCapturePreflight() const override { return recording_; }

    bool accessibilityTrustedWithPrompt() override {
        ++accessibilityRequests_;
        if (!accessibility_ && promptGrants_) accessibility_ = true;
        return accessibility_;
    }
    bool requestScreenCaptureAccess() override {
        ++recordingRequests_;
        if (!recording_ && requestGrants_) recording_ = true;
        return recording_;
    }

    void setAccessibilityTrusted(bool granted) { accessibility_ = granted; }
    void setScreenCaptureAllowed(bool granted) { recording_ = granted; }
    // Whether the person grants from the system's prompt at once.
    void setPromptGrantsAccessibility(bool grants) { promptGrants_ = grants; }
    void setRequestGrantsScreenCapture(bool grants) { requestGrants_ = grants; }
    int accessibilityPrompts() const { return accessibilityRequests_; }
    int screenCaptureRequests() const { return recordingRequests_; }

private:
    bool accessibility_ = false;
    bool recording_ = false;
    bool promptGrants_ = false;
    bool requestGrants_ = false;
    int accessibilityRequests_ = 0;
    int recordingRequests_ = 0;
};

}  // namespace plataforma::simulada
