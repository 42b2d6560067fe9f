/*
 * Draws into small Cairo canvases and samples single points or pixels to check fills, strokes,
 * shadows, PDF pages and template images. Points are given with y going up, while pixel rows count
 * down from the top. Most tests run a table of cases, each on a fresh canvas so that no ink or
 * state carries over. A small PDF writer supplies the documents, so the tests need no files as
 * input.
 */
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/TemplateImage.h"
#include "TemporaryFolder.h"

using namespace plataforma;
using plataforma::simulada::CairoCanvas;
using plataforma::simulada::CairoGraphicsContext;
using plataforma::simulada::drawTemplateImage;
using plataforma::simulada::TemporaryFolder;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Alpha between 0 and 0.9 counts as neither inked nor clear. Sample points therefore have to keep
// off the antialiased edge of a shape, or both checks fail.
bool inked(const CairoCanvas& canvas, Point p) { return canvas.colorAt(p).alpha > 0.9; }
bool clear(const CairoCanvas& canvas, Point p) { return canvas.colorAt(p).alpha == 0; }

// A one-page PDF document of the given size whose page is drawn by the content stream.
Data pdf(double width, double height, const std::string& content) {
    // The place in the array fixes the object number: index 0 is object 1. The references between
    // the objects rely on it (2 0 R for the pages, 3 0 R for the page, 4 0 R for its content), so
    // reordering them breaks the document.
    std::array<std::string, 4> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " +
            std::to_string(height) + "] /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    std::string text = "%PDF-1.4\n";
    // Five entries: the free entry 0 and one for each of the four objects. PDF requires every
    // entry to be exactly 20 bytes, which is why there is a space before the line break.
    std::string xref = "xref\n0 5\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        char line[24];
        // The offset is taken before the object is appended, so it points at the object's first
        // byte. Object 1 follows the 9-byte header and gets 0000000009. The 20 characters and
        // their terminator fit in the 24-byte buffer.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", text.size());
        xref += line;
        text += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // The cross-reference table starts where the objects end; startxref must give this offset, so
    // it is read before the table is added.
    std::size_t start = text.size();
    text += xref + "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
    return dataFromText(text);
}

TEST(CairoGraphicsContext, YGoesUpSoAFillAtTheBottomColoursTheBottomRowsOfThePicture) {
    // At scale 1 a pixel is a point, so the fill from y 0 to 2 covers the last two rows, 8 and 9,
    // of the 10.
    CairoCanvas canvas({10, 10}, 1);
    CairoGraphicsContext context(canvas.cairo());
    context.setFillColor(Red);
    context.fill(Path::roundedRect(Rect::make(0, 0, 10, 2), 0, 0));

    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            EXPECT_EQ(canvas.pixel(column, row), row >= 8 ? Red : Color::clear()) << column << "," << row;
        }
    }

    // The picture is also written out and read back with Cairo alone, so that the file is known to
    // have the same way up as the canvas.
    TemporaryFolder folder;
    std::string file = (folder.path() / "bottom.png").string();
    ASSERT_TRUE(canvas.writePNG(file));
    cairo_surface_t* read = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(read);
    // Cairo may pad its rows, so a row is found by the stride and not by 4 bytes times the width.
    int stride = cairo_image_surface_get_stride(read);
    EXPECT_EQ(data[9 * stride + 3], 0xff);  // the last row's alpha, little-endian ARGB
    EXPECT_EQ(data[0 * stride + 3], 0x00);
    cairo_surface_destroy(read);
}

