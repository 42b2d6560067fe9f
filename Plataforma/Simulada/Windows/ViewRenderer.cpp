/*
 * Draws a view tree into a cairo context by recursion. For each view, draw moves the origin to the
 * view's corner, has drawOwnContent paint the view itself under a clip, then calls itself for the
 * subviews with their origins converted to y up. Nested cairo_save and cairo_restore pairs keep a
 * view's transform and clips from reaching its siblings. Text is laid out and colours are resolved
 * by the shared SimulatedTextSystem, in the renderer's one appearance.
 */
#include "Plataforma/Simulada/Windows/ViewRenderer.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/TemplateImage.h"

namespace plataforma::simulada {

namespace {

// The text field's inset on either side of its text.
constexpr CGFloat labelInset = 2;
constexpr CGFloat bezelRadius = 5;

bool drawable(Size s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0 && s.height > 0;
}

void fillRounded(cairo_t* cairo, Rect r, CGFloat radius, Color color) {
    CairoGraphicsContext context(cairo);
    context.setFillColor(color);
    context.fill(Path::roundedRect(r, radius, radius));
}

}  // namespace

Color materialColor(VisualEffectMaterial material, Appearance appearance) {
    if (appearance == Appearance::darkAqua) {
        switch (material) {
            case VisualEffectMaterial::menu:
                return {0.16, 0.16, 0.17, 0.94};
            case VisualEffectMaterial::toolTip:
                return {0.23, 0.23, 0.24, 0.97};
        }
        // Reached for a material the switch does not name: an opaque dark colour, as the last
        // return is an opaque white for the light appearance.
        return {0.12, 0.12, 0.12, 1};
    }
    switch (material) {
        case VisualEffectMaterial::menu:
            return {0.95, 0.95, 0.96, 0.94};
        case VisualEffectMaterial::toolTip:
            return {0.99, 0.99, 0.97, 0.97};
    }
    return {1, 1, 1, 1};
}

// A 32 by 16 image in 16 by 16 bounds gets the factor 0.5 under both proportional modes and
// becomes 16 by 8, with 4 points free above and below. An 8 by 8 image stays as it is under
// proportionallyDown but doubles under proportionallyUpOrDown. With none, the result may reach
// beyond the bounds. An image without a usable size gets the whole bounds, which also keeps zero
// out of the divisions.
Rect imageRect(Size image, Rect bounds, ImageScaling scaling) {
    if (!drawable(image)) return bounds;
    double factor = 1;
    switch (scaling) {
        case ImageScaling::axesIndependently:
            return bounds;
        case ImageScaling::none:
            break;
        case ImageScaling::proportionallyDown:
            factor = std::min({1.0, bounds.width() / image.width, bounds.height() / image.height});
            break;
        case ImageScaling::proportionallyUpOrDown:
            factor = std::min(bounds.width() / image.width, bounds.height() / image.height);
            break;
    }
    double w = image.width * factor;
    double h = image.height * factor;
    return Rect::make(bounds.midX() - w / 2, bounds.midY() - h / 2, w, h);
}

LayoutPtr ViewRenderer::labelLayout(const Label& label) const {
    // A frame narrower than the two insets gives a width of 0 rather than a negative one.
    CGFloat width = std::max(label.frame.width() - 2 * labelInset, 0.0);
    switch (label.lineBreakMode) {
        case LineBreakMode::truncatingTail:
        case LineBreakMode::wordWrapping:
            return text_.layout(label.stringValue, label.font, width, label.lineBreakMode);
        case LineBreakMode::clipping:
            break;
    }
    // Laid out without a width, so the text may run past the frame; the clip set in draw cuts it
    // there.
    return text_.layout(label.stringValue, label.font);
}

void ViewRenderer::drawOwnContent(cairo_t* cairo, View& view) const {
    const Rect bounds = view.bounds();
    // Must come before the layer's colour and radius are read, since the view may set them in
    // updateLayer.
    if (view.wantsUpdateLayer()) view.updateLayer();
    if (view.layerBackgroundColor)
        fillRounded(cairo, bounds, view.layerCornerRadius,
                    text_.resolve(*view.layerBackgroundColor, appearance_));
    if (const auto* effect = dynamic_cast<const VisualEffectView*>(&view))
        fillRounded(cairo, bounds, view.layerCornerRadius, materialColor(effect->material, appearance_));

    if (auto* label = dynamic_cast<Label*>(&view)) {
        if (label->backgroundColor)
            fillRounded(cairo, bounds, 0, text_.resolve(*label->backgroundColor, appearance_));
        auto layout = labelLayout(*label);
        text_.show(cairo, layout.get(), {labelInset, bounds.height()},
                   text_.resolve(label->textColor, appearance_));
    } else if (auto* imageView = dynamic_cast<ImageView*>(&view)) {
        if (imageView->image) {
            Rect into = imageRect(imageView->image->size(), bounds, imageView->imageScaling);
            drawTemplateImage(cairo, *imageView->image, into,
                              text_.resolve(SemanticColor::label, appearance_));
        }
    } else if (auto* button = dynamic_cast<Button*>(&view)) {
        if (button->bordered) {
            CairoGraphicsContext context(cairo);
            // A stroke straddles its path, so on the bounds themselves the rim's outer half would
            // be lost to the clip; the half point brings it inside.
            Path bezel = Path::roundedRect(bounds.insetBy(0.5, 0.5), bezelRadius, bezelRadius);
            const bool dark = appearance_ == Appearance::darkAqua;
            context.setFillColor(dark ? Color{0.39, 0.39, 0.4, 1} : Color::white());
            context.fill(bezel);
            context.setStrokeColor(dark ? Color{1, 1, 1, 0.1} : Color{0, 0, 0, 0.2});
            context.stroke(bezel, StrokeStyle{});
        }
        // The image shows only when there is no title of either kind; an attributed title wins
        // over a plain one.
        if (button->image && button->title.empty() && !button->attributedTitle) {
            Rect into = imageRect(button->image->size(), bounds, button->imageScaling);
            drawTemplateImage(cairo, *button->image, into, text_.resolve(SemanticColor::label, appearance_));
        } else if (button->attributedTitle) {
            auto layout = text_.layout(*button->attributedTitle, std::nullopt, appearance_);
            Size size = SimulatedTextSystem::size(layout.get());
            // The point is the text's top left corner with y up. In a button 22 high, text 14 high
            // starts at (22 + 14) / 2 = 18, leaving 4 above and 4 below.
            text_.show(cairo, layout.get(),
                       {(bounds.width() - size.width) / 2, (bounds.height() + size.height) / 2},
                       text_.resolve(SemanticColor::label, appearance_));
        } else if (!button->title.empty()) {
            auto layout = text_.layout(button->title, button->font);
            Size size = SimulatedTextSystem::size(layout.get());
            Color tint = text_.resolve(button->contentTintColor.value_or(SemanticColor::label), appearance_);
            text_.show(cairo, layout.get(),
                       {(bounds.width() - size.width) / 2, (bounds.height() + size.height) / 2}, tint);
        }
    }

    // The flip covers only the view's custom drawing; everything painted above is placed with y
    // up, even in a flipped view.
    cairo_save(cairo);
    if (view.isFlipped()) {
        cairo_translate(cairo, 0, bounds.height());
        cairo_scale(cairo, 1, -1);
    }
    {
        CairoGraphicsContext context(cairo);
        view.draw(context, bounds);
    }
    cairo_restore(cairo);
}

void ViewRenderer::draw(cairo_t* cairo, View& view, Point origin) const {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);

    // A view without a usable size skips its own drawing, but its subviews are still visited. The
    // inner save confines the clip to the view's own content, so that subviews may reach outside
    // it.
    if (drawable(view.frame.size)) {
        cairo_save(cairo);
        cairo_rectangle(cairo, 0, 0, view.frame.width(), view.frame.height());
        cairo_clip(cairo);
        drawOwnContent(cairo, view);
        cairo_restore(cairo);
    }

    // A layer that masks to its bounds clips its subviews to its rounded shape.
    if (view.layerMasksToBounds) {
        // Unlike the clip above, this one lasts until the final restore, so it holds for the
        // subviews and everything below them.
        addPath(cairo, Path::roundedRect(view.bounds(), view.layerCornerRadius, view.layerCornerRadius));
        cairo_clip(cairo);
    }
    for (const auto& sub : view.subviews()) {
        Point at = sub->frame.origin;
        // In a flipped superview 100 high, a subview at y 10 and 20 high has its lower edge 30
        // from the top, so it goes to 100 - 30 = 70.
        if (view.isFlipped()) at.y = view.frame.height() - sub->frame.maxY();
        draw(cairo, *sub, at);
    }
    cairo_restore(cairo);
}

}  // namespace plataforma::simulada
