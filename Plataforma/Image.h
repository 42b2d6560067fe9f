#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Drawing.h"

namespace plataforma {

// A PDF document's first page as an image representation, with its bounds in points.
class PDFImageRep {
public:
    // Absent when the data is not a PDF document with a page.
    static std::optional<PDFImageRep> imageRepWithData(Data document);

    Rect bounds() const { return bounds_; }
    const Data& document() const { return document_; }
    // Draws the whole page into the rectangle, source over, at the given opacity.
    void drawInRect(GraphicsContext& context, Rect into, CGFloat fraction) const {
        context.drawPDF(document_, into, fraction);
    }

private:
    PDFImageRep(Data document, Rect bounds) : document_(std::move(document)), bounds_(bounds) {}
    Data document_;
    Rect bounds_;
};

// An image drawn on demand by a handler, as the platform's images made with a drawing handler:
// the handler is called with the destination rectangle whenever the image is drawn.
class Image {
public:
    using DrawingHandler = std::function<bool(GraphicsContext&, Rect)>;

    static std::shared_ptr<Image> withDrawingHandler(Size size, bool flipped, DrawingHandler handler) {
        return std::shared_ptr<Image>(new Image(size, flipped, std::move(handler)));
    }
    // One of the system's symbol images (imageWithSystemSymbolName:accessibilityDescription:); a
    // new image each time, absent when the system has no such symbol.
    static std::shared_ptr<Image> systemSymbol(const std::string& name,
                                               std::optional<std::string> accessibilityDescription);

    Size size() const { return size_; }
    bool isFlipped() const { return flipped_; }
    bool isTemplate() const { return template_; }
    void setTemplate(bool value) { template_ = value; }
    const std::optional<std::string>& accessibilityDescription() const { return descricao_; }
    void setAccessibilityDescription(std::optional<std::string> text) { descricao_ = std::move(text); }

    // Draws the image into the rectangle of the context; false when the handler reported failure.
    bool drawInRect(GraphicsContext& context, Rect into) const {
        return handler_ ? handler_(context, into) : false;
    }

private:
    Image(Size size, bool flipped, DrawingHandler handler)
        : size_(size), flipped_(flipped), handler_(std::move(handler)) {}

    Size size_;
    bool flipped_ = false;
    bool template_ = false;
    std::optional<std::string> descricao_;
    DrawingHandler handler_;
};

// What the platform knows of image formats.
class ImageSupport {
public:
    virtual ~ImageSupport() = default;
    // The first page's bounds of a PDF document, or absent when it is none.
    virtual std::optional<Rect> pdfPageBounds(const Data& document) const = 0;
    // A new image of the named system symbol, or null when there is no such symbol.
    virtual std::shared_ptr<Image> systemSymbolImage(const std::string& name) const = 0;
};

}  // namespace plataforma