TEST(CairoGraphicsContext, RoundedRectsHaveEllipticalCornersWithRadiiClampedToHalfTheSide) {
    struct Case {
        Rect rect;
        CGFloat radiusX, radiusY;
        Point at;
        bool inked;
    };
    // For the oval, radii of 100 are cut to 8 and 4 around the centre (10, 6). The point (3, 3)
    // gives (7/8)² + (3/4)² = 1.33, above 1 and so outside. With radii 6 and 1 the corner's centre
    // is (8, 3), and (2.5, 2.2) gives 0.84 + 0.64 = 1.48, outside as well.
    static constexpr auto Cases = std::array{
        // The divider's bar: corners of radius 1 are cut, the sides are straight.
        Case{Rect::make(1, 1, 2, 14), 1, 1, {1.1, 1.1}, false},
        Case{Rect::make(1, 1, 2, 14), 1, 1, {2, 1.1}, true},
        Case{Rect::make(1, 1, 2, 14), 1, 1, {1.1, 8}, true},
        Case{Rect::make(1, 1, 2, 14), 1, 1, {2.9, 14.9}, false},
        // Radii past half the side give an oval: 8 across, 4 up.
        Case{Rect::make(2, 2, 16, 8), 100, 100, {10, 2.2}, true},
        Case{Rect::make(2, 2, 16, 8), 100, 100, {2.2, 6}, true},
        Case{Rect::make(2, 2, 16, 8), 100, 100, {3, 3}, false},
        Case{Rect::make(2, 2, 16, 8), 100, 100, {17, 9}, false},
        // Different radii across and up.
        Case{Rect::make(2, 2, 16, 8), 6, 1, {2.5, 2.2}, false},
        Case{Rect::make(2, 2, 16, 8), 6, 1, {7.5, 2.5}, true},
        // No radius: square corners.
        Case{Rect::make(2, 2, 16, 8), 0, 0, {2.1, 2.1}, true},
    };
    for (const auto& c : Cases) {
        // Eight pixels to the point keep the antialiased edge thin enough for samples a tenth of a
        // point from a side.
        CairoCanvas canvas({20, 20}, 8);
        CairoGraphicsContext context(canvas.cairo());
        // No fill colour is set: the default has to be opaque, as only alpha is looked at here.
        context.fill(Path::roundedRect(c.rect, c.radiusX, c.radiusY));
        EXPECT_EQ(c.inked ? inked(canvas, c.at) : clear(canvas, c.at), true)
            << c.rect.width() << "x" << c.rect.height() << " r " << c.radiusX << "," << c.radiusY << " at "
            << c.at.x << "," << c.at.y;
    }
}

TEST(CairoGraphicsContext, StrokesHonourTheirCapJoinAndMiterLimit) {
    struct Case {
        // The last number of a style is the miter limit, compared with the miter's length over the
        // line width. At a right angle that ratio is 1.41, so a limit of 10 keeps the point and
        // 1.2 cuts it to a bevel.
        StrokeStyle style;
        // A round join reaches 1 above the corner, so 10.9 is inked and 11.2 is not. At the end
        // (4, 4), the point (3.5, 3.5) is 0.71 away, within a square or round cap, and (3.2, 3.2)
        // is 1.13 away, past both. The point (4, 2.85) is 1.15 below: beyond the round cap, but
        // inside the square one, whose corner reaches 1.41 down.
        Point at;
        bool inked;
    };
    // A right angle (4, 4) → (10, 10) → (16, 4), 2 points wide: its miter reaches 1.41 above the
    // corner, a bevel 0.71; the square cap reaches 1 past each end point, along the line.
    static constexpr auto Cases = std::array{
        Case{{2, LineCap::butt, LineJoin::miter, 10}, {10, 11.2}, true},
        Case{{2, LineCap::butt, LineJoin::bevel, 10}, {10, 11.2}, false},
        Case{{2, LineCap::butt, LineJoin::round, 10}, {10, 11.2}, false},
        Case{{2, LineCap::butt, LineJoin::round, 10}, {10, 10.9}, true},
        Case{{2, LineCap::butt, LineJoin::miter, 1.2}, {10, 11.2}, false},  // past the limit: bevelled
        Case{{2, LineCap::butt, LineJoin::miter, 10}, {3.5, 3.5}, false},
        Case{{2, LineCap::square, LineJoin::miter, 10}, {3.5, 3.5}, true},
        Case{{2, LineCap::square, LineJoin::miter, 10}, {3.2, 3.2}, false},
        Case{{2, LineCap::round, LineJoin::miter, 10}, {3.5, 3.5}, true},
        Case{{2, LineCap::round, LineJoin::miter, 10}, {4, 2.85}, false},  // near the square cap's corner
        Case{{2, LineCap::square, LineJoin::miter, 10}, {4, 2.85}, true},
    };
    for (const auto& c : Cases) {
        CairoCanvas canvas({20, 20}, 8);
        CairoGraphicsContext context(canvas.cairo());
        context.setStrokeColor(Blue);
        // The path is left open; closing it would turn its ends into joins and leave no caps to
        // test.
        context.stroke(Path().moveTo({4, 4}).lineTo({10, 10}).lineTo({16, 4}), c.style);
        EXPECT_EQ(c.inked ? inked(canvas, c.at) : clear(canvas, c.at), true)
            << "cap " << static_cast<int>(c.style.cap) << " join " << static_cast<int>(c.style.join)
            << " limit " << c.style.miterLimit << " at " << c.at.x << "," << c.at.y;
        // A clear pixel has no colour worth checking, so the hue is compared only where ink is
        // expected.
        if (c.inked) {
            EXPECT_NEAR(canvas.colorAt(c.at).blue, 1, 0.01);
            EXPECT_EQ(canvas.colorAt(c.at).red, 0);
        }
    }
}

