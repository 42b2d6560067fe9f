#include "Plataforma/Simulada/Windows/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "Plataforma/Simulada/MenuBar/StatusItemDrawing.h"
#include "Plataforma/Simulada/Windows/AboutPanelWindow.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/AppWindowPicture.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/MenuWindow.h"
#include "Plataforma/Simulada/Windows/OpenPanelWindow.h"
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"
#include "Plataforma/Simulada/Windows/TemplateImage.h"
#include "Plataforma/Simulada/Windows/UpdateWindow.h"
#include "Plataforma/Simulada/Windows/ViewRenderer.h"

namespace plataforma::simulada {

namespace {

constexpr CGFloat bar = MenuBar::thickness;
// Between the bar's bottom and an open menu's top, and below the lowest menu in a screen picture.
constexpr CGFloat menuGap = 1;
constexpr CGFloat belowMenus = 30;

// The machine's own text system, so pictures measure as its views do.
const SimulatedTextSystem& textOf(SimulatedMac& mac) {
    if (const auto* text = dynamic_cast<const SimulatedTextSystem*>(&mac.textSystem())) return *text;
    static const SimulatedTextSystem own;
    return own;
}

void fillRect(cairo_t* cairo, Rect r, Color c) {
    cairo_set_source_rgba(cairo, c.red, c.green, c.blue, c.alpha);
    cairo_rectangle(cairo, r.minX(), r.minY(), r.width(), r.height());
    cairo_fill(cairo);
}

// A calm blue-violet wallpaper, lighter at the top; under a dark bar, the dark one behind it: a deep
// night blue.
void drawWallpaper(cairo_t* cairo, Size size, Appearance barAppearance) {
    const bool dark = barAppearance == Appearance::darkAqua;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, size.height, 0, 0);
    if (dark) {
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.05, 0.07, 0.16);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.10, 0.09, 0.22);
    } else {
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.42, 0.58, 0.80);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.52, 0.44, 0.72);
    }
    cairo_set_source(cairo, gradient);
    cairo_rectangle(cairo, 0, 0, size.width, size.height);
    cairo_fill(cairo);
    cairo_pattern_destroy(gradient);
}

// The bar's frosted strip over the wallpaper, with a faint line at its bottom; dark over a dark
// wallpaper.
void drawBarBackground(cairo_t* cairo, CGFloat width, CGFloat bottom, Appearance appearance) {
    const bool dark = appearance == Appearance::darkAqua;
    fillRect(cairo, Rect::make(0, bottom, width, bar),
             dark ? Color{0.08, 0.08, 0.10, 0.7} : Color{0.93, 0.93, 0.95, 0.8});
    fillRect(cairo, Rect::make(0, bottom, width, 0.5), dark ? Color{1, 1, 1, 0.08} : Color{0, 0, 0, 0.12});
}

// The front app's menus from the left: the Apple menu as a placeholder symbol, the app's name in
// bold, then its titles.
void drawAppMenus(cairo_t* cairo, const SimulatedTextSystem& texts, const MenuBar& menuBar, Rect screen,
                  CGFloat bottom) {
    const Color ink = texts.resolve(SemanticColor::menuBarText, menuBar.appearance());
    for (const auto& title : menuBar.frontmostAppMenus()) {
        Rect r = Rect::make(title.frame.minX() - screen.minX(), bottom, title.frame.width(), bar);
        if (title.text.empty()) {
            auto symbol = systemSymbolImage("apple.logo");
            drawTemplateImage(cairo, *symbol, imageRect(symbol->size(), r, ImageScaling::proportionallyDown),
                              ink);
        } else {
            drawCentredText(
                cairo, texts, title.text, r, ink,
                title.bold ? Font::system(barFontSize, FontWeight::bold) : Font::menu(barFontSize));
        }
    }
}

