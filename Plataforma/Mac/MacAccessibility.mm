#include "Plataforma/Mac/MacAccessibility.h"

#import <ApplicationServices/ApplicationServices.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

// One system element; it holds its own reference.
class MacAXUIElement final : public AXUIElement {
public:
    // Takes over a reference the caller owns (a Create or Copy call's).
    explicit MacAXUIElement(::AXUIElementRef owned) : element_(owned) {}
    ~MacAXUIElement() override { CFRelease(element_); }
    MacAXUIElement(const MacAXUIElement&) = delete;
    MacAXUIElement& operator=(const MacAXUIElement&) = delete;

    ::AXUIElementRef element() const { return element_; }

private:
    ::AXUIElementRef element_;
};

// Elements made by another platform are not this system's: handed here, they are an illegal
// argument rather than a crash.
::AXUIElementRef systemElement(const AXUIElement& element) {
    const auto* mac = dynamic_cast<const MacAXUIElement*>(&element);
    return mac ? mac->element() : nullptr;
}

AXError toSeam(::AXError error) { return static_cast<AXError>(static_cast<int>(error)); }

AXUIElementRef retained(CFTypeRef element) {
    return std::make_shared<MacAXUIElement>(
        static_cast<::AXUIElementRef>(const_cast<void*>(CFRetain(element))));
}

// An attribute's value as the seam tells the kinds apart; an AXValue holding an error is that error.
AXAttributeResult toResult(CFTypeRef value) {
    if (!value || CFGetTypeID(value) == CFNullGetTypeID()) return AXAttributeResult::failed(AXError::noValue);
    const CFTypeID type = CFGetTypeID(value);
    if (type == AXUIElementGetTypeID()) return {AXError::success, retained(value)};
    if (type == CFStringGetTypeID()) return {AXError::success, toString((__bridge NSString*)value)};
    if (type == CFArrayGetTypeID()) {
        auto array = static_cast<CFArrayRef>(value);
        std::vector<AXUIElementRef> elements;
        for (CFIndex i = 0, n = CFArrayGetCount(array); i < n; ++i) {
            CFTypeRef member = CFArrayGetValueAtIndex(array, i);
            if (!member || CFGetTypeID(member) != AXUIElementGetTypeID())
                return {AXError::success, AXOtherValue{}};
            elements.push_back(retained(member));
        }
        return {AXError::success, std::move(elements)};
    }
    if (type == AXValueGetTypeID()) {
        auto axValue = static_cast<AXValueRef>(value);
        switch (AXValueGetType(axValue)) {
            case kAXValueTypeCGPoint: {
                CGPoint point;
                if (AXValueGetValue(axValue, kAXValueTypeCGPoint, &point))
                    return {AXError::success, toPoint(point)};
                break;
            }
            case kAXValueTypeCGSize: {
                CGSize size;
                if (AXValueGetValue(axValue, kAXValueTypeCGSize, &size))
                    return {AXError::success, toSize(size)};
                break;
            }
            case kAXValueTypeAXError: {
                ::AXError error = kAXErrorSuccess;
                if (AXValueGetValue(axValue, kAXValueTypeAXError, &error))
                    return AXAttributeResult::failed(toSeam(error));
                break;
            }
            default:
                break;
        }
    }
    return {AXError::success, AXOtherValue{}};
}

}  // namespace

AXUIElementRef MacAccessibility::createApplication(int processIdentifier) {
    ::AXUIElementRef element = AXUIElementCreateApplication(static_cast<pid_t>(processIdentifier));
    if (!element) return nullptr;
    return std::make_shared<MacAXUIElement>(element);
}

AXError MacAccessibility::setMessagingTimeout(const AXUIElement& element, float seconds) {
    ::AXUIElementRef system = systemElement(element);
    if (!system || seconds < 0) return AXError::illegalArgument;
    return toSeam(AXUIElementSetMessagingTimeout(system, seconds));
}

AXAttributeResult MacAccessibility::copyAttributeValue(const AXUIElement& element,
                                                       std::string_view attribute) {
    ::AXUIElementRef system = systemElement(element);
    if (!system) return AXAttributeResult::failed(AXError::illegalArgument);
    CFTypeRef value = nullptr;
    const ::AXError error =
        AXUIElementCopyAttributeValue(system, (__bridge CFStringRef)toNSString(attribute), &value);
    if (error != kAXErrorSuccess) {
        if (value) CFRelease(value);
        return AXAttributeResult::failed(toSeam(error));
    }
    AXAttributeResult result = toResult(value);
    if (value) CFRelease(value);
    return result;
}

AXMultipleAttributeResult MacAccessibility::copyMultipleAttributeValues(
    const AXUIElement& element, const std::vector<std::string>& attributes) {
    ::AXUIElementRef system = systemElement(element);
    if (!system) return {AXError::illegalArgument, {}};
    NSArray<NSString*>* names = toNSStringArray(attributes);
    CFArrayRef values = nullptr;
    // No options: an attribute in error takes its place as an AXValue holding the error, and the
    // call goes on with the others.
    const ::AXError error = AXUIElementCopyMultipleAttributeValues(
        system, (__bridge CFArrayRef)names, AXCopyMultipleAttributeOptions(0), &values);
    if (error != kAXErrorSuccess || !values) {
        if (values) CFRelease(values);
        return {error != kAXErrorSuccess ? toSeam(error) : AXError::failure, {}};
    }
    AXMultipleAttributeResult result;
    const CFIndex count = CFArrayGetCount(values);
    for (std::size_t i = 0; i < attributes.size(); ++i)
        result.values.push_back(static_cast<CFIndex>(i) < count
                                    ? toResult(CFArrayGetValueAtIndex(values, CFIndex(i)))
                                    : AXAttributeResult::failed(AXError::noValue));
    CFRelease(values);
    return result;
}

AXError MacAccessibility::performAction(const AXUIElement& element, std::string_view action) {
    ::AXUIElementRef system = systemElement(element);
    if (!system) return AXError::illegalArgument;
    return toSeam(AXUIElementPerformAction(system, (__bridge CFStringRef)toNSString(action)));
}

}  // namespace plataforma::mac
