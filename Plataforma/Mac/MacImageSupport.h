#pragma once

// What AppKit and Core Graphics read of images: PDF pages, system symbols, image files.

#include "Plataforma/Image.h"

namespace plataforma::mac {

class MacImageSupport final : public ImageSupport {
public:
    std::optional<Rect> pdfPageBounds(const Data& document) const override;
    std::shared_ptr<Image> systemSymbolImage(const std::string& name) const override;
    std::shared_ptr<Image> imageWithData(const Data& data) const override;
};

}  // namespace plataforma::mac
