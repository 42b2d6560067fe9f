#pragma once

// Stands for what the system's image classes know of PDF documents: the bounds of the first page,
// in points, read with poppler. Anything that is not a readable PDF with a page answers absent.
// System symbols are the simulation's placeholders (SystemSymbolImage.h), one for any name. Images
// from data are PDF documents (their first page, drawn by the graphics context) or SVG documents
// (SvgImage.h); nothing else is read.

#include "Plataforma/Image.h"

namespace plataforma::simulada {

class PopplerImageSupport final : public ImageSupport {
public:
    std::optional<Rect> pdfPageBounds(const Data& document) const override;
    std::shared_ptr<Image> systemSymbolImage(const std::string& name) const override;
    std::shared_ptr<Image> imageWithData(const Data& data) const override;
};

}  // namespace plataforma::simulada
