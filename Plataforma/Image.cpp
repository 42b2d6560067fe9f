#include "Plataforma/Image.h"

#include "Plataforma/Platform.h"

namespace plataforma {

std::optional<PDFImageRep> PDFImageRep::imageRepWithData(Data document) {
    auto bounds = Platform::current().imageSupport().pdfPageBounds(document);
    if (!bounds) return std::nullopt;
    return PDFImageRep(std::move(document), *bounds);
}

}  // namespace plataforma
