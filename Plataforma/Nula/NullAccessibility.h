#pragma once

#include <memory>

#include "Plataforma/Accessibility.h"

namespace plataforma::nula {

// An element that belongs to no app.
class NullElement final : public AXUIElement {};

// This process is never trusted: every read is refused at once.
class NullAccessibility final : public Accessibility {
public:
    AXUIElementRef createApplication(int) override { return std::make_shared<NullElement>(); }
    AXError setMessagingTimeout(const AXUIElement&, float) override { return AXError::success; }
    AXAttributeResult copyAttributeValue(const AXUIElement&, std::string_view) override {
        return AXAttributeResult::failed(AXError::apiDisabled);
    }
    AXMultipleAttributeResult copyMultipleAttributeValues(const AXUIElement&,
                                                          const std::vector<std::string>&) override {
        return {AXError::apiDisabled, {}};
    }
    AXError performAction(const AXUIElement&, std::string_view) override { return AXError::apiDisabled; }
};

}  // namespace plataforma::nula
