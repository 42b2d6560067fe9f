#pragma once

namespace plataforma {

// The privacy grants the product depends on: Accessibility (AXIsProcessTrusted) and Screen
// Recording (CGPreflightScreenCaptureAccess).
class Privacy {
public:
    virtual ~Privacy() = default;
    virtual bool accessibilityTrusted() const = 0;
    virtual bool screenCapturePreflight() const = 0;
};

}  // namespace plataforma
