#pragma once

#include "Plataforma/ScreenCapture.h"

namespace plataforma::nula {

// Nothing is on the screen to picture: the completions are dropped, as every block handed to the
// null main queue is.
class NullScreenCapture final : public ScreenCapture {
public:
    void getShareableContent(bool, bool, ContentHandler) override {}
    void captureImage(const SCContentFilter&, const SCStreamConfiguration&, ImageHandler) override {}
};

}  // namespace plataforma::nula
