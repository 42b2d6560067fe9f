#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Drawing.h"

namespace plataforma {

// A PDF document's first page as an image representation, with its bounds in points. It keeps its
// own copy of the document's bytes; drawing it is synchronous.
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

// A platform's own image (an NSImage on a Mac: a system symbol, a picture the system made), opaque
// to the product. Each platform subclasses it with what it holds; the product only draws it, or hands
// the Image that carries it back to the platform that made it.
class PlatformImage {
public:
    virtual ~PlatformImage() = default;
    // Draws the whole image into the rectangle of the context; false when it could not.
    virtual bool drawInRect(GraphicsContext& context, Rect into) const = 0;
};

// A bitmap the platform made (a CGImage: a screenshot), its size in pixels. Drawing it scales its
// pixels into the rectangle.
class CGImage : public PlatformImage {
public:
    virtual long width() const = 0;
    virtual long height() const = 0;
};

// An image, as the platform's image objects are: drawn on demand by a handler (an image made with
// a drawing handler), or carrying a platform's own image. Images are shared: a button, an image
// view or a menu item that shows one keeps a strong reference, as AppKit retains an NSImage, so an
// image lives as long as whoever shows it.
//
// The handler, and what it captures, lives as long as the image. A Mac calls it whenever it needs
// the image's pixels, with the destination rectangle: at any size, any number of times, and later
// than when the image was handed over (a new screen scale, a redraw of the menu bar). So it draws
// from what it captured, never from state that may have changed or gone by then.
class Image {
public:
    using DrawingHandler = std::function<bool(GraphicsContext&, Rect)>;

    static std::shared_ptr<Image> withDrawingHandler(Size size, bool flipped, DrawingHandler handler) {
        return std::shared_ptr<Image>(new Image(size, flipped, std::move(handler), nullptr));
    }
    // Wraps an image the platform made; the Image keeps it alive.
    static std::shared_ptr<Image> withPlatformImage(Size size, std::shared_ptr<const PlatformImage> image) {
        return std::shared_ptr<Image>(new Image(size, false, {}, std::move(image)));
    }
    // An image of a bitmap shown at a size in points (NSImage initWithCGImage:size:); the Image keeps
    // the bitmap alive.
    static std::shared_ptr<Image> withCGImage(std::shared_ptr<const CGImage> bitmap, Size size) {
        return withPlatformImage(size, std::move(bitmap));
    }
    // One of the system's symbol images (imageWithSystemSymbolName:accessibilityDescription:); a
    // new image each time, absent when the system has no such symbol.
    static std::shared_ptr<Image> systemSymbol(const std::string& name,
                                               std::optional<std::string> accessibilityDescription);
    // An image read from the bytes of an image file the platform reads (initWithData:): a PDF
    // document, an SVG document. Null when it reads none.
    static std::shared_ptr<Image> withData(const Data& data);

    Size size() const { return size_; }
    // The size it is shown at; its handler or platform image draws into whatever rectangle it gets.
    void setSize(Size size) { size_ = size; }
    bool isFlipped() const { return flipped_; }
    bool isTemplate() const { return template_; }
    void setTemplate(bool value) { template_ = value; }
    const std::optional<std::string>& accessibilityDescription() const { return descricao_; }
    void setAccessibilityDescription(std::optional<std::string> text) { descricao_ = std::move(text); }
    // The platform's own image this one carries, when it carries one.
    const std::shared_ptr<const PlatformImage>& platformImage() const { return plataforma_; }

    // Draws the image into the rectangle of the context, at once; false when it could not (the
    // handler reported failure, or there is nothing to draw).
    bool drawInRect(GraphicsContext& context, Rect into) const {
        if (plataforma_) return plataforma_->drawInRect(context, into);
        return handler_ ? handler_(context, into) : false;
    }

private:
    Image(Size size, bool flipped, DrawingHandler handler, std::shared_ptr<const PlatformImage> image)
        : size_(size), flipped_(flipped), handler_(std::move(handler)), plataforma_(std::move(image)) {}

    Size size_;
    bool flipped_ = false;
    bool template_ = false;
    std::optional<std::string> descricao_;
    DrawingHandler handler_;
    std::shared_ptr<const PlatformImage> plataforma_;
};

// What the platform knows of image formats.
class ImageSupport {
public:
    virtual ~ImageSupport() = default;
    // The first page's bounds of a PDF document, or absent when it is none.
    virtual std::optional<Rect> pdfPageBounds(const Data& document) const = 0;
    // A new image of the named system symbol, or null when there is no such symbol.
    virtual std::shared_ptr<Image> systemSymbolImage(const std::string& name) const = 0;
    // A new image of the file's bytes, or null when they are no image the platform reads.
    virtual std::shared_ptr<Image> imageWithData(const Data& data) const = 0;
};

}  // namespace plataforma
