/*
 * Reads the first page's size through Poppler and builds images from it. The page bounds also
 * decide how data is treated: when they exist, the data becomes an image that keeps the PDF and
 * draws it on demand, otherwise it goes to the SVG reader.
 */
#include "Plataforma/Simulada/Windows/PopplerImageSupport.h"

#include <cmath>
#include <limits>
#include <poppler.h>

#include "Plataforma/Simulada/Windows/SvgImage.h"
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"

namespace plataforma::simulada {

std::optional<Rect> PopplerImageSupport::pdfPageBounds(const Data& document) const {
    // Poppler reads from the end of the file first; anything this short cannot be a document.
    if (document.size() < 8 || document.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    GBytes* bytes = g_bytes_new(document.data(), document.size());
    GError* error = nullptr;
    PopplerDocument* doc = poppler_document_new_from_bytes(bytes, nullptr, &error);
    // Released before the result is checked, so the failed path needs no release of its own; an
    // opened document holds its own reference.
    g_bytes_unref(bytes);
    if (!doc) {
        if (error) g_error_free(error);
        return std::nullopt;
    }
    std::optional<Rect> limits;
    if (poppler_document_get_n_pages(doc) > 0) {
        if (PopplerPage* page = poppler_document_get_page(doc, 0)) {
            double width = 0;
            double height = 0;
            poppler_page_get_size(page, &width, &height);
            // A page with a zero, negative, infinite or NaN side leaves the bounds absent, so
            // imageWithData then tries the data as SVG.
            if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)
                limits = Rect::make(0, 0, width, height);
            g_object_unref(page);
        }
    }
    g_object_unref(doc);
    return limits;
}

std::shared_ptr<Image> PopplerImageSupport::systemSymbolImage(const std::string& name) const {
    if (!isKnownSystemSymbol(name)) return nullptr;
    // The qualifier picks the free function; unqualified, the name would find this method and
    // recurse without end.
    return simulada::systemSymbolImage(name);
}

namespace {

// A PDF document's first page as the platform's own image, drawn by the graphics context.
class PdfDocument final : public PlatformImage {
public:
    explicit PdfDocument(Data document) : document_(std::move(document)) {}
    bool drawInRect(GraphicsContext& context, Rect into) const override {
        context.drawPDF(document_, into, 1);
        return true;
    }

private:
    Data document_;
};

}  // namespace

std::shared_ptr<Image> PopplerImageSupport::imageWithData(const Data& data) const {
    // The page's size in points becomes the image's size: a 20 by 10 page gives a 20 by 10 image.
    if (auto page = pdfPageBounds(data))
        return Image::withPlatformImage(page->size, std::make_shared<PdfDocument>(data));
    return svgImage(data);
}

}  // namespace plataforma::simulada