// The camera housing: black from the top edge down, its lower corners rounded.
void drawNotch(cairo_t* cairo, Rect notch) {
    constexpr CGFloat radius = 6;
    CairoGraphicsContext context(cairo);
    context.setFillColor({0, 0, 0, 1});
    context.fill(Path::roundedRect(notch, radius, radius));
    fillRect(cairo, Rect::make(notch.minX(), notch.minY() + radius, notch.width(), notch.height() - radius),
             {0, 0, 0, 1});
}

// The bar of the screen, its bottom at the given height of the picture.
void drawBar(cairo_t* cairo, const SimulatedTextSystem& texts, MenuBar& menuBar, Rect screen, CGFloat bottom,
             std::uint64_t highlighted, const PictureOptions* options = nullptr) {
    drawBarBackground(cairo, screen.width(), bottom, menuBar.appearance());
    // Only the first screen's bar is modelled: another screen's shows empty.
    if (menuBar.screenFrame() != screen) return;
    drawAppMenus(cairo, texts, menuBar, screen, bottom);
    const std::uint64_t dragged = options && options->pointer ? options->draggedItem : 0;
    std::shared_ptr<const BarItem> carried;
    for (const auto& item : menuBar.items()) {
        if (!item->isVisible() || !menuBar.isOnScreen(*item)) continue;
        if (item->id == dragged) {
            carried = item;
            continue;
        }
        Rect r = Rect::make(item->frame.minX() - screen.minX(), bottom, item->frame.width(), bar);
        drawStatusItem(cairo, texts, *item, r, item->id == highlighted, menuBar.appearance());
    }
    // Over the others, its middle under the pointer.
    if (carried) {
        const CGFloat x = options->pointer->x - screen.minX() - carried->frame.width() / 2;
        drawStatusItem(cairo, texts, *carried, Rect::make(x, bottom, carried->frame.width(), bar), true,
                       menuBar.appearance());
    }
    if (auto clock = menuBar.clockFrame()) {
        Rect r = Rect::make(clock->minX() - screen.minX(), bottom, clock->width(), bar);
        drawCentredText(cairo, texts, menuBar.clockText(), r,
                        texts.resolve(SemanticColor::menuBarText, menuBar.appearance()));
    }
    if (auto notch = menuBar.notch())
        drawNotch(cairo, Rect::make(notch->minX() - screen.minX(), bottom, notch->width(), bar));
}

// The open menu and, when asked for, one of its submenus beside it, placed in y-down depths from
// the top of whatever holds them.
struct Menus {
    MenuWindow menu;
    std::optional<MenuWindow> submenu;
    const MenuItem* parent = nullptr;
    // The row of the submenu the pointer is on.
    const MenuItem* chosen = nullptr;
    CGFloat x = 0;
    CGFloat subX = 0;
    // How far below the menu's top the submenu's top is: its first row level with its parent.
    CGFloat subDrop = 0;

    Menus(const SimulatedTextSystem& texts, const Menu& open, const std::optional<std::string>& openSubmenu,
          const std::optional<std::string>& chosenInSubmenu = std::nullopt,
          const std::optional<std::string>& selectedRow = std::nullopt)
        : menu(texts, open) {
        if (!openSubmenu) {
            if (const MenuWindow::Row* row = selectedRow ? menu.row(*selectedRow) : nullptr)
                parent = row->item.get();
            return;
        }
        const MenuWindow::Row* row = menu.row(*openSubmenu);
        if (!row || !row->item->submenu()) return;
        parent = row->item.get();
        submenu.emplace(texts, *row->item->submenu());
        if (chosenInSubmenu)
            if (const MenuWindow::Row* sub = submenu->row(*chosenInSubmenu)) chosen = sub->item.get();
        subDrop = menu.size().height - row->frame.maxY() - MenuWindow::padding;
    }

