/*
 * Checks two chevron pictures held as PDF data and the template image built from them. The
 * expected geometry is written down once, in Pictures, and compared with pixels that poppler
 * renders, so a mistake in the simulated platform's drawing cannot hide one in the PDF. Document
 * opens the data, Rendered turns its first page into a grid of pixels, and the tests sample that
 * grid at points worked out from the chevrons. The last two tests draw through the simulated
 * platform instead, which their fixture installs first.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <poppler.h>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Velarim/IconesDaBarra.h"

using namespace plataforma;
using plataforma::simulada::CairoCanvas;
using plataforma::simulada::CairoGraphicsContext;
namespace IconesDaBarra = velarim::IconesDaBarra;

namespace {

// Points of the page, y measured downwards from its top, as the pictures were
// drawn.
using Polyline = std::array<Point, 3>;

// The geometry one picture should have. Each chevron runs end, apex, end, and the cap test relies
// on index 1 being the apex. The apexes field repeats the x of those middle points, so the two
// have to change together.
struct Picture {
    const char* name;
    // A function rather than the data, so the PDF is fetched while a test runs and not while the
    // table is being initialised.
    const Data& (*pdf)();
    std::array<Polyline, 2> chevrons;
    // The chevrons' apexes, on the line y = 9, and which way they point (−1 left,
    // +1 right).
    std::array<double, 2> apexes;
    double pointing;
};

const auto Pictures = std::array{
    Picture{"quandriAberta",
            &IconesDaBarra::quandriAberta,
            {{{{{5.25, 5.25}, {9, 9}, {5.25, 12.75}}}, {{{9.75, 5.25}, {13.5, 9}, {9.75, 12.75}}}}},
            {9, 13.5},
            +1},
    Picture{"quandriRecolhida",
            &IconesDaBarra::quandriRecolhida,
            {{{{{8.25, 5.25}, {4.5, 9}, {8.25, 12.75}}}, {{{12.75, 5.25}, {9, 9}, {12.75, 12.75}}}}},
            {4.5, 9},
            -1},
};

constexpr double PageSide = 18;
constexpr int PixelsPerPoint = 10;
// 18 points at 10 pixels each give 180 pixels a side, and a 1.5-point stroke is 15 pixels wide.
constexpr int Side = static_cast<int>(PageSide) * PixelsPerPoint;
// Cairo's ARGB32 keeps alpha in the top byte of a 32-bit value, so opaque black is full alpha with
// no colour, and a clear pixel is 0.
constexpr std::uint32_t OpaqueBlack = 0xff000000;

Point along(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Projects p onto the line through a and b, then clamps t so that a point beyond an end is
// measured to that end. For p (5.25, 3.25) and the arm (5.25, 5.25) to (9, 9), t comes out at
// about −0.27, becomes 0, and the distance is 2. The points a and b must differ, or the division
// is 0 by 0.
double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    Point q = along(a, b, t);
    return std::hypot(p.x - q.x, p.y - q.y);
}

// A PDF document opened with poppler, independent of the simulation's drawing.
class Document {
public:
    // The document takes its own reference to the bytes, so ours is dropped at once. Data that
    // cannot be parsed leaves a null document, which callers test through get.
    explicit Document(const Data& pdf) {
        GBytes* bytes = g_bytes_new(pdf.data(), pdf.size());
        document_ = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
        g_bytes_unref(bytes);
    }
    ~Document() {
        if (document_) g_object_unref(document_);
    }
    // A copy would release the same document a second time in its destructor.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    PopplerDocument* get() const { return document_; }

private:
    PopplerDocument* document_ = nullptr;
};

// The first page rendered at 10 pixels a point on a transparent picture, top
// row first.
class Rendered {
public:
    // The grid starts out clear and stays so when the document or its page cannot be had, so the
    // stroke checks then report missing black instead of crashing.
    explicit Rendered(const Data& pdf) : pixels_(static_cast<std::size_t>(Side * Side)) {
        Document document(pdf);
        if (!document.get()) return;
        PopplerPage* page = poppler_document_get_page(document.get(), 0);
        if (!page) return;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
        cairo_t* c = cairo_create(surface);
        // Lets poppler draw in page points while the surface counts pixels: x = 9 lands on column
        // 90.
        cairo_scale(c, PixelsPerPoint, PixelsPerPoint);
        poppler_page_render(page, c);
        cairo_destroy(c);
        // Cairo asks for a flush before the surface's memory is read directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        // Copied row by row because cairo chooses the stride, which may be longer than the 720
        // bytes of a row's pixels.
        for (int row = 0; row < Side; ++row)
            std::memcpy(&pixels_[static_cast<std::size_t>(row * Side)], data + row * stride, Side * 4);
        cairo_surface_destroy(surface);
        g_object_unref(page);
    }

    // The premultiplied ARGB pixel under a point of the page (y down); clear off
    // the page.
    std::uint32_t at(Point p) const {
        // Rounds down rather than towards zero: x = −0.05 gives column −1, which is off the page,
        // where a plain cast would give column 0.
        return pixel(static_cast<int>(std::floor(p.x * PixelsPerPoint)),
                     static_cast<int>(std::floor(p.y * PixelsPerPoint)));
    }
    std::uint32_t pixel(int column, int row) const {
        if (column < 0 || row < 0 || column >= Side || row >= Side) return 0;
        return pixels_[static_cast<std::size_t>(row * Side + column)];
    }
    static double alpha(std::uint32_t argb) { return (argb >> 24) / 255.0; }

private:
    std::vector<std::uint32_t> pixels_;
};

TEST(IconesDaBarra, EachPictureIsAOnePagePDFOf18By18Points) {
    for (const auto& picture : Pictures) {
        Document document(picture.pdf());
        ASSERT_NE(document.get(), nullptr) << picture.name;
        EXPECT_EQ(poppler_document_get_n_pages(document.get()), 1) << picture.name;
        PopplerPage* page = poppler_document_get_page(document.get(), 0);
        ASSERT_NE(page, nullptr) << picture.name;
        double width = 0, height = 0;
        poppler_page_get_size(page, &width, &height);
        EXPECT_EQ(width, PageSide) << picture.name;
        EXPECT_EQ(height, PageSide) << picture.name;
        g_object_unref(page);
    }
}

TEST(IconesDaBarra, TheStrokesAreOpaqueBlackAndTheRestOfThePageIsTransparent) {
    for (const auto& picture : Pictures) {
        Rendered page(picture.pdf());
        for (const auto& chevron : picture.chevrons) {
            for (std::size_t i = 0; i + 1 < chevron.size(); ++i) {
                // An arm is about 5.3 points long, so the samples lie about 0.27 points apart
                // along the middle of the stroke, where antialiasing cannot lighten them.
                for (double t = 0; t <= 1; t += 0.05) {
                    Point p = along(chevron[i], chevron[i + 1], t);
                    EXPECT_EQ(page.at(p), OpaqueBlack) << picture.name << " at " << p.x << "," << p.y;
                }
            }
        }
        // Past the 0.75-point half width, the caps' corners (1.06) and the miters
        // (1.06), nothing.
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                // The middle of the pixel, in points: column 0 is measured at x = 0.05.
                Point centre{(column + 0.5) / PixelsPerPoint, (row + 0.5) / PixelsPerPoint};
                double nearest = INFINITY;
                for (const auto& chevron : picture.chevrons) {
                    for (std::size_t i = 0; i + 1 < chevron.size(); ++i)
                        nearest = std::min(nearest, distanceToSegment(centre, chevron[i], chevron[i + 1]));
                }
                // The margin over 1.06 is 0.44 points, more than four pixels, so the antialiased
                // rim of a stroke is not asked to be clear.
                if (nearest > 1.5) {
                    ASSERT_EQ(page.pixel(column, row), 0u)
                        << picture.name << " at " << centre.x << "," << centre.y;
                }
            }
        }
    }
}

TEST(IconesDaBarra, SquareCapsReachThreeQuartersOfAPointPastEachEnd) {
    for (const auto& picture : Pictures) {
        Rendered page(picture.pdf());
        for (const auto& chevron : picture.chevrons) {
            // Each end, with the point it comes from.
            for (auto [end, from] : {std::pair{chevron[0], chevron[1]}, std::pair{chevron[2], chevron[1]}}) {
                double length = std::hypot(end.x - from.x, end.y - from.y);
                // The point d points beyond the end, in the direction of the arm. For the end
                // (5.25, 5.25) coming from (9, 9), past(0.5) is about (4.90, 4.90).
                auto past = [&](double d) {
                    return Point{end.x + (end.x - from.x) / length * d,
                                 end.y + (end.y - from.y) / length * d};
                };
                // The cap stops at 0.75, between the two samples: a butt cap would leave the one
                // at 0.5 clear, and a longer cap could reach the one at 1.2.
                EXPECT_EQ(page.at(past(0.5)), OpaqueBlack)
                    << picture.name << " past " << end.x << "," << end.y;
                EXPECT_EQ(page.at(past(1.2)), 0u) << picture.name << " past " << end.x << "," << end.y;
            }
        }
    }
}

TEST(IconesDaBarra, MiterJoinsMakeTheApexesSharp) {
    // A right angle 1.5 points wide: the miter's tip is 1.06 past the apex; a
    // round join would stop at 0.75, a bevel at 0.53.
    for (const auto& picture : Pictures) {
        Rendered page(picture.pdf());
        for (double apex : picture.apexes) {
            EXPECT_EQ(page.at({apex, 9}), OpaqueBlack) << picture.name << " apex " << apex;
            // Out of reach of a round join but inside the miter. Half the alpha is enough because
            // the tip is narrow there and may cover only part of the pixel. For the apex 13.5
            // pointing right, the samples are at x = 14.45 here and x = 14.75 below.
            EXPECT_GT(Rendered::alpha(page.at({apex + picture.pointing * 0.95, 9})), 0.5)
                << picture.name << " apex " << apex;
            EXPECT_EQ(page.at({apex + picture.pointing * 1.25, 9}), 0u) << picture.name << " apex " << apex;
        }
    }
}

TEST(IconesDaBarra, ThePicturesMirrorEachOther) {
    Rendered right(IconesDaBarra::quandriAberta());
    Rendered left(IconesDaBarra::quandriRecolhida());
    double worst = 0;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // Reflects about the page's middle, x = 9: column 0 is held against column 179, and
            // the apex at 13.5 against the one at 4.5. The largest difference is kept, so a single
            // bad pixel is enough to fail.
            worst = std::max(worst, std::abs(Rendered::alpha(right.pixel(column, row)) -
                                             Rendered::alpha(left.pixel(Side - 1 - column, row))));
        }
    }
    // Leaves room for edges that antialias slightly differently on the two sides.
    EXPECT_LE(worst, 0.05);
}

class IconesDaBarraImagem : public ::testing::Test {
protected:
    // imagem reads the PDF's bounds through the installed platform.
    simulada::SimulatedMac mac;
    // Declared after mac, so it is built from a live one and is destroyed before it.
    PlatformScope scope{mac.platform()};
};

TEST_F(IconesDaBarraImagem, IsA16By16TemplateImageWithTheDescriptionGiven) {
    for (const auto& picture : Pictures) {
        auto image = IconesDaBarra::imagem(picture.pdf(), 0.5, "x");
        EXPECT_EQ(image->size(), (Size{16, 16})) << picture.name;
        EXPECT_TRUE(image->isTemplate()) << picture.name;
        EXPECT_FALSE(image->isFlipped()) << picture.name;
        EXPECT_EQ(image->accessibilityDescription(), "x") << picture.name;
    }
    // Without a description the image has none at all, which is not the same as an empty one.
    EXPECT_EQ(
        IconesDaBarra::imagem(IconesDaBarra::quandriAberta(), 1, std::nullopt)->accessibilityDescription(),
        std::nullopt);
}

TEST_F(IconesDaBarraImagem, DrawsThePageScaledToTheImageAtTheOpacityGiven) {
    struct Case {
        CGFloat opacity;
        double alpha;
    };
    static constexpr auto Cases = std::array{Case{1, 1}, Case{0.5, 0.5}};
    // The middle of the first arm of the right-pointing chevrons, at 16/18 of its
    // page position.
    constexpr double scale = 16 / PageSide;
    // The arm's middle is (7.125, 7.125) on the page and 6.33 from the left and the top of the
    // image. The y is taken from 16 because the page's points are measured downwards and the
    // canvas's upwards, giving about (6.33, 9.67).
    const Point onStroke{7.125 * scale, 16 - 7.125 * scale};
    for (const auto& c : Cases) {
        auto image = IconesDaBarra::imagem(IconesDaBarra::quandriAberta(), c.opacity, "x");
        CairoCanvas canvas({16, 16}, 8);
        CairoGraphicsContext context(canvas.cairo());
        EXPECT_TRUE(image->drawInRect(context, Rect::make(0, 0, 16, 16)));
        Color got = canvas.colorAt(onStroke);
        EXPECT_NEAR(got.alpha, c.alpha, 0.01) << c.opacity;
        // The opacity may thin the black but must not tint it, so the three colours together stay
        // at zero.
        EXPECT_NEAR(got.red + got.green + got.blue, 0, 0.01) << c.opacity;
        EXPECT_EQ(canvas.colorAt({1, 1}).alpha, 0) << c.opacity;
        EXPECT_EQ(canvas.colorAt({15, 8}).alpha, 0) << c.opacity;  // past the outer apex at 13.5 × 16/18
    }
}

}  // namespace