TEST(CairoGraphicsContext, ColoursAndShadowsAreSavedAndRestoredWithTheState) {
    CairoCanvas canvas({20, 20}, 2);
    CairoGraphicsContext context(canvas.cairo());
    context.setFillColor(Red);
    context.saveGState();
    context.setFillColor(Blue);
    // The square from (4, 8) to (8, 12) throws its shadow on (7, 5) to (11, 9). Hence (5, 10)
    // shows only the fill and (10, 6) only the shadow.
    context.setShadow({{3, -3}, 0, Color::black()});
    context.fill(Path::roundedRect(Rect::make(4, 8, 4, 4), 0, 0));
    context.restoreGState();
    context.fill(Path::roundedRect(Rect::make(14, 14, 4, 4), 0, 0));

    EXPECT_EQ(canvas.colorAt({5, 10}), Blue);
    EXPECT_EQ(canvas.colorAt({10, 6}), Color::black());  // the shadow, down and to the right
    EXPECT_EQ(canvas.colorAt({16, 16}), Red);
    // Had the shadow survived the restore, the second square would cast it on (17, 11) to (21,
    // 15), which covers this point. The red at (16, 16) shows that the fill colour came back too.
    EXPECT_TRUE(clear(canvas, {18.5, 12.5}));  // the second fill cast none
}

TEST(CairoGraphicsContext, ABlurredShadowFadesAtItsEdges) {
    struct Case {
        CGFloat blur;
        Point at;
        // A range, since the exact falloff is not fixed. Without blur the edge at x = 11 is sharp:
        // half a point outside gives 0 and half a point inside gives 1. A blur of 4 leaves partial
        // alpha on both sides, but nothing 6 points away at x = 17.
        double minAlpha, maxAlpha;
    };
    // The shadow of the square (4, 8)–(8, 12) falls on (7, 5)–(11, 9).
    static constexpr auto Cases = std::array{
        Case{0, {11.5, 7}, 0, 0},     Case{0, {10.5, 7}, 1, 1}, Case{4, {11.5, 7}, 0.05, 0.5},
        Case{4, {10.5, 7}, 0.1, 0.9}, Case{4, {17, 7}, 0, 0},
    };
    for (const auto& c : Cases) {
        CairoCanvas canvas({20, 20}, 2);
        CairoGraphicsContext context(canvas.cairo());
        context.setShadow({{3, -3}, c.blur, Red});
        context.fill(Path::roundedRect(Rect::make(4, 8, 4, 4), 0, 0));
        double alpha = canvas.colorAt(c.at).alpha;
        EXPECT_GE(alpha, c.minAlpha) << "blur " << c.blur << " at " << c.at.x << "," << c.at.y;
        EXPECT_LE(alpha, c.maxAlpha) << "blur " << c.blur << " at " << c.at.x << "," << c.at.y;
    }
}

TEST(CairoGraphicsContext, APDFPageIsScaledIntoTheRectangleTheRightWayUpAtTheOpacityGiven) {
    // A blue band over the bottom fifth of a 10 × 10 page (PDF's y goes up too).
    const Data page = pdf(10, 10, "0 0 1 rg 0 0 10 2 re f");
    struct Case {
        CGFloat fraction;
        double alpha;
    };
    // The second case shows that the fraction scales alpha alone: blue is still expected near 1 at
    // half opacity.
    static constexpr auto Cases = std::array{Case{1, 1}, Case{0.5, 0.5}};
    for (const auto& c : Cases) {
        CairoCanvas canvas({40, 40}, 1);
        CairoGraphicsContext context(canvas.cairo());
        // The 10-point page is doubled into 20 points, so its band of 2 becomes y 10 to 14 and
        // holds (20, 11). The point (20, 29) is on the page but above the band: it stays clear
        // because the page brings no white background. The last two samples lie just outside the
        // rectangle.
        context.drawPDF(page, Rect::make(10, 10, 20, 20), c.fraction);
        EXPECT_NEAR(canvas.colorAt({20, 11}).alpha, c.alpha, 0.01) << c.fraction;
        EXPECT_NEAR(canvas.colorAt({20, 11}).blue, 1, 0.01) << c.fraction;
        EXPECT_TRUE(clear(canvas, {20, 29})) << c.fraction;
        EXPECT_TRUE(clear(canvas, {20, 9})) << c.fraction;
        EXPECT_TRUE(clear(canvas, {9, 11})) << c.fraction;
    }
}

