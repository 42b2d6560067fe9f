/*
 * Lays out a modal alert as placed parts, gives it as lines of text, and maps a button's title to
 * its response. All three take their titles from alertButtons, so the picture, the text and the
 * answers agree on the buttons and their order. The layout fixes the width from the button row
 * first, because the texts wrap within that width and their heights decide the window's height.
 */
#include "Plataforma/Simulada/Windows/AlertWindow.h"

#include <algorithm>
#include <cmath>

namespace plataforma::simulada {

namespace {

constexpr CGFloat width = 420;
constexpr CGFloat iconX = 24;
constexpr CGFloat textX = 104;
constexpr CGFloat margin = 20;
constexpr CGFloat top = 16;
constexpr CGFloat messageGap = 6;
constexpr CGFloat buttonGap = 12;
constexpr CGFloat aboveButtons = 20;

}  // namespace

// The result holds at least one title, which the layout relies on when it counts the gaps between
// buttons.
std::vector<std::string> alertButtons(const Alert& alert) {
    if (alert.buttons.empty()) return {"OK"};
    return alert.buttons;
}

std::optional<long> alertResponse(const Alert& alert, std::string_view buttonTitle) {
    auto buttons = alertButtons(alert);
    auto it = std::find(buttons.begin(), buttons.end(), buttonTitle);
    if (it == buttons.end()) return std::nullopt;
    // Responses count up from the first button's, so the third button answers
    // alertFirstButtonReturn + 2. When two buttons share a title, the earlier one is found.
    return alertFirstButtonReturn + (it - buttons.begin());
}

DialogWindow alertWindow(const SimulatedTextSystem& text, const Alert& alert) {
    const auto buttons = alertButtons(alert);
    std::vector<CGFloat> widths;
    CGFloat row = 0;
    for (const auto& b : buttons) {
        widths.push_back(buttonWidth(text, b));
        row += widths.back();
    }
    // Gaps stand only between buttons: three buttons add 2 × 12 = 24. The unsigned size() - 1
    // cannot wrap, as there is at least one button.
    row += buttonGap * static_cast<CGFloat>(buttons.size() - 1);

    DialogWindow window;
    // A row of 400 needs 24 + 400 + 20 = 444, so the window grows past 420 and the text column
    // from 296 to 320.
    window.size.width = std::max(width, std::ceil(iconX + row + margin));
    const CGFloat column = window.size.width - textX - margin;
    auto message = styledText(alert.messageText, Font::system(Font::systemFontSize, FontWeight::bold));
    auto informative = styledText(alert.informativeText, Font::system(Font::smallSystemFontSize));
    const CGFloat messageTextHeight = wrappedHeight(text, message, column);
    const CGFloat informativeHeight = wrappedHeight(text, informative, column);
    CGFloat texts = messageTextHeight;
    // The gap counts only when both texts take room; an informative text alone starts at the top.
    if (informativeHeight > 0) texts += (messageTextHeight > 0 ? messageGap : 0) + informativeHeight;
    // The icon and the texts share the same top edge, so the taller of the two sets the height.
    const CGFloat contents = std::max(DialogWindow::iconSize, texts);
    window.size.height = top + contents + aboveButtons + DialogWindow::buttonHeight + margin;

    // Placed from the top, y up.
    const CGFloat h = window.size.height;
    window.parts.push_back(
        {DialogPart::Kind::icon,
         Rect::make(iconX, h - top - DialogWindow::iconSize, DialogWindow::iconSize, DialogWindow::iconSize),
         {}});
    CGFloat y = h - top;
    if (messageTextHeight > 0) {
        window.parts.push_back({DialogPart::Kind::text,
                                Rect::make(textX, y - messageTextHeight, column, messageTextHeight),
                                message});
        y -= messageTextHeight + messageGap;
    }
    if (informativeHeight > 0)
        window.parts.push_back({DialogPart::Kind::text,
                                Rect::make(textX, y - informativeHeight, column, informativeHeight),
                                informative});

    // The right edge of the next button, moving left. With widths 80 and 90 in a 420 window, the
    // first button starts at 400 - 80 = 320, the edge moves to 308, and the second starts at 218.
    CGFloat right = window.size.width - margin;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        window.parts.push_back({i == 0 ? DialogPart::Kind::defaultButton : DialogPart::Kind::button,
                                Rect::make(right - widths[i], margin, widths[i], DialogWindow::buttonHeight),
                                styledText(buttons[i], Font::system(Font::systemFontSize))});
        right -= widths[i] + buttonGap;
    }
    return window;
}

std::vector<std::string> describe(const Alert& alert) {
    std::vector<std::string> list{"alert: " + alert.messageText};
    for (const auto& line : textLines(alert.informativeText)) list.push_back(line.empty() ? "" : "  " + line);
    std::string buttons = "  buttons:";
    // Counted in step with the buttons; the numbers must stay those alertResponse gives.
    long answer = alertFirstButtonReturn;
    for (const auto& b : alertButtons(alert)) {
        buttons += (answer == alertFirstButtonReturn ? " [" : " | [") + b + "] " + std::to_string(answer);
        if (answer == alertFirstButtonReturn) buttons += " (default)";
        ++answer;
    }
    list.push_back(buttons);
    return list;
}

}  // namespace plataforma::simulada
