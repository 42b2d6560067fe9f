#pragma once

#include "Plataforma/Text.h"

namespace plataforma::nula {

// Text takes no room and every colour is black.
class NullTextSystem final : public TextSystem {
public:
    Size measure(const std::string&, const Font&, std::optional<CGFloat>) const override { return {}; }
    Size fittingSize(TextControl, const std::string&, const Font&) const override { return {}; }
    Color resolve(SemanticColor) const override { return Color::black(); }
};

}  // namespace plataforma::nula
