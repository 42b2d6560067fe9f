#include "Plataforma/Mac/MacImageSupport.h"

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacDrawing.h"

namespace plataforma::mac {

std::optional<Rect> MacImageSupport::pdfPageBounds(const Data& document) const {
    return pdfFirstPageBounds(document);
}

std::shared_ptr<Image> MacImageSupport::systemSymbolImage(const std::string& name) const {
    return toImage([NSImage imageWithSystemSymbolName:toNSString(name) accessibilityDescription:nil]);
}

std::shared_ptr<Image> MacImageSupport::imageWithData(const Data& data) const {
    if (data.empty()) return nullptr;
    NSImage* image = [[NSImage alloc] initWithData:toNSData(data)];
    if (!image || !image.isValid) return nullptr;
    return toImage(image);
}

}  // namespace plataforma::mac
