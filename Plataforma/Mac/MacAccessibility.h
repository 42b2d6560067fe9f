#pragma once

#include "Plataforma/Accessibility.h"

namespace plataforma::mac {

// The Accessibility interface of other apps (ApplicationServices' AXUIElement calls). Elements are
// the system's AXUIElementRefs, held for as long as the product holds the seam's reference.
class MacAccessibility final : public Accessibility {
public:
    AXUIElementRef createApplication(int processIdentifier) override;
    AXError setMessagingTimeout(const AXUIElement& element, float seconds) override;
    AXAttributeResult copyAttributeValue(const AXUIElement& element, std::string_view attribute) override;
    AXMultipleAttributeResult copyMultipleAttributeValues(
        const AXUIElement& element, const std::vector<std::string>& attributes) override;
    AXError performAction(const AXUIElement& element, std::string_view action) override;
};

}  // namespace plataforma::mac
