#pragma once

#include "Plataforma/Privacy.h"

namespace plataforma::mac {

// The Accessibility grant (AXIsProcessTrusted, with the system's prompt when asked) and Screen
// Recording's (CGPreflightScreenCaptureAccess, CGRequestScreenCaptureAccess).
class MacPrivacy final : public Privacy {
public:
    bool accessibilityTrusted() const override;
    bool screenCapturePreflight() const override;
    bool accessibilityTrustedWithPrompt() override;
    bool requestScreenCaptureAccess() override;
};

}  // namespace plataforma::mac