    // Places the menu at x, and the submenu at its right, or at its left past the given width.
    void place(CGFloat menuX, CGFloat width) {
        x = menuX;
        if (!submenu) return;
        subX = x + menu.size().width + menuGap;
        if (subX + submenu->size().width > width - OtherAppsMenus::screenMargin)
            subX = x - menuGap - submenu->size().width;
    }
    CGFloat depth() const {
        return std::max(menu.size().height, submenu ? subDrop + submenu->size().height : 0);
    }
    CGFloat left() const { return submenu ? std::min(x, subX) : x; }
    CGFloat right() const {
        return std::max(x + menu.size().width, submenu ? subX + submenu->size().width : 0);
    }

    // Draws them with the menu's top at the height top of the picture.
    void draw(cairo_t* cairo, CGFloat top, bool shadows) const {
        drawWindow(cairo, menu, {x, top - menu.size().height}, parent, shadows);
        if (submenu)
            drawWindow(cairo, *submenu, {subX, top - subDrop - submenu->size().height}, chosen, shadows);
    }

    static void drawWindow(cairo_t* cairo, const MenuWindow& window, Point origin, const MenuItem* selected,
                           bool shadow) {
        if (shadow) {
            CairoGraphicsContext context(cairo);
            context.setShadow(Shadow{{0, -4}, 16, {0, 0, 0, 0.3}});
            context.setFillColor({0.965, 0.965, 0.965, 1});
            context.fill(Path::roundedRect(Rect{origin, window.size()}, MenuWindow::cornerRadius,
                                           MenuWindow::cornerRadius));
        }
        window.draw(cairo, origin, selected);
    }
};

// How far the arrow cursor reaches below its tip, its rim included.
constexpr CGFloat pointerDepth = 20;

// The arrow cursor, black with a white rim, its tip at the point (in the picture's points, y up).
void drawPointer(cairo_t* cairo, Point tip) {
    // The outline from the tip, in points right and down, about a Mac's arrow's size.
    static constexpr std::pair<CGFloat, CGFloat> outline[] = {
        {0, 0}, {0, 16}, {4, 12.5}, {6.8, 18.6}, {9.2, 17.6}, {6.5, 11.6}, {11.6, 11.6}};
    cairo_save(cairo);
    cairo_new_path(cairo);
    for (auto [dx, dy] : outline) cairo_line_to(cairo, tip.x + dx, tip.y - dy);
    cairo_close_path(cairo);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cairo, 1, 1, 1, 1);
    cairo_set_line_width(cairo, 2);
    cairo_stroke_preserve(cairo);
    cairo_set_source_rgba(cairo, 0, 0, 0, 1);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

// The pointer over a picture of a screen's top whose bottom edge is `bottom` high (global y).
void drawPointerOver(cairo_t* cairo, const PictureOptions& options, Rect screen, CGFloat bottom) {
    if (options.pointer)
        drawPointer(cairo, {options.pointer->x - screen.minX(), options.pointer->y - bottom});
}

bool write(const CairoCanvas& canvas, const std::filesystem::path& file) {
    return canvas.writePNG(file.string());
}

}  // namespace

bool writeMenuBarPicture(SimulatedMac& mac, const std::filesystem::path& file,
                         const PictureOptions& options) {
    // The bar the items are laid out on: the first screen's, whichever screen is the main one.
    auto screen = mac.screens().originScreen();
    if (!screen) return false;
    Size size{screen->frame.width(), bar};
    CairoCanvas canvas(size, options.scale);
    drawWallpaper(canvas.cairo(), size, mac.menuBar().appearance());
    drawBar(canvas.cairo(), textOf(mac), mac.menuBar(), screen->frame, 0, 0);
    return write(canvas, file);
}

