/*
 * Lays out the About panel as a list of placed parts and also gives it as lines of text. The
 * layout works in two passes: it measures each text at the final column width to find the panel's
 * height, then places the icon and the texts downwards from the top with y pointing up. Both
 * passes must add the same gaps and skip the same texts, or the last text would not end at the
 * bottom margin.
 */
#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"

#include <algorithm>
#include <cmath>

namespace plataforma::simulada {

namespace {

constexpr CGFloat width = 280;
constexpr CGFloat margin = 20;
constexpr CGFloat belowTitleBar = 14;
constexpr CGFloat gap = 8;
constexpr CGFloat nameSize = 14;

}  // namespace

DialogWindow aboutPanelWindow(const SimulatedTextSystem& text,
                              const SimulatedApplication::AboutPanel& panel) {
    DialogWindow window;
    window.titled = true;
    auto name = styledText(panel.applicationName, Font::system(nameSize, FontWeight::bold),
                           SemanticColor::label, TextAlignment::center);
    auto version = styledText(panel.versionLine(), Font::system(Font::smallSystemFontSize),
                              SemanticColor::secondaryLabel, TextAlignment::center);
    auto copyright = styledText(panel.copyrightLine(), Font::system(10), SemanticColor::secondaryLabel,
                                TextAlignment::center);
    // As wide as the name needs, and never narrower than the usual panel.
    CGFloat panelWidth = std::max(
        width, std::ceil(text.measure(panel.applicationName, name.runs.front().font, std::nullopt).width) +
                   2 * margin);
    window.size.width = panelWidth;
    // Width left for the texts: 240 at the usual 280. A name measuring 300.2 gives a panel of 301
    // + 40 = 341 and a column of 301.
    const CGFloat column = panelWidth - 2 * margin;

    std::vector<AttributedString> texts{name, version, panel.credits, copyright};
    std::vector<CGFloat> heights;
    // The fixed part of the height; each text that takes room then adds its own height and one
    // gap.
    CGFloat height = DialogWindow::titleBarHeight + belowTitleBar + DialogWindow::iconSize + margin;
    for (const auto& t : texts) {
        // Zero heights are stored too, so that heights[i] stays the height of texts[i] in the
        // placing loop.
        heights.push_back(wrappedHeight(text, t, column));
        if (heights.back() > 0) height += gap + heights.back();
    }
    window.size.height = height;

    CGFloat y = height - DialogWindow::titleBarHeight - belowTitleBar;
    // The icon's x is rounded to a whole point, since an odd panel width would put it on a half.
    window.parts.push_back(
        {DialogPart::Kind::icon,
         Rect::make(std::round((panelWidth - DialogWindow::iconSize) / 2), y - DialogWindow::iconSize,
                    DialogWindow::iconSize, DialogWindow::iconSize),
         {}});
    y -= DialogWindow::iconSize;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (heights[i] <= 0) continue;
        y -= gap + heights[i];
        window.parts.push_back({DialogPart::Kind::text, Rect::make(margin, y, column, heights[i]), texts[i]});
    }
    return window;
}

std::vector<std::string> describe(const SimulatedApplication::AboutPanel& panel) {
    std::vector<std::string> list{"About panel: " + panel.applicationName};
    // Blank lines stay in the list as empty strings, without the indent.
    auto append = [&list](const std::string& text) {
        for (const auto& line : textLines(text)) list.push_back(line.empty() ? "" : "  " + line);
    };
    append(panel.versionLine());
    append(panel.credits.plainText());
    append(panel.copyrightLine());
    return list;
}

}  // namespace plataforma::simulada
