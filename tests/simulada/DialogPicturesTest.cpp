/*
 * Checks the PNG pictures the simulated Mac writes of its dialogs and of a clear panel. Each test
 * has a writer save a file into a temporary folder, reads it back through cairo, and compares its
 * size or single pixels with the frame where the window should stand. Screen points count y
 * upwards from the bottom while picture rows count down from the top, at two pixels a point, so
 * expected heights are distances from the screen's top. Modal dialogs are up just while they wait,
 * so their pictures are taken inside the answerer that ends the wait.
 */
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "FakeApp.h"
#include "Inked.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/OpenPanelWindow.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Simulada/Windows/UpdateWindow.h"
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
    // For a missing or unreadable file cairo returns a surface in an error state, not null, so the
    // deleter can run regardless and ok() must be asked before the pixels are read.
    explicit Picture(const std::filesystem::path& file)
        : surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    // The pixel under a point of the main screen (global points, y up); the picture's top is the
    // screen's.
    Color at(Point p) const {
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        // The point (1100, 820) becomes column 2200 and row (900 - 820) * 2 = 160. It must lie on
        // the main screen and above the picture's lower edge, since the picture stops short of the
        // screen's bottom.
        const int column = static_cast<int>(p.x * Scale),
                  row = static_cast<int>((ScreenHeight - p.y) * Scale);
        // Cairo keeps a pixel as one native-endian 32-bit word, so copying it whole puts alpha in
        // the top byte on either byte order. Rows are reached through the stride, which may exceed
        // width * 4.
        std::uint32_t argb = 0;
        std::memcpy(&argb, data + row * cairo_image_surface_get_stride(surface.get()) + column * 4, 4);
        double a = ((argb >> 24) & 0xff) / 255.0;
        // Cairo stores colours multiplied by their alpha, and the division undoes that: a byte of
        // 64 under an alpha byte of 128 gives 0.5. A fully transparent pixel gives 0 instead of
        // dividing by zero.
        auto channel = [a](std::uint32_t v) { return a == 0 ? 0 : (v & 0xff) / 255.0 / a; };
        return {channel(argb >> 16), channel(argb >> 8), channel(argb), a};
    }
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
};

// Equal but for the rounding of eight-bit channels.
bool near(Color a, Color b) {
    // The bound is strict: a channel one level off (1/255) passes, one three levels off does not.
    constexpr double step = 2.0 / 255;
    return std::abs(a.red - b.red) < step && std::abs(a.green - b.green) < step &&
           std::abs(a.blue - b.blue) < step && std::abs(a.alpha - b.alpha) < step;
}

class DialogPicturesTest : public ::testing::Test {
protected:
    std::filesystem::path file(const char* name) { return folder.path() / name; }

    SimulatedMac mac;
    // Built from mac.platform(), so mac must be declared before it; members are destroyed in
    // reverse order, so the scope also ends before the Mac does.
    PlatformScope scope{mac.platform()};
    TemporaryFolder folder;
    SimulatedTextSystem text;
};

// No app is launched: these writers take the dialog's data, not what is on the screen. Each case
// pairs a writer with the DialogWindow of the same data, whose size gives the expected frame.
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
    SimulatedUpdateFramework::UpdateWindow update{
        "1.1", "Faster collapsing.\nA quicker second bar.", true, "Quandri", "1.0", {}};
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
        // A window with its lower edge at y = 500 needs more than (900 - 500) * 2 = 800 rows,
        // while the whole screen would take 1800; the height must fall strictly between the two.
        EXPECT_GT(picture.height(), (ScreenHeight - frame.minY()) * Scale)
            << c.name << ": the window is whole";
        EXPECT_LT(picture.height(), ScreenHeight * Scale) << c.name << ": only the top of the screen";

        // Ink is looked for in a second drawing of the window alone, with its corner at the
        // origin, because part frames are relative to the window and can then be passed to inked
        // unchanged.
        CairoCanvas canvas(c.window.size, 1);
        c.window.draw(canvas.cairo(), text, {0, 0});
        for (auto kind : {DialogPart::Kind::text, DialogPart::Kind::button})
            for (const auto* part : c.window.partsOf(kind))
                EXPECT_TRUE(inked(canvas, part->frame)) << c.name << ": " << part->text.plainText();
    }
}

