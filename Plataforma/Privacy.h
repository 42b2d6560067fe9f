#pragma once

namespace plataforma {

// The privacy grants the product depends on: Accessibility (AXIsProcessTrusted) and Screen
// Recording (CGPreflightScreenCaptureAccess).
class Privacy {
public:
    virtual ~Privacy() = default;
    virtual bool accessibilityTrusted() const = 0;
    virtual bool screenCapturePreflight() const = 0;
    // AXIsProcessTrustedWithOptions with the prompt option: the system may show its own prompt.
    virtual bool accessibilityTrustedWithPrompt() = 0;
    // CGRequestScreenCaptureAccess.
    virtual bool requestScreenCaptureAccess() = 0;
};

}  // namespace plataforma
