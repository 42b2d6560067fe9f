#pragma once

// Stands for what the system's image classes know of PDF documents: the bounds of the first page,
// in points, read with poppler. Anything that is not a readable PDF with a page answers absent.

#include "Plataforma/Image.h"

namespace plataforma::simulada {

class PopplerImageSupport final : public ImageSupport {
public:
    std::optional<Rect> pdfPageBounds(const Data& document) const override;
};

}  // namespace plataforma::simulada
