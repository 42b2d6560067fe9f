#pragma once

#include "Plataforma/Image.h"

namespace plataforma::nula {

// Reads no image format and has no symbols.
class NullImageSupport final : public ImageSupport {
public:
    std::optional<Rect> pdfPageBounds(const Data&) const override { return std::nullopt; }
    std::shared_ptr<Image> systemSymbolImage(const std::string&) const override { return nullptr; }
    std::shared_ptr<Image> imageWithData(const Data&) const override { return nullptr; }
};

}  // namespace plataforma::nula
