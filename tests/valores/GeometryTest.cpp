/*
 * Checks that a rectangle contains the points on all four of its edges, and how its derived
 * measures follow from origin and size.
 */
#include <gtest/gtest.h>

#include "Plataforma/Valores/Geometry.h"

using plataforma::Point;
using plataforma::Rect;

TEST(Rect, BordersAreInside) {
    constexpr auto r = Rect::make(10, 20, 100, 24);
    struct Caso {
        Point p;
        bool dentro;
    };
    constexpr Caso casos[] = {
        {{10, 20}, true},    {{110, 44}, true},     {{60, 30}, true},
        {{9.99, 30}, false}, {{110.01, 30}, false}, {{60, 44.01}, false},
    };
    for (const auto& c : casos) EXPECT_EQ(r.contains(c.p), c.dentro) << c.p.x << "," << c.p.y;
    EXPECT_EQ(r.midX(), 60);
    EXPECT_EQ(r.maxY(), 44);
    // The inset applies to both sides: x becomes 10 + 5 and the width 100 - 2 * 5 = 90.
    EXPECT_EQ(r.insetBy(5, 2), Rect::make(15, 22, 90, 20));
}
