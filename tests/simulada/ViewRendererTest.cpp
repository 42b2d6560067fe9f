/*
 * Draws small view trees onto a Cairo canvas and inspects the resulting pixels. Each test sets
 * frames in points with y growing upwards, renders the tree once through the fixture, and then
 * samples single colours or measures the box around all the ink. Text is checked by bounds and
 * shape, not by exact glyphs, so a different font can still pass. The symbol test at the fixture's
 * side needs no canvas.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"
#include "Plataforma/Simulada/Windows/TemplateImage.h"
#include "Plataforma/Simulada/Windows/ViewRenderer.h"

using namespace plataforma;
using plataforma::simulada::CairoCanvas;
using plataforma::simulada::SimulatedTextSystem;
using plataforma::simulada::ViewRenderer;

namespace {

constexpr Color Red{1, 0, 0, 1};
// Pixels per point. The 200 by 50 point canvas is therefore 400 by 100 pixels, and half a point is
// one pixel.
constexpr double Scale = 2;

// The box around every pixel with some ink, in points (y up); absent when nothing was drawn.
std::optional<Rect> inkBounds(const CairoCanvas& canvas) {
    // The minimums start past the far edge and the maximums at -1, so the first inked pixel
    // replaces all four. A maxC still at -1 means that no pixel passed the threshold.
    int minC = canvas.pixelWidth(), maxC = -1, minR = canvas.pixelHeight(), maxR = -1;
    // The 0.1 alpha threshold leaves out the faintest antialiased fringe, which would otherwise
    // widen the box.
    for (int r = 0; r < canvas.pixelHeight(); ++r)
        for (int c = 0; c < canvas.pixelWidth(); ++c)
            if (canvas.pixel(c, r).alpha > 0.1) {
                minC = std::min(minC, c), maxC = std::max(maxC, c);
                minR = std::min(minR, r), maxR = std::max(maxR, r);
            }
    if (maxC < 0) return std::nullopt;
    double h = canvas.pixelHeight();
    // Rows count from the top but points from the bottom, so the lowest inked row gives the box's
    // y. With 100 rows and ink in rows 0 to 9, y is (100 - 9 - 1) / 2 = 45 and the height is 10 /
    // 2 = 5. The +1 is there because both end pixels belong to the box.
    return Rect::make(minC / Scale, (h - maxR - 1) / Scale, (maxC - minC + 1) / Scale,
                      (maxR - minR + 1) / Scale);
}

// Touching edges count as inside.
bool inside(Rect inner, Rect outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// Fills a square of its own at its bottom left, as custom drawing does.
class Marker : public View {
public:
    // Draws in the view's own coordinates, so the square lands at the frame's origin only if the
    // renderer has moved the context there.
    void draw(GraphicsContext& context, Rect) override {
        context.setFillColor(Red);
        context.fill(Path::roundedRect(Rect::make(0, 0, 4, 4), 0, 0));
    }
};

class Flipped : public View {
public:
    bool isFlipped() const override { return true; }
};

class ViewRendererTest : public ::testing::Test {
protected:
    // The size matches the canvas and the origin is zero, so frames of direct subviews can be read
    // as canvas points.
    std::shared_ptr<View> root(Size size) {
        auto v = std::make_shared<View>();
        v->frame = Rect{{0, 0}, size};
        return v;
    }
    // Draws onto the fixture's canvas without clearing it. GoogleTest builds a new fixture for
    // each test, so no ink carries over.
    void render(View& view) { renderer.draw(canvas.cairo(), view, {0, 0}); }

    // Must stay above the renderer, which is constructed from it: members are initialised in the
    // order they are declared.
    SimulatedTextSystem text;
    ViewRenderer renderer{text};
    CairoCanvas canvas{{200, 50}, Scale};
};

TEST_F(ViewRendererTest, aLayerBackgroundFillsTheFrameYUpRoundedByItsCornerRadius) {
    auto top = root({200, 50});
    auto dot = std::make_shared<View>();
    dot->frame = Rect::make(53, 12, 7, 7);
    dot->layerBackgroundColor = Red;
    dot->layerCornerRadius = 3.5;
    auto mark = std::make_shared<Marker>();
    mark->frame = Rect::make(100, 30, 10, 10);
    top->addSubview(dot);
    top->addSubview(mark);
    render(*top);

    // The dot's centre is 53 + 3.5 across and 12 + 3.5 up. The next check takes the mirrored
    // height, which would be red if y ran downwards.
    EXPECT_EQ(canvas.colorAt({56.5, 15.5}), Red);
    EXPECT_EQ(canvas.colorAt({56.5, 50 - 15.5}), Color::clear());
    // This point is inside the 7-point frame but about 4.7 points from the centre, beyond the 3.5
    // radius.
    EXPECT_EQ(canvas.colorAt({53.2, 12.2}), Color::clear()) << "the corner is rounded off";
    EXPECT_EQ(canvas.colorAt({102, 32}), Red) << "custom drawing starts at the view's bottom left";
    // Still inside the marker's 10-point frame, but above its square, which ends at y 34.
    EXPECT_EQ(canvas.colorAt({102, 38}), Color::clear());
    EXPECT_EQ(inkBounds(canvas)->maxX(), 104);
}

TEST_F(ViewRendererTest, aFlippedViewPlacesItsSubviewsFromItsTop) {
    auto top = root({200, 50});
    auto flipped = std::make_shared<Flipped>();
    flipped->frame = Rect::make(0, 0, 200, 50);
    auto bar = std::make_shared<View>();
    bar->frame = Rect::make(10, 0, 20, 5);
    bar->layerBackgroundColor = Red;
    flipped->addSubview(bar);
    top->addSubview(flipped);
    render(*top);

    // The bar's y of 0 is measured from the flipped view's top, so in canvas points it sits at 50
    // - 0 - 5 = 45.
    EXPECT_EQ(inkBounds(canvas), Rect::make(10, 45, 20, 5));
}

TEST_F(ViewRendererTest, aLabelsInkLiesInsideItsFrame) {
    auto top = root({200, 50});
    auto label = std::make_shared<Label>("Quandri");
    label->font = Font::system(13, FontWeight::semibold);
    label->frame = Rect::make(52, 25, 180, 17);
    top->addSubview(label);
    render(*top);

    auto ink = inkBounds(canvas);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(inside(*ink, label->frame)) << ink->minX() << "," << ink->minY() << " " << ink->width();
    EXPECT_GT(ink->width(), 40);
    EXPECT_LT(ink->minX(), 52 + 4) << "the text starts at the field's inset";
}

TEST_F(ViewRendererTest, aTruncatingLabelTooWideForItsFrameEndsInAnEllipsis) {
    auto top = root({200, 50});
    auto label = std::make_shared<Label>("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    label->font = Font::system(11.5);
    label->textColor = SemanticColor::secondaryLabel;
    label->lineBreakMode = LineBreakMode::truncatingTail;
    label->frame = Rect::make(66, 7, 100, 16);
    top->addSubview(label);
    render(*top);

    // Asks the renderer for the label's layout, to confirm that Pango itself shortened the text
    // and that it wasn't merely clipped at the frame.
    EXPECT_TRUE(pango_layout_is_ellipsized(renderer.labelLayout(*label).get()));
    auto ink = inkBounds(canvas);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(inside(*ink, label->frame));
    EXPECT_GT(ink->maxX(), label->frame.maxX() - 12) << "the text runs up to the end of the frame";

    // The last few points hold the ellipsis's dots, which sit low on the line; an M is tall.
    double lowest = 1e9, highest = -1e9;
    // Steps of half a point visit each pixel column and row once at this scale. Only the last
    // three points are scanned, to stay clear of the letters before the ellipsis.
    for (double x = ink->maxX() - 3; x < ink->maxX(); x += 0.5)
        for (double y = ink->minY(); y < ink->maxY(); y += 0.5)
            if (canvas.colorAt({x, y}).alpha > 0.1)
                lowest = std::min(lowest, y), highest = std::max(highest, y);
    // Ink less than 3 points tall can't be an M at 11.5 points, so the text does end in dots.
    EXPECT_LT(highest - lowest, 3);
}

TEST_F(ViewRendererTest, aTemplateImageIsDrawnInTheLabelColourAndScaledIntoItsView) {
    auto top = root({200, 50});
    auto icon = std::make_shared<ImageView>();
    icon->image = simulada::systemSymbolImage("exclamationmark.triangle");
    icon->imageScaling = ImageScaling::proportionallyUpOrDown;
    icon->frame = Rect::make(12, 9, 32, 32);
    top->addSubview(icon);
    render(*top);

    auto ink = inkBounds(canvas);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(inside(*ink, icon->frame));
    EXPECT_GT(ink->width(), 24) << "the 16-point symbol grows to the 32-point view";
    Color c = canvas.colorAt({15, 25});  // on the middle of the square's left side
    // A template image gives only its shape, and the colour comes from the label colour: black at
    // about 0.85 alpha. No colour was set on the view.
    EXPECT_EQ(c.red + c.green + c.blue, 0);
    EXPECT_NEAR(c.alpha, 0.85, 0.02);
}

TEST_F(ViewRendererTest, aBorderlessButtonShowsItsTitleInItsTint) {
    auto top = root({200, 50});
    auto link = std::make_shared<Button>();
    link->title = "Sair";
    link->bordered = false;
    link->font = Font::system(12);
    link->contentTintColor = Color{0, 0, 1, 1};
    link->frame = Rect::make(14, 4, 40, 18);
    top->addSubview(link);
    render(*top);

    auto ink = inkBounds(canvas);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(inside(*ink, link->frame));
    EXPECT_NEAR(ink->midX(), link->frame.midX(), 1.5) << "centred";
    bool blue = false;
    // Looks for at least one pixel of the exact tint. Antialiased edges are only partly opaque, so
    // many inked pixels won't match it.
    for (double x = ink->minX(); x < ink->maxX(); x += 0.5)
        for (double y = ink->minY(); y < ink->maxY(); y += 0.5)
            blue = blue || canvas.colorAt({x, y}) == Color{0, 0, 1, 1};
    EXPECT_TRUE(blue);
}

TEST(SystemSymbolImage, showsTheInitialsOfTheNamesParts) {
    struct Case {
        const char* name;
        const char* initials;
    };
    // Names split at dots, hyphens and spaces, and only the first two parts count, so "Central de
    // Controle" gives CD. The accented letter is taken whole although it takes two bytes in UTF-8,
    // and it keeps its lower case while the plain a is raised. An empty name gives no initials.
    static constexpr Case Cases[] = {
        {"exclamationmark.triangle", "ET"}, {"gear", "G"},       {"Wi-Fi", "WF"},
        {"Central de Controle", "CD"},      {"ícone.app", "íA"}, {"", ""},
    };
    for (const auto& c : Cases) EXPECT_EQ(simulada::symbolInitials(c.name), c.initials) << c.name;

    auto image = simulada::systemSymbolImage("gear");
    EXPECT_NE(image->platformImage(), nullptr)
        << "a symbol is the system's own image, not the product's drawing";
    EXPECT_TRUE(image->isTemplate());
    EXPECT_EQ(image->size(), (Size{16, 16}));
}

}  // namespace

namespace {

TEST_F(ViewRendererTest, aMaskingLayerClipsItsSubviewsToItsRoundedShapeAndAnImageButtonFitsItsImage) {
    auto fundo = std::make_shared<VisualEffectView>();
    fundo->frame = Rect::make(0, 0, 100, 40);
    fundo->layerCornerRadius = 10;
    fundo->layerMasksToBounds = true;
    auto marca = std::make_shared<Marker>();
    // Its square at the effect view's bottom-left corner, which the rounding cuts off.
    marca->frame = Rect::make(0, 0, 4, 4);
    fundo->addSubview(marca);
    auto botao = std::make_shared<Button>();
    botao->bordered = false;
    botao->frame = Rect::make(40, 10, 60, 22);
    // The image is 10 by 10 and the button 60 by 22, so the proportional scale is the smaller of 6
    // and 2.2. The result is 22 by 22, centred from x 59 to 81, which is why x 70 is red below and
    // x 45 is not.
    botao->image = Image::withDrawingHandler({10, 10}, false, [](GraphicsContext& c, Rect r) {
        c.setFillColor(Red);
        c.fill(Path::roundedRect(r, 0, 0));
        return true;
    });
    botao->imageScaling = ImageScaling::proportionallyUpOrDown;
    fundo->addSubview(botao);
    // The effect view is drawn as the root itself, with its frame at the canvas origin.
    render(*fundo);

    // The corner's circle has its centre at (10, 10) and a radius of 10. This point is about 13.4
    // away from it, so it falls outside the clip.
    EXPECT_NE(canvas.colorAt({0.5, 0.5}), Red) << "the rounded corner clips the subview";
    EXPECT_EQ(canvas.colorAt({70, 21}), Red) << "the image scaled up into the button's middle";
    EXPECT_NE(canvas.colorAt({45, 21}), Red) << "proportionally: 22 wide, centred in 60";
    // Neither the marker nor the button reaches this point, so any colour here comes from the
    // effect view itself.
    EXPECT_NE(canvas.colorAt({20, 35}), Color::clear()) << "the material fills the effect view";
}

}  // namespace
