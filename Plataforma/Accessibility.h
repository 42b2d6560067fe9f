#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// What a call of the Accessibility interface answers besides a value (AXError). Only the codes
// the product tells apart are named; any other comes back as its number.
enum class AXError : int {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    // The element no longer exists in its app.
    invalidUIElement = -25202,
    // The app is busy or gone, or did not answer before the messaging timeout ran out.
    cannotComplete = -25204,
    attributeUnsupported = -25205,
    actionUnsupported = -25206,
    // The app does not support the interface.
    notImplemented = -25208,
    // This process is not trusted (Privacy::accessibilityTrusted is false).
    apiDisabled = -25211,
    noValue = -25212,
};

// An element of some app's interface (AXUIElementRef): a handle the system makes, opaque to the
// product; copies of the reference share it. Which app it belongs to is the system's business.
class AXUIElement {
public:
    virtual ~AXUIElement() = default;
};
using AXUIElementRef = std::shared_ptr<const AXUIElement>;

// A value of a kind the product does not read: a number, a Boolean, an AXValue of another type, an
// array whose members are not all elements.
struct AXOtherValue {
    friend bool operator==(const AXOtherValue&, const AXOtherValue&) = default;
};

// An attribute's value, of the kinds the product tells apart: an element, a list of elements, a
// text, an AXValue holding a point or a size (AXValueGetValue with kAXValueCGPointType or
// kAXValueCGSizeType), anything else. Points are in the Accessibility space: origin at the top
// left of the first screen, y down.
using AXAttributeValue =
    std::variant<AXUIElementRef, std::vector<AXUIElementRef>, std::string, Point, Size, AXOtherValue>;

// One attribute as read: its value, or the error the system gave in its place.
struct AXAttributeResult {
    AXError error = AXError::success;
    // Meaningful only when error is success.
    AXAttributeValue value = AXOtherValue{};

    static AXAttributeResult failed(AXError error) { return {error, AXOtherValue{}}; }
    bool ok() const { return error == AXError::success; }
    // The value when the read succeeded and it is of that kind, else null.
    template <typename T>
    const T* as() const {
        return ok() ? std::get_if<T>(&value) : nullptr;
    }
};

// Several attributes read in one call: the call's own error (the app did not answer at all, this
// process is not trusted), and on success one result for each attribute asked, in order.
struct AXMultipleAttributeResult {
    AXError error = AXError::success;
    std::vector<AXAttributeResult> values;
};

// The Accessibility interface of other apps (ApplicationServices). Whether this process may use it
// is a privacy grant: Privacy::accessibilityTrusted (AXIsProcessTrusted) and its prompt form.
//
// Every read is a round trip to the app that owns the element and blocks the calling thread until
// the app answers or the element's messaging timeout runs out: an app that does not answer costs
// the whole timeout, then cannotComplete. The product reads on the main thread, so that time is
// the person's.
class Accessibility {
public:
    // The default messaging timeout, what 0 restores (about 6 s on a Mac).
    static constexpr float defaultMessagingTimeout = 6;

    virtual ~Accessibility() = default;
    // AXUIElementCreateApplication: the element of the app with that process identifier. Made
    // here, asking the app nothing; whether the app is there shows at the first read.
    virtual AXUIElementRef createApplication(int processIdentifier) = 0;
    // AXUIElementSetMessagingTimeout: for this exact element only, not for the elements read from
    // it (they keep the default); 0 restores the default, a negative value is illegalArgument.
    virtual AXError setMessagingTimeout(const AXUIElement& element, float seconds) = 0;
    // AXUIElementCopyAttributeValue: one round trip.
    virtual AXAttributeResult copyAttributeValue(const AXUIElement& element, std::string_view attribute) = 0;
    // AXUIElementCopyMultipleAttributeValues without stopping on errors: one round trip for all of
    // them, each attribute with its own value or error.
    virtual AXMultipleAttributeResult copyMultipleAttributeValues(
        const AXUIElement& element, const std::vector<std::string>& attributes) = 0;
    // AXUIElementPerformAction ("AXPress" clicks the element): one round trip, blocking the calling
    // thread as a read does. An app whose menu tracking holds its main thread answers only once the
    // menu closes, or cannotComplete when the element's timeout runs out first. The product calls it
    // off the main thread.
    virtual AXError performAction(const AXUIElement& element, std::string_view action) = 0;
};

}  // namespace plataforma
