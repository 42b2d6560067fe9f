#pragma once

// Pictures of what the person would see on the simulated Mac's first screen (the one whose bar
// holds the status items), drawn with cairo on image surfaces (no window system needed) and
// written as PNG files:
// - the menu bar: the screen's full width, MenuBar::thickness points high, light and translucent
//   over the wallpaper; at the left the front app's menus (the Apple menu as a symbol placeholder,
//   the app's name in bold, its titles); each laid-out visible item at its frame (an image in the
//   bar's text colour when a template; a title in the menu font when it fits the item, else a
//   symbol placeholder of its initials, as the real items show icons); the clock's text at the
//   right; and the notch, when the screen has one, as a black housing over the bar;
// - the open menu: the menu that a status item opened, as the machine's menu tracking holds it,
//   as its window (see MenuWindow), transparent around the rounded corners;
// - the screen: the bar with the open menu (else the menu a pressed app opened) hanging just below its item
// (shifted left when it would
//   leave the screen) and the item highlighted, over the wallpaper down to a little below the menu
//   (or the pointer, when it is in the picture).
// Optionally an item of the open menu shows selected with its submenu open beside it, to the right
// or, when there is no room, to the left; and the person's pointer as a Mac's arrow cursor, its tip
// at the point, over everything else.
//
// Text is measured and drawn by the machine's own text system, as its views are sized.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/MenuWindow.h"

namespace plataforma::simulada {

struct PictureOptions {
    // Pixels per point: 2 as on a Retina screen.
    double scale = 2;
    // The title of an item of the open menu whose submenu is shown open.
    std::optional<std::string> openSubmenu;
    // The title of a row of that submenu shown selected: the one the pointer is on as it is chosen.
    std::optional<std::string> chosenInSubmenu;
    // An item the person Command-drags: drawn under the pointer, as the system carries it, rather
    // than in its slot.
    std::uint64_t draggedItem = 0;
    // The title of a row of the open menu shown selected, the pointer on it (no submenu open).
    std::optional<std::string> selectedRow;
    // Where the pointer is drawn, in global coordinates; nothing when absent or outside the picture.
    std::optional<Point> pointer;
    // A fixed height in points from the screen's top (a window that shows a strip of the screen);
    // each picture takes the height it needs otherwise. At most the screen's height.
    std::optional<CGFloat> height;
    // The other screens too, beside the first where they are arranged, each its wallpaper under an
    // empty bar (only the first screen's bar is modelled); the desk between them dark.
    bool allScreens = false;
};

// False when the machine has no screen or the file cannot be written.
bool writeMenuBarPicture(SimulatedMac& mac, const std::filesystem::path& file,
                         const PictureOptions& options = {});
// False also when no menu is open.
bool writeOpenMenuPicture(SimulatedMac& mac, const std::filesystem::path& file,
                          const PictureOptions& options = {});
// The bar alone when no menu is open.
bool writeScreenPicture(SimulatedMac& mac, const std::filesystem::path& file,
                        const PictureOptions& options = {});

// The top of the main screen, as wide as the screen, with the window over it where the system puts
// it (see centredWindowFrame) and a little of the wallpaper below it; the menu bar at the top as
// the bar picture draws it (empty when the main screen is not the first: only the first screen's
// bar is modelled). False when the machine has no main screen or the file cannot be written.
bool writeAlertPicture(SimulatedMac& mac, const Alert& alert, const std::filesystem::path& file,
                       const PictureOptions& options = {});
bool writeAboutPanelPicture(SimulatedMac& mac, const SimulatedApplication::AboutPanel& panel,
                            const std::filesystem::path& file, const PictureOptions& options = {});
bool writeUpdateWindowPicture(SimulatedMac& mac, const SimulatedUpdateFramework::UpdateWindow& window,
                              const std::filesystem::path& file, const PictureOptions& options = {});
// One of the app's own windows (the welcome window), drawn where it placed itself, by its own views.
bool writeAppWindowPicture(SimulatedMac& mac, const SimulatedWindow& window,
                           const std::filesystem::path& file, const PictureOptions& options = {});
// Every such window up now, back to front: the open About panel, the open update window, the app's
// own windows on the screen (back to front), the open panel waiting for the person, then the alert
// waiting for its answer. False also when none is up.
bool writeShownWindowsPicture(SimulatedMac& mac, const std::filesystem::path& file,
                              const PictureOptions& options = {});

// The top of the screen as the person sees it now: with an alert up, or no menu open, the windows
// that are up over it (the shown-windows picture); otherwise the screen picture (the bar, and the
// open menu below its item). Null when the machine has no screen.
std::unique_ptr<CairoCanvas> drawTopOfScreen(SimulatedMac& mac, const PictureOptions& options = {});
bool writeTopOfScreenPicture(SimulatedMac& mac, const std::filesystem::path& file,
                             const PictureOptions& options = {});

// Where the screen picture puts the open menu and the submenu shown open: frames in global points
// (y up), each row's frame in its window's points.
struct PlacedMenu {
    Rect frame;
    std::vector<MenuWindow::Row> rows;
};
struct OpenMenuLayout {
    PlacedMenu menu;
    std::optional<PlacedMenu> submenu;
};
std::optional<OpenMenuLayout> openMenuLayout(SimulatedMac& mac,
                                             const std::optional<std::string>& openSubmenu);

}  // namespace plataforma::simulada
