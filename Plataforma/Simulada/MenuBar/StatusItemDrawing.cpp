/*
 * Draws a status item's content into a cairo context, choosing between its image, its title and a
 * symbol made from its name. The pressed background goes down first, then the content, clipped to
 * the item's rectangle and inked in the menu bar text colour for the given appearance.
 */
#include "Plataforma/Simulada/MenuBar/StatusItemDrawing.h"

#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"
#include "Plataforma/Simulada/Windows/TemplateImage.h"
#include "Plataforma/Simulada/Windows/ViewRenderer.h"

namespace plataforma::simulada {

void drawCentredText(cairo_t* cairo, const SimulatedTextSystem& texts, const std::string& text, Rect in,
                     Color color, const Font& font) {
    auto layout = texts.layout(text, font);
    Size s = SimulatedTextSystem::size(layout.get());
    // With y pointing up, the text's top edge is the middle plus half its height. Text of 20 by 16
    // in a 40 by 24 rectangle at the origin is placed at (10, 20).
    texts.show(cairo, layout.get(), {in.midX() - s.width / 2, in.midY() + s.height / 2}, color);
}

void drawStatusItem(cairo_t* cairo, const SimulatedTextSystem& texts, const BarItem& item, Rect r,
                    bool highlighted, Appearance appearance) {
    const Color ink = texts.resolve(SemanticColor::menuBarText, appearance);
    if (highlighted) {
        CairoGraphicsContext context(cairo);
        context.setFillColor(appearance == Appearance::darkAqua ? Color{1, 1, 1, 0.2} : Color{0, 0, 0, 0.12});
        context.fill(Path::roundedRect(r.insetBy(0, 2), 4, 4));
    }
    // Save and restore bracket the clip, so it does not carry over to what the caller draws next.
    cairo_save(cairo);
    cairo_rectangle(cairo, r.minX(), r.minY(), r.width(), r.height());
    cairo_clip(cairo);
    // A title needs 4 points to spare: in an item 30 wide, one measuring 26 is written out and one
    // measuring 27 becomes a symbol.
    if (item.image) {
        drawTemplateImage(cairo, *item.image,
                          imageRect(item.image->size(), r, ImageScaling::proportionallyDown), ink);
    } else if (!item.title.empty() &&
               texts.measure(item.title, Font::menu(barFontSize), std::nullopt).width <= r.width() - 4) {
        drawCentredText(cairo, texts, item.title, r, ink);
    } else if (std::string name = item.title.empty() ? item.description : item.title; !name.empty()) {
        // The name is the title that did not fit or, without a title, the description; with both
        // empty nothing is drawn.
        auto symbol = systemSymbolImage(name);
        drawTemplateImage(cairo, *symbol, imageRect(symbol->size(), r, ImageScaling::proportionallyDown),
                          ink);
    }
    cairo_restore(cairo);
}

}  // namespace plataforma::simulada
