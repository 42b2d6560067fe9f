#pragma once

#include "Plataforma/ScreenCapture.h"

namespace plataforma::mac {

// ScreenCaptureKit: the shareable content and screenshots of one window (SCScreenshotManager). The
// framework answers on a queue of its own; every completion is handed to the main queue. A listed
// window carries its SCWindow object, which the filter is made of.
class MacScreenCapture final : public ScreenCapture {
public:
    void getShareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly,
                             ContentHandler completion) override;
    void captureImage(const SCContentFilter& filter, const SCStreamConfiguration& configuration,
                      ImageHandler completion) override;
};

}  // namespace plataforma::mac
