/*
 * Lays out the update dialog as a DialogWindow, a size and a list of positioned parts, and
 * describes the same update as lines of text. updateWindow first measures the wrapped texts,
 * because the window's height depends on them, then places the parts from the top edge down and
 * the buttons along the bottom. Both functions take their wording from the UpdateWindow they are
 * given.
 */
#include "Plataforma/Simulada/Windows/UpdateWindow.h"

#include <algorithm>
#include <cmath>

namespace plataforma::simulada {

namespace {

using Window = SimulatedUpdateFramework::UpdateWindow;

constexpr CGFloat width = 620;
constexpr CGFloat margin = 20;
constexpr CGFloat textX = 104;
constexpr CGFloat gap = 8;
constexpr CGFloat buttonGap = 12;
// The notes' box is as tall as the notes, within these bounds (longer notes are cut, as the
// box would scroll).
constexpr CGFloat notesMinimum = 80;
constexpr CGFloat notesMaximum = 240;
constexpr CGFloat boxInset = 6;

}  // namespace

DialogWindow updateWindow(const SimulatedTextSystem& text, const Window& update) {
    DialogWindow window;
    window.titled = true;
    window.title = update.windowTitle();
    window.size.width = width;
    // What remains between the text's left edge and the right margin: 620 - 104 - 20 = 496.
    const CGFloat column = width - textX - margin;
    auto title = styledText(update.heading(), Font::system(Font::systemFontSize, FontWeight::bold));
    auto versions = styledText(update.versionsLine(), Font::system(Font::smallSystemFontSize));
    auto label = styledText(update.notesTitle(), Font::system(Font::smallSystemFontSize, FontWeight::bold));
    auto notes = styledText(update.notes, Font::system(Font::smallSystemFontSize));
    const CGFloat titleHeight = wrappedHeight(text, title, column);
    const CGFloat versionsHeight = wrappedHeight(text, versions, column);
    const CGFloat labelHeight = wrappedHeight(text, label, column);
    // The notes wrap inside the box's inset, at 496 - 12 = 484, and the inset is then added back
    // to the height. Notes 50 tall need 62 and get the minimum of 80; notes 300 tall need 312 and
    // are held to 240.
    const CGFloat notesHeight = std::clamp(wrappedHeight(text, notes, column - 2 * boxInset) + 2 * boxInset,
                                           notesMinimum, notesMaximum);
    const CGFloat texts = titleHeight + gap + versionsHeight + 2 * gap + labelHeight + gap + notesHeight;
    // With short texts the icon sets the height, so it cannot run into the buttons. The three
    // margins lie above the texts, above the buttons and below them.
    window.size.height = DialogWindow::titleBarHeight + margin + std::max(texts, DialogWindow::iconSize) +
                         margin + DialogWindow::buttonHeight + margin;

    CGFloat y = window.size.height - DialogWindow::titleBarHeight - margin;
    window.parts.push_back(
        {DialogPart::Kind::icon,
         Rect::make(margin, y - DialogWindow::iconSize, DialogWindow::iconSize, DialogWindow::iconSize),
         {}});
    // Rectangles start at their lower edge and y runs up, so y drops by the height before the part
    // is added. The calls below must keep the heights and gaps summed in texts, or the notes box
    // no longer ends where the window's height assumes.
    auto place = [&](DialogPart::Kind kind, const AttributedString& t, CGFloat h, CGFloat after) {
        y -= h;
        window.parts.push_back({kind, Rect::make(textX, y, column, h), t});
        y -= after;
    };
    place(DialogPart::Kind::text, title, titleHeight, gap);
    place(DialogPart::Kind::text, versions, versionsHeight, 2 * gap);
    place(DialogPart::Kind::text, label, labelHeight, gap);
    place(DialogPart::Kind::textBox, notes, notesHeight, 0);

    auto button = [&](DialogPart::Kind kind, const std::string& name, CGFloat x) {
        window.parts.push_back({kind,
                                Rect::make(x, margin, buttonWidth(text, name), DialogWindow::buttonHeight),
                                styledText(name, Font::system(Font::systemFontSize))});
    };
    button(DialogPart::Kind::button, update.skipButton(), textX);
    const CGFloat install = buttonWidth(text, update.installButton());
    const CGFloat remember = buttonWidth(text, update.remindButton());
    // Placed from the right edge inwards, so both widths are needed first: with 100 for install
    // and 120 for remember, install starts at 500 and remember at 368.
    button(DialogPart::Kind::button, update.remindButton(), width - margin - install - buttonGap - remember);
    button(DialogPart::Kind::defaultButton, update.installButton(), width - margin - install);
    return window;
}

std::vector<std::string> describe(const Window& update) {
    std::vector<std::string> list{"update window: " + update.heading(), "  " + update.versionsLine(),
                                  "  " + update.notesTitle()};
    // An empty line stays empty instead of becoming four spaces.
    for (const auto& line : textLines(update.notes)) list.push_back(line.empty() ? "" : "    " + line);
    list.push_back("  buttons: [" + update.skipButton() + "] | [" + update.remindButton() + "] | [" +
                   update.installButton() + "] (default)");
    return list;
}

}  // namespace plataforma::simulada