TEST(CairoGraphicsContext, AnUnreadablePDFDrawsNothing) {
    const Data good = pdf(10, 10, "0 0 0 rg 0 0 10 10 re f");
    // In order: no bytes, no PDF at all, a good document cut to its first third and so without its
    // table and trailer, and a document whose page list is empty. The good page is filled with
    // black, so anything drawn from it would show.
    const auto Documents = std::array{
        Data{},
        dataFromText("not a document at all"),
        Data(good.begin(), good.begin() + static_cast<long>(good.size() / 3)),
        dataFromText("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages "
                     "/Kids [] /Count 0 >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n"),
    };
    for (std::size_t i = 0; i < Documents.size(); ++i) {
        CairoCanvas canvas({10, 10}, 1);
        CairoGraphicsContext context(canvas.cairo());
        context.drawPDF(Documents[i], Rect::make(0, 0, 10, 10), 1);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                ASSERT_EQ(canvas.pixel(column, row), Color::clear()) << "document " << i;
            }
        }
    }
}

TEST(TemplateImage, TheHandlerSeesTheImagesBoundsAndATemplateTakesTheTintKeepingItsAlpha) {
    // Written by the handler on each draw, so that the rectangle it was given can be checked
    // afterwards.
    Rect seen;
    auto handler = [&seen](GraphicsContext& context, Rect r) {
        seen = r;
        // Half-transparent black: the template must swap the black for the tint and keep the 0.5.
        context.setFillColor(Color{0, 0, 0, 0.5});
        context.fill(Path::roundedRect(Rect::make(1, 1, 2, 1), 0, 0));
        return true;
    };
    struct Case {
        bool isTemplate;
        bool flipped;
        Color expected;
        // The handler's bar spans (1, 1) to (3, 2). Doubled and moved to (10, 10), it covers y 12
        // to 14, which holds (13, 13). Flipped, the same bar is counted from the top and covers y
        // 14 to 16, which holds (13, 15).
        Point inside;  // in the canvas: the image is 4 × 4 drawn twice as large at (10, 10)
    };
    static constexpr auto Cases = std::array{
        Case{true, false, Color{1, 0, 0, 0.5}, {13, 13}}, Case{false, false, Color{0, 0, 0, 0.5}, {13, 13}},
        Case{true, true, Color{1, 0, 0, 0.5}, {13, 15}},  // y counts down from the image's top
    };
    for (const auto& c : Cases) {
        auto image = Image::withDrawingHandler({4, 4}, c.flipped, handler);
        image->setTemplate(c.isTemplate);
        CairoCanvas canvas({30, 30}, 2);
        EXPECT_TRUE(drawTemplateImage(canvas.cairo(), *image, Rect::make(10, 10, 8, 8), Red));
        // The handler gets the image's own 4 × 4 bounds at the origin, not the 8 × 8 destination;
        // the scaling is done outside it.
        EXPECT_EQ(seen, Rect::make(0, 0, 4, 4));
        Color got = canvas.colorAt(c.inside);
        EXPECT_NEAR(got.alpha, c.expected.alpha, 0.01) << c.isTemplate << c.flipped;
        EXPECT_NEAR(got.red, c.expected.red, 0.02) << c.isTemplate << c.flipped;
        // Samples the height where the bar would be with the opposite orientation, so an ignored
        // flip fails even if the bar is drawn.
        EXPECT_TRUE(clear(canvas, {c.inside.x, c.flipped ? 13.0 : 15.0})) << c.isTemplate << c.flipped;
        EXPECT_TRUE(clear(canvas, {3, 3})) << c.isTemplate << c.flipped;
    }
}

}  // namespace
