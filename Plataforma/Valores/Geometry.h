#pragma once

// Geometry in points, as the platform measures it. Window frames use a bottom-left origin on the
// main screen (y up); Accessibility and the window list use a top-left origin (y down). Each caller
// says which one it holds.

namespace plataforma {

using CGFloat = double;

struct Point {
    CGFloat x = 0;
    CGFloat y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    CGFloat width = 0;
    CGFloat height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;

    static constexpr Rect make(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
        return Rect{{x, y}, {width, height}};
    }

    constexpr CGFloat minX() const { return origin.x; }
    constexpr CGFloat midX() const { return origin.x + size.width / 2; }
    constexpr CGFloat maxX() const { return origin.x + size.width; }
    constexpr CGFloat minY() const { return origin.y; }
    constexpr CGFloat midY() const { return origin.y + size.height / 2; }
    constexpr CGFloat maxY() const { return origin.y + size.height; }
    constexpr CGFloat width() const { return size.width; }
    constexpr CGFloat height() const { return size.height; }

    // Borders count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }

    // Shrinks by dx on the left and right and by dy at the bottom and top; negative values grow.
    constexpr Rect insetBy(CGFloat dx, CGFloat dy) const {
        return make(origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

template <typename T>
struct ClosedRange {
    T lowerBound{};
    T upperBound{};

    constexpr bool contains(T value) const { return value >= lowerBound && value <= upperBound; }
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

}  // namespace plataforma