TEST_F(DialogPicturesTest, theShownWindowsPictureHasTheAlertWaitingForItsAnswerOverTheOpenAboutPanel) {
    std::vector<std::string> journal;
    mac.launch(fakeAppMain(journal));
    mac.runUntilIdle();
    EXPECT_FALSE(writeShownWindowsPicture(mac, file("none.png"))) << "nothing is up";

    sharedApplication().orderFrontStandardAboutPanel({}, std::nullopt);
    ASSERT_TRUE(writeShownWindowsPicture(mac, file("about.png")));
    const Screen screen = *mac.screens().mainScreen();
    const Rect about =
        centredWindowFrame(screen, aboutPanelWindow(text, *mac.application()->openAboutPanel()).size);
    EXPECT_GT(Picture(file("about.png")).height(), (ScreenHeight - about.minY()) * Scale);

    const DialogWindow alert = alertWindow(text, Accessibility);
    const Rect frame = centredWindowFrame(screen, alert.size);
    const Rect button = alert.partsOf(DialogPart::Kind::defaultButton).at(0)->frame;
    // The button's frame is relative to the alert, so the alert's origin is added. Three points in
    // from the left edge the pixel shows the button's fill and not its title, which the colour
    // comparison needs.
    const Point onButton{frame.minX() + button.minX() + 3, frame.minY() + button.midY()};
    // Without this overlap, finding the accent colour would not prove that the alert is painted
    // above the panel.
    ASSERT_TRUE(about.contains(onButton)) << "the fixture puts the alert's button over the panel";
    auto& alerts = static_cast<SimulatedAlerts&>(mac.alerts());
    bool drawn = false;
    // Runs inside runModal, while the alert is still up. The result goes into drawn and is
    // asserted afterwards, because gtest's fatal assertions cannot be used in a lambda that
    // returns a value.
    alerts.setAnswerer([&](const Alert&) -> std::optional<long> {
        drawn = writeShownWindowsPicture(mac, file("both.png"));
        return alertFirstButtonReturn;
    });
    Accessibility.runModal();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(near(Picture(file("both.png")).at(onButton), text.resolve(SemanticColor::controlAccent)));
}

TEST_F(DialogPicturesTest, theOpenPanelIsDrawnWhileItWaitsWithItsFolderItemAndPrompt) {
    std::vector<std::string> journal;
    mac.launch(fakeAppMain(journal));
    mac.runUntilIdle();
    OpenPanel panel;
    panel.title = "Liberar";
    panel.message = "Escolha o arquivo.";
    panel.prompt = "Permitir";
    // The path names a file, not a folder: the window shows its parent as the folder and the file
    // itself as an item, dimmed as shouldEnable refuses it.
    panel.directory = "/Users/pessoa/Library/Prefs/a.plist";
    panel.shouldEnable = [](const std::string&) { return false; };
    const DialogWindow window = openPanelWindow(text, panel);
    EXPECT_TRUE(window.part("/Users/pessoa/Library/Prefs"));
    EXPECT_TRUE(window.part("a.plist  (dim)"));
    ASSERT_EQ(window.partsOf(DialogPart::Kind::defaultButton).size(), 1u);
    EXPECT_EQ(window.partsOf(DialogPart::Kind::defaultButton)[0]->text.plainText(), "Permitir");

    bool drawn = false;
    mac.openPanels().setAnswerer([&](const OpenPanel&) -> std::optional<OpenPanelAnswer> {
        drawn = writeShownWindowsPicture(mac, file("panel.png"));
        return OpenPanelAnswer{};
    });
    mac.openPanels().runModal(panel);
    ASSERT_TRUE(drawn);
    const Rect frame = centredWindowFrame(*mac.screens().mainScreen(), window.size);
    EXPECT_GT(Picture(file("panel.png")).height(), (ScreenHeight - frame.minY()) * Scale);
    // No About panel is open in this test, so with the open panel gone nothing is left to draw and
    // the writer returns false.
    EXPECT_FALSE(writeShownWindowsPicture(mac, file("after.png"))) << "gone once answered";
}

}  // namespace
}  // namespace plataforma::simulada

namespace plataforma::simulada {
namespace {

TEST_F(DialogPicturesTest, aClearPanelShowsOnlyItsContentWhereItPutItself) {
    std::vector<std::string> journal;
    mac.launch(fakeAppMain(journal));
    mac.runUntilIdle();
    auto panel =
        windowFactory().makePanel(Rect{}, WindowStyle::nonactivatingPanel, BackingStoreType::buffered, true);
    panel->hidesOnDeactivate = false;
    // Being non-opaque with a background of alpha 0 leaves the window itself unpainted; otherwise
    // its ground would show in the corners that the layer's radius cuts off.
    panel->opaque = false;
    panel->backgroundColor = Color{0, 0, 0, 0};
    panel->level = statusWindowLevel;
    auto content = std::make_shared<VisualEffectView>();
    content->layerCornerRadius = 10;
    content->layerMasksToBounds = true;
    panel->setContentView(content);
    panel->setFrame(Rect::make(1000, 800, 200, 40), true);
    panel->orderFrontRegardless();
    ASSERT_TRUE(writeShownWindowsPicture(mac, file("panel.png")));

    Picture picture(file("panel.png"));
    auto clara = [](Color c) { return c.red > 0.9 && c.green > 0.9 && c.blue > 0.9; };
    EXPECT_TRUE(clara(picture.at({1100, 820}))) << "its light material, over the wallpaper";
    // The corner's arc has its centre at (1010, 810) and a radius of 10. This point is about 13.4
    // away from that centre, so it is outside the content though still inside the panel's frame.
    EXPECT_FALSE(clara(picture.at({1000.5, 800.5}))) << "no window ground in the rounded-off corner";
    EXPECT_FALSE(clara(picture.at({990, 820}))) << "the wallpaper beside it";
}

}  // namespace
}  // namespace plataforma::simulada
