#include "Plataforma/Image.h"

#include "Plataforma/Platform.h"

namespace plataforma {

std::optional<PDFImageRep> PDFImageRep::imageRepWithData(Data document) {
    auto bounds = Platform::current().imageSupport().pdfPageBounds(document);
    if (!bounds) return std::nullopt;
    return PDFImageRep(std::move(document), *bounds);
}

std::shared_ptr<Image> Image::systemSymbol(const std::string& name,
                                           std::optional<std::string> accessibilityDescription) {
    auto image = Platform::current().imageSupport().systemSymbolImage(name);
    if (image) image->setAccessibilityDescription(std::move(accessibilityDescription));
    return image;
}

std::shared_ptr<Image> Image::withData(const Data& data) {
    return Platform::current().imageSupport().imageWithData(data);
}

}  // namespace plataforma
