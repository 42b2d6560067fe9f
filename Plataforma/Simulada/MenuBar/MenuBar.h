#pragma once

// Stands for the system's menu bar and the status items of every app in it: the window server lays
// them out from the right end of the first screen's bar (the origin screen, whatever the main
// screen is), in the order of the positions their owners' defaults keep under
// "NSStatusItem Preferred Position <autosave name>". The rules (docs/SIMULATION.md, "Menu bar"):
// - the clock sits at the right end, 8 points from the edge, 50 points wide;
// - pinned items (Control Center) come next, right to left in the order they arrived: nothing can
//   stand right of them or between them and the clock, a drag cannot move them, and their stored
//   positions take no slot;
// - every other item, the system's and the apps' alike, follows right to left in ascending order
//   of its position, touching its neighbours, so the smallest positions (0, 1) mean "just left of
//   Control Center"; the position is read from the owner's defaults when the item is first laid
//   out and again when its autosave name changes;
// - items without a position go to the left end, the newest leftmost; a position within 0.5 points
//   of one already taken counts as none (a choice: the real rule for a taken slot is unknown);
// - a new item is laid out only after a latency: until then its window sits at the origin, hidden;
//   a laid-out item's new length, image or title takes room after the resize latency, when the bar
//   lays the items out again (its window keeps its old frame meanwhile); 0.3 s by default;
// - an item that would overlap the notch or the front app's menus keeps its place there but is not
//   shown (its window is hidden); an item wider than the screen is never hidden so (a choice: long
//   dividers keep working on a Mac beside the notch and the menus);
// - the front app's menus take room from the left edge: the Apple menu, the app's name in bold,
//   then its titles, each title past the notch when it would overlap it;
// - a Command-drag drops the item left of the pinned ones at the latest, and writes a position for
//   every laid-out item, pinned ones included, into its owner's defaults: the distance from the
//   bar's right end (the screen's right edge) to the item's right edge.
// - the bar is light, or dark over a dark wallpaper: a Mac's translucent bar takes its look from the
//   desktop picture behind it, in Light Mode too, and then draws its text and template images
//   white (the rest of the system keeps the light appearance);
// What it leaves out: per-screen bars, the taller bar of a notched screen, the menus of the app
//   under test when it is active.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Events.h"
#include "Plataforma/Image.h"
#include "Plataforma/Menu.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/Screens.h"
#include "Plataforma/Text.h"
#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Views.h"
#include "Plataforma/Windows.h"

namespace plataforma::simulada {

class SimulatedScreens;

// The owners' defaults, as the menu bar reads and writes them.
class StatusItemPositions {
public:
    virtual ~StatusItemPositions() = default;
    virtual std::optional<double> storedPosition(std::string_view owner, std::string_view key) const = 0;
    // Writes all the keys of one owner in one change of its domain.
    virtual void storePositions(std::string_view owner, const std::map<std::string, double>& positions) = 0;
    virtual void removePosition(std::string_view owner, std::string_view key) = 0;
};

// "NSStatusItem Preferred Position <name>".
std::string preferredPositionKey(std::string_view autosaveName);

// One status item of some app, as the menu bar keeps it.
struct BarItem {
    std::uint64_t id = 0;
    std::string owner;
    // The run of the app under test that made it; 0 for the items of other apps.
    int run = 0;
    CGFloat length = 0;
    std::string autosaveName;
    // Other apps' items show a title or a glyph; the app's items show their button's image.
    std::string title;
    std::string description;
    std::shared_ptr<Image> image;

    // The button's target/action, the events it fires on, and the menu a click opens.
    std::function<void()> action;
    EventMask sendActionOn = eventMask(EventType::leftMouseUp);
    std::shared_ptr<Menu> menu;
    // The tracking areas the app put on its button, each over the button's visible rectangle.
    struct ButtonTrackingArea {
        TrackingAreaOptions options = 0;
        std::function<void()> entered;
        std::function<void()> exited;
    };
    std::vector<ButtonTrackingArea> trackingAreas;

