#include "Plataforma/Mac/MacPrivacy.h"

#import <ApplicationServices/ApplicationServices.h>
#import <CoreGraphics/CoreGraphics.h>
#import <Foundation/Foundation.h>

namespace plataforma::mac {

bool MacPrivacy::accessibilityTrusted() const { return AXIsProcessTrusted(); }

bool MacPrivacy::screenCapturePreflight() const { return CGPreflightScreenCaptureAccess(); }

bool MacPrivacy::accessibilityTrustedWithPrompt() {
    NSDictionary* options = @{(__bridge NSString*)kAXTrustedCheckOptionPrompt : @YES};
    return AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)options);
}

bool MacPrivacy::requestScreenCaptureAccess() { return CGRequestScreenCaptureAccess(); }

}  // namespace plataforma::mac