bool writeOpenMenuPicture(SimulatedMac& mac, const std::filesystem::path& file,
                          const PictureOptions& options) {
    const auto& open = mac.menuTracking().openMenu();
    if (!open) return false;
    Menus menus(textOf(mac), *open, options.openSubmenu);
    // Room for the submenu at the menu's right.
    CGFloat width = menus.menu.size().width + (menus.submenu ? menuGap + menus.submenu->size().width : 0);
    menus.place(0, width);
    Size size{width, menus.depth()};
    CairoCanvas canvas(size, options.scale);
    menus.draw(canvas.cairo(), size.height, false);
    return write(canvas, file);
}

// The menu another app opened when its item was pressed: its contents are that app's, so it shows
// the item's name over rows of placeholder lines; bottom is where the picture's y 0 lies in global
// points.
void drawOtherAppMenu(cairo_t* cairo, const SimulatedTextSystem& texts, const MenuBar& menuBar,
                      const OtherAppMenu& menu, CGFloat left, CGFloat bottom) {
    const Rect r = Rect::make(menu.frame.minX() - left, menu.frame.minY() - bottom, menu.frame.width(),
                              menu.frame.height());
    {
        CairoGraphicsContext context(cairo);
        context.setShadow(Shadow{{0, -4}, 16, {0, 0, 0, 0.3}});
        context.setFillColor({0.965, 0.965, 0.965, 1});
        context.fill(Path::roundedRect(r, MenuWindow::cornerRadius, MenuWindow::cornerRadius));
    }
    std::string name;
    if (auto item = menuBar.item(menu.itemId))
        name = item->title.empty() ? item->shownDescription() : item->title;
    drawCentredText(cairo, texts, name, Rect::make(r.minX(), r.maxY() - 28, r.width(), 24),
                    texts.resolve(SemanticColor::label), Font::system(barFontSize, FontWeight::bold));
    for (int line = 0; line < 5; ++line)
        fillRect(cairo, Rect::make(r.minX() + 16, r.maxY() - 50 - 22 * line, r.width() * 0.6, 6),
                 {0, 0, 0, 0.15});
}

namespace {

// The height of a picture of the screen's top: its own, or the one asked for, within the screen.
CGFloat heightFor(const PictureOptions& options, CGFloat own, Rect frame) {
    return std::min(options.height.value_or(own), std::max(frame.height(), bar));
}

std::unique_ptr<CairoCanvas> drawScreen(SimulatedMac& mac, const PictureOptions& options) {
    // The bar the items are laid out on: the first screen's, whichever screen is the main one.
    auto screen = mac.screens().originScreen();
    if (!screen) return nullptr;
    const Rect frame = screen->frame;
    const auto& open = mac.menuTracking().openMenu();
    std::optional<Menus> menus;
    std::uint64_t fromItem = 0;
    CGFloat height = bar;
    if (open) {
        menus.emplace(textOf(mac), *open, options.openSubmenu, options.chosenInSubmenu, options.selectedRow);
        fromItem = mac.menuTracking().openedFromItem();
        CGFloat x = 0;
        if (auto item = mac.menuBar().item(fromItem)) x = item->frame.minX() - frame.minX();
        x = keptOnScreen(x, menus->menu.size().width, Rect{{0, 0}, frame.size});
        menus->place(x, frame.width());
        height = bar + menuGap + menus->depth() + belowMenus;
    }
    const auto& other = mac.otherAppsMenus().openMenu();
    if (!open && other) {
        fromItem = other->itemId;
        height = std::max(height, frame.maxY() - other->frame.minY() + belowMenus);
    }
    // A pointer in the picture is shown whole: the wallpaper goes on below it.
    if (options.pointer && frame.contains(*options.pointer) && frame.maxY() - options.pointer->y <= height)
        height = std::max(height, frame.maxY() - options.pointer->y + pointerDepth);
    Size size{frame.width(), heightFor(options, height, frame)};
    auto canvas = std::make_unique<CairoCanvas>(size, options.scale);
    drawWallpaper(canvas->cairo(), size, mac.menuBar().appearance());
    drawBar(canvas->cairo(), textOf(mac), mac.menuBar(), frame, size.height - bar, fromItem, &options);
    if (menus) menus->draw(canvas->cairo(), size.height - bar - menuGap, true);
    if (!open && other)
        drawOtherAppMenu(canvas->cairo(), textOf(mac), mac.menuBar(), *other, frame.minX(),
                         frame.maxY() - size.height);
    drawPointerOver(canvas->cairo(), options, frame, frame.maxY() - size.height);
    return canvas;
}

}  // namespace

