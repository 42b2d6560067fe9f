/*
 * Draws menus and parts of the simulated screen, then judges them by their pixels. The MenuWindow
 * tests measure a window built straight from a Menu, while the fixture's tests have a SimulatedMac
 * write PNG files into a temporary folder and read them back through Png. Frames are in points
 * with y growing upwards, whereas Png counts pixels from the top, so lengths are multiplied by
 * Scale and heights are turned over. Whatever needs an open menu is checked in a callback that is
 * registered first and runs inside the later call that tracks the menu.
 */
#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "Inked.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/MenuWindow.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Views.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {
namespace {

// Pixels per point in the pictures: a screen 1440 points wide has to give a PNG of 2880 pixels.
constexpr double Scale = 2;
constexpr CGFloat ScreenWidth = 1440;

// A PNG file read back, its pixels counted from the top left.
class Png {
public:
    // On failure cairo returns a surface in an error state, not null, so the deleter has something
    // valid to destroy and ok() can report the failure. Check ok() before reading pixels.
    explicit Png(const std::filesystem::path& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // Column and row are not checked, so they must lie within width() and height(). Cairo stores
    // each pixel as a native-endian 32-bit word with the colours already multiplied by alpha;
    // dividing by alpha restores them. For 0x80800000, alpha is 128/255 and red is 128/255 divided
    // by that, which is 1.
    Color pixel(int column, int row) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_.get());
        std::uint32_t argb = 0;
        std::memcpy(&argb, data + row * cairo_image_surface_get_stride(surface_.get()) + column * 4, 4);
        double a = ((argb >> 24) & 0xff) / 255.0;
        // A fully transparent pixel has no colour to restore, and going on would divide zero by
        // zero.
        if (a == 0) return Color::clear();
        // The shifted word still carries the higher channels, so the mask keeps just the lowest
        // byte.
        auto channel = [a](std::uint32_t v) { return (v & 0xff) / 255.0 / a; };
        return {channel(argb >> 16), channel(argb >> 8), channel(argb), a};
    }
    // How many dark pixels lie between the x positions (points), over the whole height.
    int darkPixels(CGFloat fromX, CGFloat toX) const {
        int n = 0;
        // The right end is exclusive: from 10 to 20 points covers the columns 20 to 39. The span
        // must lie inside the picture, as pixel() checks nothing.
        for (int c = static_cast<int>(fromX * Scale); c < static_cast<int>(toX * Scale); ++c)
            for (int r = 0; r < height(); ++r) {
                Color p = pixel(c, r);
                // Dark means more than half opaque with the three channels adding up to less than
                // half of their maximum of 3. The alpha test keeps see-through background from
                // counting as black.
                n += p.alpha > 0.5 && p.red + p.green + p.blue < 1.5;
            }
        return n;
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

// Gives a checked item, a separator, an item with a submenu and a hidden item, so a window of it
// has three rows. Tests look the rows up by these titles.
std::shared_ptr<Menu> smallMenu() {
    auto menu = std::make_shared<Menu>();
    auto checked = MenuItem::make("Abrir", [](MenuItem&) {});
    checked->state = ControlState::on;
    menu->addItem(checked);
    menu->addItem(MenuItem::separator());
    auto parent = MenuItem::make("Recolher sozinho");
    auto submenu = std::make_shared<Menu>();
    submenu->addItem(MenuItem::make("Nunca"));
    submenu->addItem(MenuItem::make("5 s"));
    parent->setSubmenu(submenu);
    menu->addItem(parent);
    auto quit = MenuItem::make(
        "Sair do Quandri", [](MenuItem&) {}, "q");
    quit->hidden = true;
    menu->addItem(quit);
    return menu;
}

TEST(MenuWindow, rowsStackInOrderWithACheckMarkOnTheCheckedRowAndAChevronOnTheSubmenusRow) {
    SimulatedTextSystem text;
    auto menu = smallMenu();
    MenuWindow window(text, *menu);

    constexpr CGFloat P = MenuWindow::padding, I = MenuWindow::itemHeight, S = MenuWindow::separatorHeight;
    // Two paddings, two items and one separator; a row for the hidden item would add another
    // itemHeight.
    EXPECT_EQ(window.size().height, P + I + S + I + P) << "the hidden item takes no row";
    ASSERT_EQ(window.rows().size(), 3u);
    const Rect checked = window.row("Abrir")->frame;
    const Rect parent = window.row("Recolher sozinho")->frame;
    // With y growing upwards, the first row touches the top padding and the last one rests on the
    // bottom padding.
    EXPECT_EQ(checked.maxY(), window.size().height - P);
    EXPECT_EQ(parent.minY(), P);

    CairoCanvas canvas(window.size(), Scale);
    window.draw(canvas.cairo(), {0, 0});
    const CGFloat w = window.size().width;
    // The strip runs from 4 to titleX - 1, stopping before the title so that its letters cannot
    // pass for a check mark.
    auto checkColumn = [](Rect row) {
        return Rect::make(4, row.minY(), MenuWindow::titleX - 5, row.height());
    };
    auto rightEnd = [w](Rect row) { return Rect::make(w - 24, row.minY(), 24, row.height()); };
    EXPECT_TRUE(inked(canvas, checkColumn(checked)));
    EXPECT_FALSE(inked(canvas, checkColumn(parent)));
    EXPECT_TRUE(inked(canvas, rightEnd(parent)));
    EXPECT_FALSE(inked(canvas, rightEnd(checked)));
}

TEST(MenuWindow, isAsWideAsItsWidestCustomViewOrTitleAndTallerForATitleOfTwoLines) {
    SimulatedTextSystem text;
    Menu menu;
    auto header = MenuItem::make("");
    auto row = std::make_shared<View>();
    row->frame = Rect::make(0, 0, 300, 50);
    header->setView(row);
    menu.addItem(header);
    auto tip = MenuItem::make("");
    tip->enabled = false;
    tip->attributedTitle =
        AttributedString{{TextRun{"Dica: deixe a seta perto do relógio.\nTudo à esquerda dela some.",
                                  Font::menu(Font::smallSystemFontSize), SemanticColor::secondaryLabel}}};
    menu.addItem(tip);
    MenuWindow narrow(text, menu);
    // The equality holds only if the view's width is taken without extra padding and both lines of
    // the tip fit within 300 points.
    EXPECT_EQ(narrow.size().width, 300);
    // The limit of 1.8 line heights tells two lines from one without demanding exact line spacing.
    EXPECT_GT(narrow.rows()[1].frame.height(),
              1.8 * text.measure("Dica", Font::menu(11), std::nullopt).height);
    EXPECT_EQ(narrow.rows()[0].frame.height(), 50);

    // Sixty letters pass 300 points as soon as each is wider than 5. A second window is built
    // because the menu has changed.
    menu.addItem(MenuItem::make(std::string(60, 'W')));
    MenuWindow wide(text, menu);
    EXPECT_GT(wide.size().width, 300);
}

class PicturesTest : public ::testing::Test {
protected:
    PicturesTest() {
        // A wide item nearer the clock leaves the open menu room below the timer.
        mac.addStatusItem({"com.exemplo.outro", "", 300, "Item-Largo", 10, ""});
        timer = mac.addStatusItem({"com.exemplo.timer", "Timer", 60, "Item-Timer", 400, ""});
        // Taken once, for the default screens. Tests that call setScreens must not rely on it.
        frame = mac.findItem("Timer").value().frame;
    }
    std::filesystem::path file(const char* name) { return folder.path() / name; }

    SimulatedMac mac;
    // Built from mac's platform, so it has to be declared after mac; it is then also destroyed
    // before it.
    PlatformScope scope{mac.platform()};
    TemporaryFolder folder;
    std::uint64_t timer = 0;
    Rect frame;
};

TEST_F(PicturesTest, theMenuBarPictureIsTheScreensWidthAndShowsTheItemsTitleAtItsFrame) {
    ASSERT_TRUE(writeMenuBarPicture(mac, file("bar.png")));
    Png png(file("bar.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), ScreenWidth * Scale);
    EXPECT_EQ(png.height(), MenuBar::thickness * Scale);

    EXPECT_GT(png.darkPixels(frame.minX(), frame.maxX()), 40);
    // Stops one point short of the item, so that its own edge does not count.
    EXPECT_EQ(png.darkPixels(0, frame.minX() - 1), 0) << "nothing shows left of the only item";
    auto clock = mac.menuBar().clockFrame().value();
    EXPECT_GT(png.darkPixels(clock.minX(), clock.maxX()), 40);
}

TEST_F(PicturesTest, theMenuBarPictureShowsTheFrontAppsMenusAtTheLeftAndTheNotchAsABlackHousing) {
    mac.setScreens({SimulatedScreens::withNotch(Rect::make(0, 0, ScreenWidth, 900), 180)});
    mac.menuBar().setFrontmostApp(FrontmostApp{"Finder", {"Arquivo", "Editar"}}, mac.textSystem());
    ASSERT_TRUE(writeMenuBarPicture(mac, file("notch.png")));
    Png png(file("notch.png"));
    ASSERT_TRUE(png.ok());

    const auto& menus = mac.menuBar().frontmostAppMenus();
    for (const auto& title : menus)
        EXPECT_GT(png.darkPixels(title.frame.minX(), title.frame.maxX()), 20) << title.text;
    // The span ends at 600 points to stay clear of the black housing: 180 points centred on 1440
    // would begin at 630.
    EXPECT_EQ(png.darkPixels(menus.back().frame.maxX(), 600), 0);
    const Rect notch = mac.menuBar().notch().value();
    const int column = static_cast<int>(notch.midX() * Scale);
    EXPECT_EQ(png.pixel(column, 1), (Color{0, 0, 0, 1})) << "from the top edge";
    EXPECT_EQ(png.pixel(column, png.height() - 2), (Color{0, 0, 0, 1}));
    // One pixel inside the housing's left edge on the lowest row, where a square corner would
    // still be pure black. The next check looks two pixels outside that edge, at the top.
    EXPECT_NE(png.pixel(static_cast<int>(notch.minX() * Scale) + 1, png.height() - 1), (Color{0, 0, 0, 1}))
        << "a rounded corner below";
    EXPECT_NE(png.pixel(static_cast<int>(notch.minX() * Scale) - 2, 1), (Color{0, 0, 0, 1}));
}

TEST_F(PicturesTest, anAlertOnAMainScreenThatIsNotTheFirstShowsThatScreensBarEmpty) {
    mac.setScreens({SimulatedScreens::withMenuBar(Rect::make(0, 0, ScreenWidth, 900)),
                    SimulatedScreens::withMenuBar(Rect::make(0, 900, 1280, 800))});  // above the first
    mac.screens().setMainScreen(1);
    ASSERT_TRUE(writeAlertPicture(mac, Alert{"Aviso", "", {}}, file("alert.png")));
    Png png(file("alert.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 1280 * Scale);
    // Counted here and not with darkPixels, which scans the whole height and would include the
    // alert below the bar. The rows stop two pixels above the bar's lower edge.
    int dark = 0;
    for (int c = 0; c < png.width(); ++c)
        for (int r = 0; r < static_cast<int>(MenuBar::thickness * Scale) - 2; ++r) {
            Color p = png.pixel(c, r);
            dark += p.alpha > 0.5 && p.red + p.green + p.blue < 1.5;
        }
    EXPECT_EQ(dark, 0) << "neither the first screen's items nor its clock";
}

TEST_F(PicturesTest, theOpenMenuPictureIsTheMenusWindowAndTheScreenPictureHangsItBelowItsItem) {
    // With no menu open there is nothing to draw, and the call reports it by returning false.
    EXPECT_FALSE(writeOpenMenuPicture(mac, file("none.png")));
    auto menu = smallMenu();
    // The pictures are taken while the menu is open, from inside its tracking.
    mac.person().inNextMenu().look([&](const Menu&) {
        // The temporary text system lives until the end of this statement, which is why the size
        // is taken from the window at once. A failed ASSERT in this callback leaves just the
        // callback, not the test.
        const Size size = MenuWindow(SimulatedTextSystem{}, *menu).size();

        ASSERT_TRUE(writeOpenMenuPicture(mac, file("menu.png")));
        Png alone(file("menu.png"));
        ASSERT_TRUE(alone.ok());
        EXPECT_EQ(alone.width(), size.width * Scale);
        EXPECT_EQ(alone.height(), size.height * Scale);
        EXPECT_EQ(alone.pixel(0, 0), Color::clear()) << "rounded corners";

        ASSERT_TRUE(writeScreenPicture(mac, file("screen.png")));
        Png screen(file("screen.png"));
        ASSERT_TRUE(screen.ok());
        EXPECT_EQ(screen.width(), ScreenWidth * Scale);
        const double barBottom = MenuBar::thickness * Scale;
        EXPECT_GT(screen.height(), barBottom + size.height * Scale);
        // Takes x in points from the screen's left and depth in points below the bar: a depth of 3
        // reads 6 pixels under barBottom. A near-white pixel counts as the menu's panel.
        auto panelAt = [&](CGFloat x, CGFloat depth) {
            Color c = screen.pixel(static_cast<int>(x * Scale), static_cast<int>(barBottom + depth * Scale));
            return c.red > 0.9 && c.green > 0.9 && c.blue > 0.9;
        };
        // Going in by the corner radius avoids the rounded corners, where the desktop shows
        // through. The points 5 outside either side must not be panel, which fixes the menu's left
        // and right edges.
        EXPECT_TRUE(panelAt(frame.minX() + MenuWindow::cornerRadius, 3))
            << "the menu's top left is below the item";
        EXPECT_FALSE(panelAt(frame.minX() - 5, 3));
        EXPECT_TRUE(panelAt(frame.minX() + size.width - MenuWindow::cornerRadius, size.height - 3));
        EXPECT_FALSE(panelAt(frame.minX() + size.width + 5, size.height - 3));
    });
    // The callback above runs within this call, so it must be registered before.
    mac.menuTracking().track(menu, timer, 0);
}

// A Mac keeps a menu on the screen, a few points from its edges, whatever item it hangs from.
TEST_F(PicturesTest, menusNearTheScreensEdgeAreShiftedToKeepTheMarginFromIt) {
    StatusItemInfo largo;
    // The fixture keeps only the timer's id, so the wide item is found by its autosave name.
    for (const auto& item : mac.statusItems())
        if (item.autosaveName == "Item-Largo") largo = item;
    const CGFloat direita = ScreenWidth - OtherAppsMenus::screenMargin;
    // Wider than the room right of the item.
    auto menu = smallMenu();
    menu->addItem(MenuItem::make(std::string(50, 'W')));
    mac.person().inNextMenu().look([&](const Menu&) {
        auto layout = openMenuLayout(mac, std::string("Recolher sozinho"));
        ASSERT_TRUE(layout);
        // Checks the premise: hung straight from the item, this menu would pass the screen's edge.
        // Otherwise the limits below would hold without any shift.
        ASSERT_GT(largo.frame.minX() + layout->menu.frame.width(), ScreenWidth);
        EXPECT_LE(layout->menu.frame.maxX(), direita) << "the item ends at " << largo.frame.maxX();
        // Together with the limit above, this leaves one point of play: the menu moves as far as
        // the margin asks and no further.
        EXPECT_GT(layout->menu.frame.maxX(), direita - 1);
        ASSERT_TRUE(layout->submenu);
        EXPECT_LE(layout->submenu->frame.maxX(), layout->menu.frame.minX()) << "no room right of it";
    });
    mac.menuTracking().track(menu, largo.id, 0);

    // Another app's menu, below an item at either end of the bar.
    const Rect tela = *mac.menuBar().screenFrame();
    OtherAppsMenus menus(mac.clock());
    // The item spans 1410 to 1440, so a menu starting at its left edge has to be moved back to the
    // margin.
    menus.open(1, 1, Rect::make(ScreenWidth - 30, tela.maxY() - 24, 30, 24), 3, tela);
    EXPECT_EQ(menus.openMenu()->frame.maxX(), direita);
    // This item lies wholly off the screen, from -40 to -10, and its menu must still start at the
    // left margin.
    menus.open(1, 1, Rect::make(-40, tela.maxY() - 24, 30, 24), 3, tela);
    EXPECT_EQ(menus.openMenu()->frame.minX(), OtherAppsMenus::screenMargin);
}

// The submenu's row the pointer is on as it is chosen shows selected.
TEST_F(PicturesTest, theRowChosenInTheSubmenuShowsSelected) {
    auto menu = smallMenu();
    mac.person().inNextMenu().look([&](const Menu&) {
        auto layout = openMenuLayout(mac, std::string("Recolher sozinho"));
        ASSERT_TRUE(layout && layout->submenu);
        const auto& linha = layout->submenu->rows.front();
        PictureOptions aberto;
        aberto.openSubmenu = "Recolher sozinho";
        PictureOptions escolhido = aberto;
        escolhido.chosenInSubmenu = linha.item->title;
        // The two pictures differ only in the chosen row, so a change of colour at the same point
        // comes from the selection.
        auto sem = drawTopOfScreen(mac, aberto);
        auto com = drawTopOfScreen(mac, escolhido);
        ASSERT_TRUE(sem && com);
        // A point of the row past its text, from the picture's bottom (y up).
        const Point p{layout->submenu->frame.maxX() - 12,
                      layout->submenu->frame.minY() + linha.frame.midY() -
                          (mac.menuBar().screenFrame()->maxY() - sem->pixelHeight() / Scale)};
        // The row's frame is relative to the submenu, whose frame is on the screen, while the
        // picture covers just the screen's top. With the screen's top at 900 and a picture 400
        // pixels high, the picture's bottom is at 700, so a screen y of 850 becomes 150.
        EXPECT_GT(sem->colorAt(p).green, 0.9) << "the menu's own light background";
        EXPECT_LT(com->colorAt(p).green, 0.8) << "the selection's colour";
    });
    mac.menuTracking().track(menu, timer, 0);
}

}  // namespace
}  // namespace plataforma::simulada
