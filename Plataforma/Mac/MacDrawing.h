#pragma once

// The seam's drawing context on a Core Graphics context: what a drawing handler or a view's draw
// gets while AppKit draws an image or a view.

#import <CoreGraphics/CoreGraphics.h>

#include "Plataforma/Drawing.h"

namespace plataforma::mac {

class MacGraphicsContext final : public GraphicsContext {
public:
    // Lends the context for one call; `flipped` says whether its y axis points down (a flipped
    // view or image), which a PDF page is drawn upright in.
    MacGraphicsContext(CGContextRef context, bool flipped) : context_(context), flipped_(flipped) {}

    CGContextRef cgContext() const { return context_; }
    bool isFlipped() const { return flipped_; }

    void saveGState() override;
    void restoreGState() override;
    void setFillColor(Color color) override;
    void setStrokeColor(Color color) override;
    void setShadow(const Shadow& shadow) override;
    void fill(const Path& path) override;
    void stroke(const Path& path, const StrokeStyle& style) override;
    void drawPDF(const Data& document, Rect into, CGFloat fraction) override;

private:
    CGContextRef context_;
    bool flipped_;
};

// A new path for the seam's path (the caller releases it). A rounded rectangle's radii are
// clamped to half its sides, which Core Graphics otherwise refuses.
CGPathRef createCGPath(const Path& path);
// The first page's media box of a PDF document; absent when the data is no PDF with a page.
std::optional<Rect> pdfFirstPageBounds(const Data& document);

}  // namespace plataforma::mac
