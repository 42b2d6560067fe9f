/*
 * Turns an open panel's state into a DialogWindow by listing its parts with their frames. The
 * height is added up first, because y runs up and the text and boxes are placed from the top down,
 * while the buttons sit at a fixed margin from the bottom. Nothing is drawn here; the result only
 * describes the window.
 */
#include "Plataforma/Simulada/Windows/OpenPanelWindow.h"

namespace plataforma::simulada {

namespace {

constexpr CGFloat width = 560;
constexpr CGFloat margin = 20;
constexpr CGFloat boxHeight = 24;
constexpr CGFloat between = 10;

}  // namespace

DialogWindow openPanelWindow(const SimulatedTextSystem& text, const OpenPanel& panel) {
    DialogWindow window;
    window.titled = true;
    window.title = panel.title;
    window.size.width = width;
    const CGFloat column = width - 2 * margin;
    auto message = styledText(panel.message, Font::system(Font::smallSystemFontSize));
    const CGFloat messageHeight = wrappedHeight(text, message, column);
    window.size.height = DialogWindow::titleBarHeight + margin + messageHeight + between + 2 * boxHeight +
                         between + 2 * margin + DialogWindow::buttonHeight;

    // Splits at the last slash: "/a/b" gives the folder "/a" and the item "b". Without a slash the
    // whole path is the folder and the item is empty.
    const auto bar = panel.directory.find_last_of('/');
    const auto folder = bar == std::string::npos ? panel.directory : panel.directory.substr(0, bar);
    const auto item = bar == std::string::npos ? std::string() : panel.directory.substr(bar + 1);
    // With no shouldEnable set the item counts as enabled; otherwise it is asked about the whole
    // path, not just the last part.
    const bool enabled = !panel.shouldEnable || panel.shouldEnable(panel.directory);

    CGFloat y = window.size.height - DialogWindow::titleBarHeight - margin;
    window.parts.push_back(
        {DialogPart::Kind::text, Rect::make(margin, y - messageHeight, column, messageHeight), message});
    y -= messageHeight + between;
    window.parts.push_back({DialogPart::Kind::textBox, Rect::make(margin, y - boxHeight, column, boxHeight),
                            styledText(folder, Font::system(Font::smallSystemFontSize))});
    y -= boxHeight + between / 2;
    window.parts.push_back(
        {DialogPart::Kind::textBox, Rect::make(margin, y - boxHeight, column, boxHeight),
         styledText(
             item + (enabled ? "" : "  (dim)"), Font::system(Font::smallSystemFontSize),
             enabled ? DynamicColor(SemanticColor::label) : DynamicColor(SemanticColor::secondaryLabel))});

    const std::string confirm = panel.prompt.empty() ? "Open" : panel.prompt;
    // Buttons are laid from the right: a confirm button 70 points wide starts at 470, and Cancel
    // then ends at 458.
    CGFloat right = width - margin;
    for (const auto& [title, kind] : {std::pair{confirm, DialogPart::Kind::defaultButton},
                                      std::pair{std::string("Cancel"), DialogPart::Kind::button}}) {
        const CGFloat w = buttonWidth(text, title);
        window.parts.push_back({kind, Rect::make(right - w, margin, w, DialogWindow::buttonHeight),
                                styledText(title, Font::system(Font::systemFontSize))});
        right -= w + 12;
    }
    return window;
}

}  // namespace plataforma::simulada
