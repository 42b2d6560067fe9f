// The sizes labels and buttons fit their text in, measured by the platform's text engine. The
// paddings are the simulation's choice, close to a Mac's controls: a label's text field keeps
// 2 points free on either side and a whole number of points in height; a borderless button keeps
// 4 points on either side and is at least 16 points high; a bordered (rounded) button keeps
// 12 points on either side and has the regular control height of 21 points.

#include <algorithm>
#include <cmath>
#include <optional>

#include "Plataforma/Platform.h"
#include "Plataforma/Views.h"

namespace plataforma {

namespace {
constexpr CGFloat labelPadding = 4;
constexpr CGFloat borderlessPadding = 8;
constexpr CGFloat borderlessMinimumHeight = 16;
constexpr CGFloat bezelPadding = 24;
constexpr CGFloat bezelHeight = 21;
}  // namespace

Size Label::fittingSize() const {
    Size text = textSystem().measure(stringValue, font, std::nullopt);
    return {text.width + labelPadding, std::ceil(text.height)};
}

Size Button::fittingSize() const {
    Size text = textSystem().measure(title, font, std::nullopt);
    if (!bordered) return {text.width + borderlessPadding, std::max(text.height, borderlessMinimumHeight)};
    return {text.width + bezelPadding, std::max(std::ceil(text.height), bezelHeight)};
}

}  // namespace plataforma
