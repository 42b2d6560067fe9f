#pragma once

#include "Plataforma/Privacy.h"

namespace plataforma::nula {

// Nothing is granted, and asking grants nothing.
class NullPrivacy final : public Privacy {
public:
    bool accessibilityTrusted() const override { return false; }
    bool screenCapturePreflight() const override { return false; }
    bool accessibilityTrustedWithPrompt() override { return false; }
    bool requestScreenCaptureAccess() override { return false; }
};

}  // namespace plataforma::nula
