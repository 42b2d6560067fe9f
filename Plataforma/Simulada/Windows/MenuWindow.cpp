/*
 * Lays out an open menu as a stack of rows, then paints that stack with cairo. The constructor
 * measures the items that aren't hidden, fixes the window's size and gives each row a frame; draw
 * later walks the same rows and hands the ordinary ones to drawItem. Both passes build titles
 * through titleLayout and key text through keyEquivalentText, so a change to what a row shows has
 * to be made in the measuring and in the drawing, or the row will no longer fit its content.
 */
#include "Plataforma/Simulada/Windows/MenuWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Plataforma/Events.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/TemplateImage.h"
#include "Plataforma/Simulada/Windows/ViewRenderer.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

constexpr CGFloat checkX = 8;
constexpr CGFloat imageGap = 5;
// Room between the title and what the right end shows.
constexpr CGFloat rightGap = 20;
constexpr CGFloat chevronWidth = 5;
constexpr CGFloat separatorInset = 10;
constexpr CGFloat selectionInset = 5;
constexpr Color panel{0.965, 0.965, 0.965, 0.98};
constexpr Color rim{0, 0, 0, 0.18};
constexpr Color separatorColor{0, 0, 0, 0.1};

Font titleFont() { return Font::menu(MenuWindow::titleFontSize); }

// An image's size in a row: its own, made smaller to leave 2 points above and below.
Size imageSize(const Image& image) {
    Size s = image.size();
    // NaN fails the first test and infinity the others, so such an image gets an empty size,
    // though its row still spends imageGap on it.
    if (!(s.width > 0 && s.height > 0) || !std::isfinite(s.width) || !std::isfinite(s.height)) return {};
    double room = MenuWindow::itemHeight - 4;
    // With 18 points of room a 36 by 36 image is halved to 18 by 18; the cap of 1 keeps a small
    // one at its own size.
    double factor = std::min(1.0, room / s.height);
    return {s.width * factor, s.height * factor};
}

LayoutPtr titleLayout(const SimulatedTextSystem& text, const MenuItem& item) {
    if (item.attributedTitle) return text.layout(*item.attributedTitle);
    return text.layout(item.title, titleFont());
}

}  // namespace

