#pragma once

// Text on AppKit and Core Text: fonts, the appearance's colours, measuring, and the controls'
// fitting sizes as the controls themselves answer them.

#import <AppKit/AppKit.h>

#include "Plataforma/Text.h"

namespace plataforma::mac {

NSFont* toNSFont(const Font& font);
// A semantic colour stays dynamic (it follows the appearance wherever AppKit draws it).
NSColor* toNSColor(const DynamicColor& color);
NSAttributedString* toNSAttributedString(const AttributedString& text);
NSTextAlignment toNSTextAlignment(TextAlignment alignment);
NSLineBreakMode toNSLineBreakMode(LineBreakMode mode);

class MacTextSystem final : public TextSystem {
public:
    Size measure(const std::string& text, const Font& font, std::optional<CGFloat> maxWidth) const override;
    Size fittingSize(TextControl control, const std::string& text, const Font& font) const override;
    Color resolve(SemanticColor color) const override;
    std::optional<Font> fontWithName(const std::string& name, CGFloat size) const override;
    bool registerFontsForURL(const std::string& path) override;
};

}  // namespace plataforma::mac
