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
    GError* erro = nullptr;
    PopplerDocument* doc = poppler_document_new_from_bytes(bytes, nullptr, &erro);
    g_bytes_unref(bytes);
    if (!doc) {
        if (erro) g_error_free(erro);
        return std::nullopt;
    }
    std::optional<Rect> limites;
    if (poppler_document_get_n_pages(doc) > 0) {
        if (PopplerPage* pagina = poppler_document_get_page(doc, 0)) {
            double largura = 0;
            double altura = 0;
            poppler_page_get_size(pagina, &largura, &altura);
            if (std::isfinite(largura) && std::isfinite(altura) && largura > 0 && altura > 0)
                limites = Rect::make(0, 0, largura, altura);
            g_object_unref(pagina);
        }
    }
    g_object_unref(doc);
    return limites;
}

std::shared_ptr<Image> PopplerImageSupport::systemSymbolImage(const std::string& name) const {
    if (!isKnownSystemSymbol(name)) return nullptr;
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
    if (auto pagina = pdfPageBounds(data))
        return Image::withPlatformImage(pagina->size, std::make_shared<PdfDocument>(data));
    return svgImage(data);
}

}  // namespace plataforma::simulada
