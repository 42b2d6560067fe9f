// The menu bar over a dark wallpaper: the bar is drawn dark and what it shows white, in the bar's
// pictures and in the captures of its items' windows, while the system stays in Light Mode; a
// window the app sets to the dark appearance is drawn in it.

#include <gtest/gtest.h>
#include <memory>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"
#include "Plataforma/Simulada/Windows/ViewRenderer.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {
namespace {

// The plain mean of the three channels: white gives 1 and pure red about 0.33, which inkIn counts
// neither as light nor as dark.
double brightness(Color c) { return (c.red + c.green + c.blue) / 3; }

// How many opaque pixels in the rectangle (points, y up) are light, and how many dark.
struct Ink {
    int light = 0;
    int dark = 0;
};
Ink inkIn(const CairoCanvas& canvas, Rect r) {
    Ink ink;
    // Half a point is one pixel on a canvas of two pixels a point, so a 60 by 24 rectangle is
    // sampled 120 by 48 times.
    for (double x = r.minX(); x < r.maxX(); x += 0.5)
        for (double y = r.minY(); y < r.maxY(); y += 0.5) {
            const Color c = canvas.colorAt({x, y});
            // A clear pixel whose channels read zero would otherwise count as dark ink.
            if (c.alpha < 0.5) continue;
            // The comparisons add 0 or 1. The gap between 0.3 and 0.8 leaves the greys of smoothed
            // edges out of both counts.
            ink.light += brightness(c) > 0.8;
            ink.dark += brightness(c) < 0.3;
        }
    return ink;
}

struct Wallpaper {
    const char* name;
    bool dark;
};

class DarkMenuBar : public ::testing::TestWithParam<Wallpaper> {
protected:
    // Static because mac's initialiser calls it while the fixture is still being built; GetParam
    // is static too, so it can be asked this early.
    static SimulatedMacOptions options() {
        SimulatedMacOptions o;
        o.darkWallpaper = GetParam().dark;
        return o;
    }
    // What the bar's ink is, and what it stands on.
    bool inkIsLight() const { return GetParam().dark; }

    // Declared before scope, which takes its platform: the machine is built first and destroyed
    // last.
    SimulatedMac mac{options()};
    PlatformScope scope{mac.platform()};
};

TEST_P(DarkMenuBar, theBarIsDrawnInItsAppearanceWithItsItemsClockAndMenusInTheBarsInk) {
    mac.addStatusItem({"com.exemplo.timer", "Timer", 60, "Item-Timer", 400, ""});
    mac.menuBar().setFrontmostApp(FrontmostApp{"Finder", {"Arquivo"}}, mac.textSystem());
    EXPECT_EQ(mac.menuBar().appearance(), GetParam().dark ? Appearance::darkAqua : Appearance::aqua);
    auto canvas = drawTopOfScreen(mac);
    ASSERT_TRUE(canvas);
    // The canvas has two pixels a point and y grows upwards, so the bar takes the topmost
    // thickness points and this is its lower edge.
    const CGFloat bottom = canvas->pixelHeight() / 2.0 - MenuBar::thickness;

    // Where nothing stands: the bar itself, over its wallpaper.
    EXPECT_EQ(brightness(canvas->colorAt({700, bottom + 12})) < 0.3, GetParam().dark);
    const Rect timer = mac.findItem("Timer").value().frame;
    const Rect clock = mac.menuBar().clockFrame().value();
    const Rect menu = mac.menuBar().frontmostAppMenus().back().frame;
    for (const Rect& r : {timer, clock, menu}) {
        // Of each frame just the horizontal extent is used; the vertical one is rebuilt from the
        // canvas, whose y starts at its own lower edge.
        const Ink ink = inkIn(*canvas, Rect::make(r.minX(), bottom, r.width(), MenuBar::thickness));
        EXPECT_GT(inkIsLight() ? ink.light : ink.dark, 20) << r.minX();
    }
}

TEST_P(DarkMenuBar, aCaptureOfAnItemsWindowIsItsInkOnAClearBackgroundAsTheBarDrawsIt) {
    mac.addStatusItem({"com.exemplo.timer", "Timer", 60, "Item-Timer", 400, ""});
    auto item = mac.menuBar().find("Timer");
    ASSERT_TRUE(item);
    // The picture is 120 by 48 pixels, which the checks below read as 60 by 24 points.
    auto picture =
        SimulatedScreenCapture::render(SimulatedTextSystem{}, *item, 120, 48, mac.menuBar().appearance());
    const Ink ink = inkIn(picture->canvas(), Rect::make(0, 0, 60, 24));
    EXPECT_GT(inkIsLight() ? ink.light : ink.dark, 20);
    // Not one pixel of the other ink may be there, so a contrasting background painted behind the
    // item would fail here.
    EXPECT_EQ(inkIsLight() ? ink.dark : ink.light, 0);
    EXPECT_EQ(picture->canvas().colorAt({1, 1}).alpha, 0) << "around the ink, nothing";
}

// The lambda's result becomes part of the test's name, so a wallpaper's name must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Wallpapers, DarkMenuBar,
                         ::testing::Values(Wallpaper{"Light", false}, Wallpaper{"Dark", true}),
                         [](const auto& variant) { return std::string(variant.param.name); });

TEST(DarkAppearance, aViewTreeDrawnInItHasADarkMaterialWithLightTextAndTemplates) {
    SimulatedTextSystem text;
    for (Appearance appearance : {Appearance::aqua, Appearance::darkAqua}) {
        SCOPED_TRACE(appearance == Appearance::aqua ? "aqua" : "darkAqua");
        const bool dark = appearance == Appearance::darkAqua;
        auto ground = std::make_shared<VisualEffectView>();
        ground->material = VisualEffectMaterial::menu;
        ground->frame = Rect::make(0, 0, 120, 30);
        auto label = std::make_shared<Label>("Clima");
        label->frame = Rect::make(4, 4, 60, 22);
        auto symbol = std::make_shared<ImageView>();
        symbol->image = systemSymbolImage("wifi");
        symbol->frame = Rect::make(80, 4, 22, 22);
        ground->addSubview(label);
        ground->addSubview(symbol);
        CairoCanvas canvas({120, 30}, 2);
        ViewRenderer(text, appearance).draw(canvas.cairo(), *ground, {0, 0});

        // The point (118, 28) lies to the right of the symbol, which ends at x = 102, so it shows
        // the material alone.
        EXPECT_EQ(brightness(canvas.colorAt({118, 28})) < 0.3, dark) << "the material";
        for (const Rect& r : {label->frame, symbol->frame}) {
            const Ink ink = inkIn(canvas, r);
            EXPECT_GT(dark ? ink.light : ink.dark, 10) << r.minX();
        }
    }
}

}  // namespace
}  // namespace plataforma::simulada
