#pragma once

#include "Plataforma/Text.h"

namespace plataforma::nula {

// Text takes no room and every colour is black.
class NullTextSystem final : public TextSystem {
public:
    Size measure(const std::string&, const Font&, std::optional<CGFloat>) const override { return {}; }
    Size fittingSize(TextControl, const std::string&, const Font&) const override { return {}; }
    Color resolve(SemanticColor) const override { return Color::black(); }
    // No fonts by name, and none can be added.
    std::optional<Font> fontWithName(const std::string&, CGFloat) const override { return std::nullopt; }
    bool registerFontsForURL(const std::string&) override { return false; }
};

}  // namespace plataforma::nula