    // Pinned at the right end, next to the clock, as Control Center is.
    bool pinned = false;

    // Layout.
    bool onBar = true;
    bool laidOut = false;
    bool orderedOut = false;
    // Placed under the notch or the front app's menus: there, but not shown.
    bool noRoom = false;
    // Its app is not allowed in the menu bar: the menu bar's agent gives it no slot, so its window
    // stays at its first frame, at the origin, not on screen.
    bool noSlot = false;
    std::optional<double> position;
    std::uint64_t layoutOrder = 0;  // when it was (re)placed: the newest unplaced item goes leftmost
    Rect frame;
    // The width its window was given at its latest layout: a new length or image takes room only
    // once the bar lays the items out again, after the resize latency.
    CGFloat placedWidth = 0;

    bool isVisible() const { return onBar && laidOut && !orderedOut && !noRoom && !noSlot; }
    // The image's accessibility description for the app's items, else the given description.
    std::string shownDescription() const;
};

// The app in front, whose menus take the left of the bar.
struct FrontmostApp {
    std::string name;
    std::vector<std::string> menuTitles;
};

// One title of the front app's menus, where the bar shows it; the Apple menu has no text.
struct MenuBarTitle {
    std::string text;
    bool bold = false;
    Rect frame;
};

class MenuBar {
public:
    static constexpr CGFloat thickness = 24;
    static constexpr CGFloat clockWidth = 50;
    static constexpr CGFloat clockMargin = 8;
    static constexpr CGFloat maximumLength = 10000;
    // The front app's menus: the Apple menu's slot from the screen's edge, and the room each title
    // takes beside its text (choices near what a Mac draws).
    static constexpr CGFloat appleMenuWidth = 38;
    static constexpr CGFloat menuTitlePadding = 9;

    // Glyphs to show for items known by their image's description.
    using Legend = std::map<std::string, std::string, std::less<>>;

    MenuBar(RunLoop& machineLoop, const SimulatedScreens& screens, StatusItemPositions& positions,
            double layoutLatency);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // A new item of an app under test; laid out once the latency has passed.
    std::shared_ptr<BarItem> addItem(std::string owner, int run, CGFloat length);
    // An item of another app that is already on the bar: laid out at once, its position read now.
    std::shared_ptr<BarItem> addLaidOutItem(std::string owner, std::string title, std::string description,
                                            CGFloat length, std::string autosaveName, bool pinned = false);

    void setLength(BarItem& item, CGFloat length);
    void setAutosaveName(BarItem& item, std::string name);
    void setImage(BarItem& item, std::shared_ptr<Image> image);
    // Another app's item shows a new title (a reading that changes, a counter).
    void setTitle(BarItem& item, std::string title);
    void orderOut(BarItem& item);
    // removeStatusItem: the item leaves the bar and its owner's defaults forget its position.
    void removeStatusItem(BarItem& item);
    // The item leaves the bar but its position stays stored: its owner let go of it or quit.
    void takeOff(BarItem& item);
    // Every item of the given run leaves the bar, positions kept: the process has ended.
    void takeOffRun(int run);

    // The person's Command-drag of an item to x. False when the item is not laid out or pinned.
    bool commandDrag(std::uint64_t id, CGFloat x);

    // Another app comes to the front (none: the bar shows no app's menus); the titles are measured
    // with the text system, in the menu bar's font.
    void setFrontmostApp(std::optional<FrontmostApp> app, const TextSystem& text);
    // Its menus, left to right, where the bar shows them.
    const std::vector<MenuBarTitle>& frontmostAppMenus() const { return menus_; }
    // The frame of the screen the bar is on (the origin screen), and its notch when it has one.
    std::optional<Rect> screenFrame() const;
    std::optional<Rect> notch() const;
    const SimulatedScreens& screens() const { return screens_; }