std::string keyEquivalentText(const MenuItem& item) {
    if (item.keyEquivalent.empty()) return "";
    const std::uint64_t mask = item.keyEquivalentModifierMask;
    std::string text;
    if (mask & ModifierFlags::control) text += "⌃";
    if (mask & ModifierFlags::option) text += "⌥";
    if (mask & ModifierFlags::shift) text += "⇧";
    if (mask & ModifierFlags::command) text += "⌘";
    // Works byte by byte; the cast to unsigned char is needed because toupper is undefined for
    // most negative values, which the bytes of a non-ASCII key can be.
    for (char ch : item.keyEquivalent)
        text += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// Keeps a reference to the text system, which must outlive the window. Frames are fixed here while
// titles are laid out again at each draw, so an item changed afterwards is drawn in its old row.
MenuWindow::MenuWindow(const SimulatedTextSystem& text, const Menu& menu) : text_(text) {
    struct Measure {
        std::shared_ptr<MenuItem> item;
        CGFloat height;
    };
    std::vector<Measure> measures;
    CGFloat width = 0;
    for (const auto& item : menu.items()) {
        if (item->hidden) continue;
        // A view wins over isSeparator, here and in draw; the two must test in the same order.
        if (const auto& view = item->view()) {
            measures.push_back({item, view->frame.height()});
            width = std::max(width, view->frame.width());
        } else if (item->isSeparator) {
            measures.push_back({item, separatorHeight});
        } else {
            Size title = SimulatedTextSystem::size(titleLayout(text_, *item).get());
            CGFloat need = titleX + title.width + rightInset;
            if (item->image) need += imageSize(*item->image).width + imageGap;
            if (item->submenu())
                need += rightGap + chevronWidth;
            else if (auto key = keyEquivalentText(*item); !key.empty())
                need += rightGap + text_.measure(key, titleFont(), std::nullopt).width;
            width = std::max(width, std::ceil(need));
            measures.push_back({item, std::max(itemHeight, std::ceil(title.height) + 6)});
        }
    }
    // Heights are summed first, since y runs up and rows are placed from the top down. An item, a
    // separator and an item give 10 + 22 + 11 + 22 = 65, and the rows start at y 38, 27 and 5.
    CGFloat height = 2 * padding;
    for (const auto& m : measures) height += m.height;
    size_ = {width, height};
    CGFloat top = height - padding;
    for (auto& m : measures) {
        top -= m.height;
        rows_.push_back({std::move(m.item), Rect::make(0, top, width, m.height)});
    }
}

// Matches the plain title even when an attributed one is shown, and the first row wins among
// duplicates. Null when none matches; the pointer is into rows_, so it lasts no longer than the
// window.
const MenuWindow::Row* MenuWindow::row(const std::string& title) const {
    for (const auto& r : rows_)
        if (!r.item->isSeparator && !r.item->view() && r.item->title == title) return &r;
    return nullptr;
}

void MenuWindow::draw(cairo_t* cairo, Point origin, const MenuItem* highlighted) const {
    cairo_save(cairo);
    cairo_translate(cairo, origin.x, origin.y);
    {
        CairoGraphicsContext context(cairo);
        Rect window = Rect::make(0, 0, size_.width, size_.height);
        context.setFillColor(panel);
        context.fill(Path::roundedRect(window, cornerRadius, cornerRadius));
        context.setStrokeColor(rim);
        context.stroke(Path::roundedRect(window.insetBy(0.25, 0.25), cornerRadius, cornerRadius),
                       StrokeStyle{0.5});
    }
    ViewRenderer views(text_);
    for (const auto& r : rows_) {
        if (const auto& view = r.item->view()) {
            views.draw(cairo, *view, r.frame.origin);
        } else if (r.item->isSeparator) {
            cairo_set_source_rgba(cairo, separatorColor.red, separatorColor.green, separatorColor.blue,
                                  separatorColor.alpha);
            cairo_rectangle(cairo, separatorInset, std::round(r.frame.midY()) - 0.5,
                            size_.width - 2 * separatorInset, 1);
            cairo_fill(cairo);
        } else {
            // Compared by address, so the caller must pass an item this window holds, not an equal
            // copy.
            drawItem(cairo, r, r.item.get() == highlighted);
        }
    }
    cairo_restore(cairo);
}

void MenuWindow::drawItem(cairo_t* cairo, const Row& row, bool selected) const {
    const MenuItem& item = *row.item;
    const Rect f = row.frame;
    Color tint = selected ? Color::white()
                          : text_.resolve(item.enabled ? SemanticColor::label : SemanticColor::tertiaryLabel);
    if (selected) {
        CairoGraphicsContext context(cairo);
        context.setFillColor(text_.resolve(SemanticColor::controlAccent));
        context.fill(Path::roundedRect(f.insetBy(selectionInset, 0), 4, 4));
    }

    auto title = titleLayout(text_, item);
    Size size = SimulatedTextSystem::size(title.get());
    // Centres the title: one 16 points high in a row from 38 to 60 has its top at 57.
    const CGFloat top = f.maxY() - (f.height() - size.height) / 2;
    CGFloat x = titleX;
    if (item.image) {
        Size s = imageSize(*item.image);
        drawTemplateImage(cairo, *item.image, Rect::make(x, f.midY() - s.height / 2, s.width, s.height),
                          tint);
        x += s.width + imageGap;
    }
    text_.show(cairo, title.get(), {x, top}, tint);

    if (item.state != ControlState::off) {
        auto mark = text_.layout(item.state == ControlState::on ? "✓" : "–", titleFont());
        text_.show(cairo, mark.get(), {checkX, top}, tint);
    }

    const CGFloat right = f.width() - rightInset;
    // A submenu hides the key equivalent, as in the constructor, which made room for only one of
    // them.
    if (item.submenu()) {
        CairoGraphicsContext context(cairo);
        context.setStrokeColor(tint);
        Path chevron;
        chevron.moveTo({right - chevronWidth, f.midY() + 4.5})
            .lineTo({right, f.midY()})
            .lineTo({right - chevronWidth, f.midY() - 4.5});
        context.stroke(chevron, StrokeStyle{1.5, LineCap::round, LineJoin::round});
    } else if (auto key = keyEquivalentText(item); !key.empty()) {
        auto layout = text_.layout(key, titleFont());
        Size k = SimulatedTextSystem::size(layout.get());
        Color keyTint = selected ? tint : text_.resolve(SemanticColor::secondaryLabel);
        text_.show(cairo, layout.get(), {right - k.width, f.maxY() - (f.height() - k.height) / 2}, keyTint);
    }
}

}  // namespace plataforma::simulada
