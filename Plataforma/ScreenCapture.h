#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Valores/Geometry.h"

namespace plataforma {

// The capture service's own object for a window it listed (an SCWindow object on a Mac), opaque to
// the product. A filter needs it: a window's number alone makes no filter.
class SCWindowObject {
public:
    virtual ~SCWindowObject() = default;
};

// A window the capture service can picture (SCWindow). Its frame is in the window server's space:
// origin at the top left of the first screen, y down. Only a listing makes a window that can be
// captured: one made up from its number has no object, and its capture fails.
struct SCWindow {
    std::uint32_t windowID = 0;
    long windowLayer = 0;
    Rect frame;
    int owningProcessID = 0;
    bool isOnScreen = false;
    std::shared_ptr<const SCWindowObject> object;
};

// What may be captured now (SCShareableContent): its windows, front to back.
struct SCShareableContent {
    std::vector<SCWindow> windows;
};

// What one capture takes in: a single window, whatever covers it (SCContentFilter initialised with
// a desktop-independent window).
struct SCContentFilter {
    SCWindow window;

    static SCContentFilter desktopIndependentWindow(const SCWindow& window) { return {window}; }
};

// The size of the picture in pixels, and whether the pointer is drawn in it
// (SCStreamConfiguration).
struct SCStreamConfiguration {
    long width = 0;
    long height = 0;
    bool showsCursor = true;
};

// Why the capture service failed (an NSError of SCStreamErrorDomain): its code and description.
struct SCError {
    long code = 0;
    std::string localizedDescription;
};

// ScreenCaptureKit: what the screen shows, pictured without the product seeing how. Both calls
// return at once; their completion runs later, on the main queue, with a value or an error (on a
// Mac the framework calls back on a queue of its own, and the adapter hands the result to the main
// queue). Both need the Screen Recording grant (Privacy::screenCapturePreflight).
class ScreenCapture {
public:
    using ContentHandler = std::function<void(std::optional<SCShareableContent>, std::optional<SCError>)>;
    using ImageHandler = std::function<void(std::shared_ptr<const CGImage>, std::optional<SCError>)>;

    virtual ~ScreenCapture() = default;
    // SCShareableContent getExcludingDesktopWindows:onScreenWindowsOnly:completionHandler:.
    virtual void getShareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly,
                                     ContentHandler completion) = 0;
    // SCScreenshotManager captureImageWithFilter:configuration:completionHandler:.
    virtual void captureImage(const SCContentFilter& filter, const SCStreamConfiguration& configuration,
                              ImageHandler completion) = 0;
};

}  // namespace plataforma