    // The items on the bar, left to right; those not laid out yet come last.
    std::vector<std::shared_ptr<const BarItem>> items() const;
    std::shared_ptr<BarItem> item(std::uint64_t id) const;
    // The item with this title, or this image description, laid-out ones first.
    std::shared_ptr<BarItem> find(std::string_view text) const;

    // Whether any part of the item lies on the origin screen with some width.
    bool isOnScreen(const BarItem& item) const;
    std::optional<Rect> clockFrame() const;
    // The virtual time as the clock shows it, HH:MM in UTC.
    std::string clockText() const;
    // What the bar shows, left to right: titles, else legend glyphs of descriptions, else
    // "[description]", then the clock.
    std::string text(const Legend& legend = {}) const;

    // The width an item takes: its length, the thickness for a square item, and for a variable
    // one its image's width + 8, else 7 points a character of its title + 12, else the thickness.
    static CGFloat widthOf(const BarItem& item);

    // Lets app-side handles that may outlive the bar know whether it is still there.
    std::weak_ptr<const bool> lifetime() const { return alive_; }

    // A system that misplaces new items: while off, every item laid out from then on (or renamed)
    // goes as far right as an unpinned item can, whatever its stored position, so an app cannot
    // place it.
    void setHonoursStoredPositions(bool honours) { honours_ = honours; }
    bool honoursStoredPositions() const { return honours_; }

    // How the bar draws itself and its items: dark over a dark wallpaper, else light.
    Appearance appearance() const { return appearance_; }
    void setAppearance(Appearance appearance) { appearance_ = appearance; }

    void setLayoutLatency(double seconds) { latency_ = seconds; }
    double layoutLatency() const { return latency_; }
    // How long a laid-out item's change of width (an expand, a collapse) waits before the bar lays
    // the items out again: 0.3 s unless set (a choice: a Mac is reported to take a fraction of a
    // second).
    void setResizeLatency(double seconds) { sizeLatency_ = seconds; }
    double resizeLatency() const { return sizeLatency_; }
    // A change of width still waits for the bar to lay the items out again.
    bool relayoutPending() const { return loop_.now().secondsSince1970 < pendingUntil_; }
    // Places every item again, as after a change of the screens.
    void relayout();
    // The owners whose items get no slot (the menu bar's agent's reading of the list of apps allowed
    // in the menu bar); the bar is laid out again.
    void setOwnersWithoutSlot(std::set<std::string, std::less<>> owners);
    const std::set<std::string, std::less<>>& ownersWithoutSlot() const { return withoutSlot_; }
    // The items (by id) Control Center's agent leaves out of the bar by their own settings.
    void setItemsNotShown(std::set<std::uint64_t> items);

private:
    void placeFirstTime(BarItem& item);
    // The item's width changed: the bar lays the items out again once the latency has passed.
    void resizeLater(BarItem& item);
    std::optional<double> readPosition(const BarItem& item) const;
    std::vector<BarItem*> ordered() const;
    void placeInOrder(const std::vector<BarItem*>& order);
    void placeMenus(const Screen& screen);
    bool hasNoRoom(const BarItem& item, const Screen& screen) const;

    RunLoop& loop_;
    const SimulatedScreens& screens_;
    StatusItemPositions& positions_;
    double latency_;
    double sizeLatency_ = 0.3;
    // When the latest change of width is laid out.
    double pendingUntil_ = 0;
    bool honours_ = true;
    Appearance appearance_ = Appearance::aqua;
    std::vector<std::shared_ptr<BarItem>> items_;
    // The front app's titles as measured, and where they stand.
    struct Title {
        std::string text;
        bool bold = false;
        CGFloat width = 0;
    };
    std::vector<Title> titles_;
    std::vector<MenuBarTitle> menus_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::set<std::string, std::less<>> withoutSlot_;
    std::set<std::uint64_t> notShown_;
};

}  // namespace plataforma::simulada