bool writeScreenPicture(SimulatedMac& mac, const std::filesystem::path& file, const PictureOptions& options) {
    auto canvas = drawScreen(mac, options);
    return canvas && write(*canvas, file);
}

std::optional<OpenMenuLayout> openMenuLayout(SimulatedMac& mac,
                                             const std::optional<std::string>& openSubmenu) {
    auto screen = mac.screens().originScreen();
    const auto& open = mac.menuTracking().openMenu();
    if (!screen || !open) return std::nullopt;
    // Placed as drawScreen places them, its picture's top at the screen's top.
    const Rect frame = screen->frame;
    Menus menus(textOf(mac), *open, openSubmenu);
    CGFloat x = 0;
    if (auto item = mac.menuBar().item(mac.menuTracking().openedFromItem()))
        x = item->frame.minX() - frame.minX();
    x = keptOnScreen(x, menus.menu.size().width, Rect{{0, 0}, frame.size});
    menus.place(x, frame.width());
    const CGFloat top = frame.maxY() - bar - menuGap;
    OpenMenuLayout layout;
    layout.menu = {Rect{{frame.minX() + menus.x, top - menus.menu.size().height}, menus.menu.size()},
                   menus.menu.rows()};
    if (menus.submenu)
        layout.submenu =
            PlacedMenu{Rect{{frame.minX() + menus.subX, top - menus.subDrop - menus.submenu->size().height},
                            menus.submenu->size()},
                       menus.submenu->rows()};
    return layout;
}

}  // namespace plataforma::simulada

