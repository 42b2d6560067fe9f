#include <cairo.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "Plataforma/Simulada/AboutPanelWindow.h"
#include "Plataforma/Simulada/AlertWindow.h"
#include "Plataforma/Simulada/CairoCanvas.h"
#include "Plataforma/Simulada/Pictures.h"
#include "Plataforma/Simulada/SimulatedApplication.h"
#include "Plataforma/Simulada/SimulatedMac.h"
#include "Plataforma/Simulada/UpdateWindow.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

constexpr double Scale = 2;
constexpr CGFloat ScreenWidth = 1440;
constexpr CGFloat ScreenHeight = 900;

const Alert Accessibility{
    "Falta liberar a Acessibilidade",
    "O Quandri usa a Acessibilidade para ver os ícones da barra de menus e clicar neles. "
    "Abra os Ajustes, ligue o Quandri na lista e reabra o app.",
    {"Abrir Ajustes", "Reabrir o Quandri", "Agora não"}};

// The picture read back.
struct Picture {
    explicit Picture(const std::filesystem::path& file)
        : surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
};

// Whether dark ink lies in the rectangle (points, y up) of the canvas.
bool inked(const CairoCanvas& canvas, Rect r) {
    for (double x = r.minX(); x < r.maxX(); x += 0.5)
        for (double y = r.minY(); y < r.maxY(); y += 0.5) {
            Color c = canvas.colorAt({x, y});
            if (c.alpha > 0.5 && c.red + c.green + c.blue < 1.5) return true;
        }
    return false;
}

class DialogPicturesTest : public ::testing::Test {
protected:
    std::filesystem::path file(const char* name) { return folder.path() / name; }

    SimulatedMac mac;
    PlatformScope scope{mac};
    TemporaryFolder folder;
    SimulatedTextSystem text;
};

TEST_F(DialogPicturesTest, eachWindowIsDrawnOverTheTopOfTheScreenWithItsTextsInk) {
    SimulatedApplication::AboutPanel about{
        {{{"MAROVEL · MR-31", Font::monospacedSystem(11, FontWeight::semibold), SemanticColor::label}},
         TextAlignment::center,
         0},
        std::nullopt,
        "Quandri",
        "1.0",
        "1",
        "© 2026 Velarim",
        true};
    SimulatedUpdateFramework::UpdateWindow update{"1.1", "Faster collapsing.\nA quicker second bar.", true,
                                                  "Quandri", "1.0"};
    struct Case {
        const char* name;
        DialogWindow window;
        std::function<bool(const std::filesystem::path&)> write;
    };
    const Case cases[] = {
        {"alert.png", alertWindow(text, Accessibility),
         [&](const std::filesystem::path& f) { return writeAlertPicture(mac, Accessibility, f); }},
        {"about.png", aboutPanelWindow(text, about),
         [&](const std::filesystem::path& f) { return writeAboutPanelPicture(mac, about, f); }},
        {"update.png", updateWindow(text, update),
         [&](const std::filesystem::path& f) { return writeUpdateWindowPicture(mac, update, f); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.write(file(c.name))) << c.name;
        Picture picture(file(c.name));
        ASSERT_TRUE(picture.ok()) << c.name;
        EXPECT_EQ(picture.width(), ScreenWidth * Scale) << c.name;
        const Rect frame = centredWindowFrame(*mac.screens().mainScreen(), c.window.size);
        EXPECT_GT(picture.height(), (ScreenHeight - frame.minY()) * Scale)
            << c.name << ": the window is whole";
        EXPECT_LT(picture.height(), ScreenHeight * Scale) << c.name << ": only the top of the screen";

        CairoCanvas canvas(c.window.size, 1);
        c.window.draw(canvas.cairo(), text, {0, 0});
        for (auto kind : {DialogPart::Kind::text, DialogPart::Kind::button})
            for (const auto* part : c.window.partsOf(kind))
                EXPECT_TRUE(inked(canvas, part->frame)) << c.name << ": " << part->text.plainText();
    }
}

}  // namespace
}  // namespace plataforma::simulada
