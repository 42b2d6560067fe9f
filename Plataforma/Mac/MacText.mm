#include "Plataforma/Mac/MacText.h"

#import <CoreText/CoreText.h>
#include <cmath>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

NSFontWeight toNSFontWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular:
            return NSFontWeightRegular;
        case FontWeight::medium:
            return NSFontWeightMedium;
        case FontWeight::semibold:
            return NSFontWeightSemibold;
        case FontWeight::bold:
            return NSFontWeightBold;
        case FontWeight::heavy:
            return NSFontWeightHeavy;
    }
    return NSFontWeightRegular;
}

NSColor* toNSColor(SemanticColor color) {
    switch (color) {
        case SemanticColor::label:
            return NSColor.labelColor;
        case SemanticColor::secondaryLabel:
            return NSColor.secondaryLabelColor;
        case SemanticColor::tertiaryLabel:
            return NSColor.tertiaryLabelColor;
        case SemanticColor::quaternaryLabel:
            return NSColor.quaternaryLabelColor;
        case SemanticColor::controlAccent:
            return NSColor.controlAccentColor;
        // AppKit names no colour for the menu bar's text: it is the label colour in the menu bar's
        // appearance, which follows the wallpaper behind the bar.
        case SemanticColor::menuBarText:
            return NSColor.labelColor;
        case SemanticColor::windowBackground:
            return NSColor.windowBackgroundColor;
    }
    return NSColor.labelColor;
}

Size ceiled(NSSize size) { return Size{std::ceil(size.width), std::ceil(size.height)}; }

}  // namespace

NSFont* toNSFont(const Font& font) {
    if (!font.name.empty()) {
        if (NSFont* named = [NSFont fontWithName:toNSString(font.name) size:font.size]) return named;
    }
    switch (font.face) {
        case FontFace::menu:
            return [NSFont menuFontOfSize:font.size];
        case FontFace::monospacedSystem:
            return [NSFont monospacedSystemFontOfSize:font.size weight:toNSFontWeight(font.weight)];
        case FontFace::system:
            break;
    }
    return [NSFont
        systemFontOfSize:font.size
                  weight:toNSFontWeight(font.weight)
                   width:font.width == FontWidth::condensed ? NSFontWidthCondensed : NSFontWidthStandard];
}

NSColor* toNSColor(const DynamicColor& color) {
    if (const auto* semantic = std::get_if<SemanticColor>(&color)) return toNSColor(*semantic);
    return toNSColor(std::get<Color>(color));
}

NSTextAlignment toNSTextAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::natural:
            return NSTextAlignmentNatural;
        case TextAlignment::left:
            return NSTextAlignmentLeft;
        case TextAlignment::center:
            return NSTextAlignmentCenter;
        case TextAlignment::right:
            return NSTextAlignmentRight;
    }
    return NSTextAlignmentNatural;
}

NSLineBreakMode toNSLineBreakMode(LineBreakMode mode) {
    switch (mode) {
        case LineBreakMode::wordWrapping:
            return NSLineBreakByWordWrapping;
        case LineBreakMode::truncatingTail:
            return NSLineBreakByTruncatingTail;
        case LineBreakMode::clipping:
            return NSLineBreakByClipping;
    }
    return NSLineBreakByClipping;
}

NSAttributedString* toNSAttributedString(const AttributedString& text) {
    NSMutableParagraphStyle* paragraph = [[NSMutableParagraphStyle alloc] init];
    paragraph.alignment = toNSTextAlignment(text.alignment);
    paragraph.paragraphSpacing = text.paragraphSpacing;
    NSMutableAttributedString* out = [[NSMutableAttributedString alloc] init];
    for (const auto& run : text.runs) {
        NSDictionary<NSAttributedStringKey, id>* attributes = @{
            NSFontAttributeName : toNSFont(run.font),
            NSForegroundColorAttributeName : toNSColor(run.color),
            NSParagraphStyleAttributeName : paragraph,
        };
        [out appendAttributedString:[[NSAttributedString alloc] initWithString:toNSString(run.text)
                                                                    attributes:attributes]];
    }
    return out;
}

Size MacTextSystem::measure(const std::string& text, const Font& font,
                            std::optional<CGFloat> maxWidth) const {
    NSAttributedString* s =
        [[NSAttributedString alloc] initWithString:toNSString(text)
                                        attributes:@{NSFontAttributeName : toNSFont(font)}];
    if (!maxWidth) return ceiled(s.size);
    const NSRect r =
        [s boundingRectWithSize:NSMakeSize(*maxWidth, CGFLOAT_MAX)
                        options:NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading];
    return ceiled(r.size);
}

Size MacTextSystem::fittingSize(TextControl control, const std::string& text, const Font& font) const {
    NSControl* measured = nil;
    switch (control) {
        case TextControl::label:
            measured = [NSTextField labelWithString:toNSString(text)];
            break;
        case TextControl::borderlessButton:
        case TextControl::borderedButton: {
            NSButton* button = [NSButton buttonWithTitle:toNSString(text) target:nil action:nil];
            button.bordered = control == TextControl::borderedButton;
            measured = button;
            break;
        }
    }
    measured.font = toNSFont(font);
    return ceiled(measured.fittingSize);
}

Color MacTextSystem::resolve(SemanticColor color) const {
    __block Color resolved = Color::black();
    NSColor* dynamic = toNSColor(color);
    NSAppearance* appearance = NSApp ? NSApp.effectiveAppearance : NSAppearance.currentDrawingAppearance;
    [appearance performAsCurrentDrawingAppearance:^{
      NSColor* srgb = [dynamic colorUsingColorSpace:NSColorSpace.sRGBColorSpace];
      if (srgb)
          resolved = Color{srgb.redComponent, srgb.greenComponent, srgb.blueComponent, srgb.alphaComponent};
    }];
    return resolved;
}

std::optional<Font> MacTextSystem::fontWithName(const std::string& name, CGFloat size) const {
    NSFont* font = [NSFont fontWithName:toNSString(name) size:size];
    if (!font) return std::nullopt;
    Font found;
    found.size = size;
    found.name = toString(font.fontName);
    return found;
}

bool MacTextSystem::registerFontsForURL(const std::string& path) {
    CFErrorRef error = nullptr;
    const bool registered = CTFontManagerRegisterFontsForURL((__bridge CFURLRef)toFileURL(path),
                                                             kCTFontManagerScopeProcess, &error);
    if (error) {
        // Already registered for this process counts as registered.
        const bool already = CFErrorGetCode(error) == kCTFontManagerErrorAlreadyRegistered;
        CFRelease(error);
        return registered || already;
    }
    return registered;
}

}  // namespace plataforma::mac