namespace plataforma::simulada {

namespace {

// A window over the screen: its frame in global points (y up), and how it draws with its bottom
// left at a point of the picture.
struct Placed {
    Rect frame;
    std::function<void(cairo_t*, Point)> draw;
};

// A dialog goes where the system centres such a window.
Placed placedDialog(SimulatedMac& mac, const Screen& screen, DialogWindow window) {
    Rect frame = centredWindowFrame(screen, window.size);
    return {frame,
            [&mac, w = std::move(window)](cairo_t* cairo, Point at) { w.draw(cairo, textOf(mac), at); }};
}

// One of the app's windows, where it put itself.
Placed placedAppWindow(SimulatedMac& mac, const SimulatedWindow& window) {
    Rect frame = window.placedFrame();
    return {frame, [&mac, &window, size = frame.size](cairo_t* cairo, Point at) {
                drawAppWindow(cairo, textOf(mac), window, size, at);
            }};
}

// The windows over the top of the main screen, back to front.
std::unique_ptr<CairoCanvas> drawWindows(SimulatedMac& mac, const std::vector<Placed>& windows,
                                         const PictureOptions& options) {
    auto screen = mac.screens().mainScreen();
    if (!screen) return nullptr;
    const Rect frame = screen->frame;
    CGFloat lowest = frame.maxY() - bar;
    for (const auto& w : windows) lowest = std::min(lowest, w.frame.minY());
    CGFloat own = std::clamp(frame.maxY() - lowest + belowMenus, bar, std::max(frame.height(), bar));
    // A pointer in the picture is shown whole: the wallpaper goes on below it.
    if (options.pointer && frame.contains(*options.pointer) && frame.maxY() - options.pointer->y <= own)
        own = std::max(own, frame.maxY() - options.pointer->y + pointerDepth);
    const CGFloat height = heightFor(options, own, frame);
    Size size{frame.width(), height};
    auto canvas = std::make_unique<CairoCanvas>(size, options.scale);
    drawWallpaper(canvas->cairo(), size, mac.menuBar().appearance());
    drawBar(canvas->cairo(), textOf(mac), mac.menuBar(), frame, size.height - bar, 0, &options);
    // The picture's bottom is this high on the screen.
    const CGFloat bottom = frame.maxY() - height;
    for (const auto& w : windows)
        w.draw(canvas->cairo(), {w.frame.minX() - frame.minX(), w.frame.minY() - bottom});
    drawPointerOver(canvas->cairo(), options, frame, bottom);
    return canvas;
}

bool writeWindows(SimulatedMac& mac, const std::vector<Placed>& windows, const std::filesystem::path& file,
                  const PictureOptions& options) {
    auto canvas = drawWindows(mac, windows, options);
    return canvas && write(*canvas, file);
}

bool writeDialog(SimulatedMac& mac, DialogWindow window, const std::filesystem::path& file,
                 const PictureOptions& options) {
    auto screen = mac.screens().mainScreen();
    if (!screen) return false;
    return writeWindows(mac, {placedDialog(mac, *screen, std::move(window))}, file, options);
}

}  // namespace

bool writeAlertPicture(SimulatedMac& mac, const Alert& alert, const std::filesystem::path& file,
                       const PictureOptions& options) {
    return writeDialog(mac, alertWindow(textOf(mac), alert), file, options);
}

bool writeAboutPanelPicture(SimulatedMac& mac, const SimulatedApplication::AboutPanel& panel,
                            const std::filesystem::path& file, const PictureOptions& options) {
    return writeDialog(mac, aboutPanelWindow(textOf(mac), panel), file, options);
}

bool writeUpdateWindowPicture(SimulatedMac& mac, const SimulatedUpdateFramework::UpdateWindow& window,
                              const std::filesystem::path& file, const PictureOptions& options) {
    return writeDialog(mac, updateWindow(textOf(mac), window), file, options);
}

bool writeAppWindowPicture(SimulatedMac& mac, const SimulatedWindow& window,
                           const std::filesystem::path& file, const PictureOptions& options) {
    return writeWindows(mac, {placedAppWindow(mac, window)}, file, options);
}

namespace {

std::unique_ptr<CairoCanvas> drawShownWindows(SimulatedMac& mac, const PictureOptions& options) {
    auto screen = mac.screens().mainScreen();
    if (!screen) return nullptr;
    std::vector<Placed> windows;
    if (const auto* app = mac.application(); app && app->openAboutPanel())
        windows.push_back(placedDialog(mac, *screen, aboutPanelWindow(textOf(mac), *app->openAboutPanel())));
    if (const auto* updates = mac.updates(); updates && updates->openUpdateWindow())
        windows.push_back(
            placedDialog(mac, *screen, updateWindow(textOf(mac), *updates->openUpdateWindow())));
    // The app's own windows above those (the welcome window floats), the frontmost last.
    if (auto* own = mac.appWindows()) {
        auto shown = own->shownWindows();
        for (auto w = shown.rbegin(); w != shown.rend(); ++w) windows.push_back(placedAppWindow(mac, **w));
    }
    if (const auto* panel = mac.openPanels().current())
        windows.push_back(placedDialog(mac, *screen, openPanelWindow(textOf(mac), *panel)));
    if (const auto* alerts = dynamic_cast<const SimulatedAlerts*>(&mac.alerts()); alerts && alerts->current())
        windows.push_back(placedDialog(mac, *screen, alertWindow(textOf(mac), *alerts->current())));
    if (windows.empty()) return nullptr;
    return drawWindows(mac, windows, options);
}

}  // namespace

bool writeShownWindowsPicture(SimulatedMac& mac, const std::filesystem::path& file,
                              const PictureOptions& options) {
    auto canvas = drawShownWindows(mac, options);
    return canvas && write(*canvas, file);
}

namespace {

// The first screen's picture among the other screens, as arranged: the same height from the highest
// screen's top, as wide as all of them.
std::unique_ptr<CairoCanvas> besideTheOtherScreens(SimulatedMac& mac, std::unique_ptr<CairoCanvas> first,
                                                   const PictureOptions& options) {
    const auto& screens = mac.screens().screens();
    auto origin = mac.screens().originScreen();
    if (!first || !origin || screens.size() < 2) return first;
    CGFloat minX = origin->frame.minX(), maxX = origin->frame.maxX(), maxY = origin->frame.maxY();
    for (const auto& s : screens) {
        minX = std::min(minX, s.frame.minX());
        maxX = std::max(maxX, s.frame.maxX());
        maxY = std::max(maxY, s.frame.maxY());
    }
    const Rect all = Rect::make(minX, origin->frame.minY(), maxX - minX, maxY - origin->frame.minY());
    const CGFloat firstHeight = first->pixelHeight() / options.scale;
    const CGFloat top = all.maxY();
    const Size size{all.width(), top - origin->frame.maxY() + firstHeight};
    auto canvas = std::make_unique<CairoCanvas>(size, options.scale);
    cairo_t* cairo = canvas->cairo();
    fillRect(cairo, Rect{{0, 0}, size}, {0.12, 0.12, 0.14, 1});
    // The picture's bottom is this high in global points.
    const CGFloat bottom = top - size.height;
    for (const auto& s : screens) {
        if (s.frame == origin->frame) continue;
        const Rect shown = Rect::make(s.frame.minX() - all.minX(), std::max(s.frame.minY(), bottom) - bottom,
                                      s.frame.width(), s.frame.maxY() - std::max(s.frame.minY(), bottom));
        if (shown.height() <= 0) continue;
        cairo_save(cairo);
        cairo_rectangle(cairo, shown.minX(), shown.minY(), shown.width(), shown.height());
        cairo_clip(cairo);
        cairo_translate(cairo, shown.minX(), shown.minY());
        drawWallpaper(cairo, shown.size, mac.menuBar().appearance());
        drawBarBackground(cairo, shown.width(), shown.height() - bar, mac.menuBar().appearance());
        // The screens' edges, where the desk shows between them.
        fillRect(cairo, Rect::make(0, 0, 1, shown.height()), {0.12, 0.12, 0.14, 1});
        fillRect(cairo, Rect::make(shown.width() - 1, 0, 1, shown.height()), {0.12, 0.12, 0.14, 1});
        cairo_restore(cairo);
    }
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_set_source_surface(cairo, first->surface(), (origin->frame.minX() - all.minX()) * options.scale,
                             (top - origin->frame.maxY()) * options.scale);
    cairo_paint(cairo);
    cairo_restore(cairo);
    return canvas;
}

std::unique_ptr<CairoCanvas> drawFirstScreen(SimulatedMac& mac, const PictureOptions& options) {
    // An alert is in front of everything, and a menu the person opened is in front of the panels.
    const auto* alerts = dynamic_cast<const SimulatedAlerts*>(&mac.alerts());
    if ((alerts && alerts->current()) || !mac.menuTracking().openMenu())
        if (auto canvas = drawShownWindows(mac, options)) return canvas;
    return drawScreen(mac, options);
}

}  // namespace

std::unique_ptr<CairoCanvas> drawTopOfScreen(SimulatedMac& mac, const PictureOptions& options) {
    auto canvas = drawFirstScreen(mac, options);
    if (options.allScreens) return besideTheOtherScreens(mac, std::move(canvas), options);
    return canvas;
}

bool writeTopOfScreenPicture(SimulatedMac& mac, const std::filesystem::path& file,
                             const PictureOptions& options) {
    auto canvas = drawTopOfScreen(mac, options);
    return canvas && write(*canvas, file);
}

}  // namespace plataforma::simulada
