/*
 * Models the menu bar of the origin screen: the app's menus grow from the left, status items are
 * packed leftwards from the clock. An item is added, waits out a layout latency, then gets a
 * position, a width and a layout order in placeFirstTime. Later changes end in relayout, which
 * works out who has a slot, sorts the items and assigns frames. Work put off on the run loop
 * checks a shared alive flag and finds its item again, since the bar or the item may be gone by
 * then. Dragging turns the frames back into stored positions.
 */
#include "Plataforma/Simulada/MenuBar/MenuBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Plataforma/StatusBar.h"

namespace plataforma::simulada {

namespace {

// Two stored positions this close are the same slot.
constexpr double samePlace = 0.5;
constexpr CGFloat menusSize = 13;

// Compares horizontal extents alone, and touching edges do not count: 0 to 10 and 10 to 20 do not
// overlap. Neighbours packed edge to edge therefore never collide.
bool overlaps(const Rect& a, const Rect& b) { return a.minX() < b.maxX() && a.maxX() > b.minX(); }

std::size_t characters(std::string_view text) {
    // Counts UTF-8 code points: continuation bytes do not start a character.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string preferredPositionKey(std::string_view autosaveName) {
    return "NSStatusItem Preferred Position " + std::string(autosaveName);
}

// The image's own description wins over the item's.
std::string BarItem::shownDescription() const {
    if (image && image->accessibilityDescription()) return *image->accessibilityDescription();
    return description;
}

MenuBar::MenuBar(RunLoop& machineLoop, const SimulatedScreens& screens, StatusItemPositions& positions,
                 double layoutLatency)
    : loop_(machineLoop), screens_(screens), positions_(positions), latency_(layoutLatency) {}

// Delayed callbacks hold the flag weakly and test it before touching the bar. Items may be held
// elsewhere and outlive the bar, so they are marked as off it.
MenuBar::~MenuBar() {
    *alive_ = false;
    for (auto& item : items_) item->onBar = false;
}

CGFloat MenuBar::widthOf(const BarItem& item) {
    const CGFloat l = item.length;
    // The two special lengths are tested before the check for negative values, so they are not
    // taken for invalid ones.
    if (l == squareStatusItemLength) return thickness;
    if (l == variableStatusItemLength) {
        // An image decides the width even when there is a title. An image 18 wide gives 26; the
        // title "abc" alone gives 7 * 3 + 12 = 33.
        if (item.image) return item.image->size().width + 8;
        if (!item.title.empty()) return 7.0 * static_cast<CGFloat>(characters(item.title)) + 12;
        return thickness;
    }
    // Negative or NaN lengths collapse to zero width, which keeps NaN out of the frame arithmetic.
    if (l < 0 || std::isnan(l)) return 0;
    return std::min(l, maximumLength);
}

std::shared_ptr<BarItem> MenuBar::addItem(std::string owner, int run, CGFloat length) {
    auto item = std::make_shared<BarItem>();
    item->id = nextId_++;
    item->owner = std::move(owner);
    item->run = run;
    item->length = length;
    item->frame = Rect::make(0, 0, widthOf(*item), thickness);
    items_.push_back(item);
    if (latency_ <= 0) {
        placeFirstTime(*item);
    } else {
        // Until this runs, the item is in the list but not laid out, so it takes no slot. The item
        // is captured weakly so that the pending task does not keep a removed one alive.
        loop_.after(latency_,
                    [this, alive = std::weak_ptr<bool>(alive_), weak = std::weak_ptr<BarItem>(item)] {
                        auto stillAlive = alive.lock();
                        auto i = weak.lock();
                        // The item may have been taken off, or laid out by other means, during the
                        // wait.
                        if (!stillAlive || !*stillAlive || !i || !i->onBar || i->laidOut) return;
                        placeFirstTime(*i);
                    });
    }
    return item;
}

std::shared_ptr<BarItem> MenuBar::addLaidOutItem(std::string owner, std::string title,
                                                 std::string description, CGFloat length,
                                                 std::string autosaveName, bool pinned) {
    auto item = std::make_shared<BarItem>();
    item->id = nextId_++;
    item->owner = std::move(owner);
    item->title = std::move(title);
    item->description = std::move(description);
    item->length = length;
    item->autosaveName = std::move(autosaveName);
    item->pinned = pinned;
    // Must be in the list before placeFirstTime, because relayout places what it finds there.
    items_.push_back(item);
    placeFirstTime(*item);
    return item;
}

// Absent means that the item has no usable position and sorts to the left of those that have one.
std::optional<double> MenuBar::readPosition(const BarItem& item) const {
    // Pinned items stand outside the order: their positions take no slot.
    auto occupies = [&item](const std::shared_ptr<BarItem>& other) {
        return other.get() != &item && other->onBar && other->laidOut && other->position && !other->pinned;
    };
    // Ignores the stored value. With 120 and 300 taken the result is 0 - 1 = -1, and the next item
    // gets -2, each further right than the one before.
    if (!honours_) {
        // As far right as an unpinned item goes: one point below the smallest position taken.
        double smallest = 0;
        for (const auto& other : items_)
            if (occupies(other)) smallest = std::min(smallest, *other->position);
        return smallest - 1;
    }
    if (item.autosaveName.empty()) return std::nullopt;
    auto p = positions_.storedPosition(item.owner, preferredPositionKey(item.autosaveName));
    // A NaN would also break the consistent ordering that the sort in ordered() relies on.
    if (!p || !std::isfinite(*p)) return std::nullopt;
    for (const auto& other : items_) {
        if (!occupies(other)) continue;
        // With 200 taken, a stored 200.3 counts as the same slot and is dropped, so the newcomer
        // goes left of the positioned items. Items hidden by noSlot still hold their positions
        // here.
        if (std::abs(*other->position - *p) <= samePlace) return std::nullopt;
    }
    return p;
}

void MenuBar::placeFirstTime(BarItem& item) {
    // Read at layout time, not when the item was added, so an autosave name set during the latency
    // is still honoured.
    item.position = readPosition(item);
    item.placedWidth = widthOf(item);
    item.layoutOrder = nextOrder_++;
    item.laidOut = true;
    relayout();
}

std::vector<BarItem*> MenuBar::ordered() const {
    std::vector<BarItem*> order;
    for (const auto& item : items_)
        if (item->onBar && item->laidOut && !item->noSlot) order.push_back(item.get());
    // Right to left: the pinned items, then stored positions ascending, then the items without one,
    // oldest first.
    std::stable_sort(order.begin(), order.end(), [](const BarItem* a, const BarItem* b) {
        // Pinned items come first, by age. Of the rest, positions 50 and 120 come in that order,
        // then the items with no position. Layout order settles ties, so the result does not
        // depend on chance.
        if (a->pinned != b->pinned) return a->pinned;
        if (a->pinned) return a->layoutOrder < b->layoutOrder;
        if (a->position.has_value() != b->position.has_value()) return a->position.has_value();
        if (a->position && *a->position != *b->position) return *a->position < *b->position;
        return a->layoutOrder < b->layoutOrder;
    });
    return order;
}

void MenuBar::placeInOrder(const std::vector<BarItem*>& order) {
    auto screen = screens_.originScreen();
    if (!screen) return;
    // The menus must be placed first, since hasNoRoom measures items against them.
    placeMenus(*screen);
    CGFloat right = screen->frame.maxX() - clockMargin - clockWidth;
    const CGFloat y = screen->frame.maxY() - thickness;
    // Starting at 1300, widths 30 and 40 give 1270 to 1300 and then 1230 to 1270. An item with no
    // room still uses up its width, so those after it do not slide into its place.
    for (BarItem* item : order) {
        CGFloat width = item->placedWidth;
        item->frame = Rect::make(right - width, y, width, thickness);
        item->noRoom = hasNoRoom(*item, *screen);
        right -= width;
    }
}

void MenuBar::placeMenus(const Screen& screen) {
    menus_.clear();
    auto camera = SimulatedScreens::notch(screen);
    CGFloat x = screen.frame.minX();
    const CGFloat y = screen.frame.maxY() - thickness;
    for (const auto& title : titles_) {
        Rect r = Rect::make(x, y, title.width, thickness);
        // A title that would touch the camera moves whole to its right side, and the next ones
        // follow from there. With the camera at 600 to 800, a title at 580 to 640 moves to 800 to
        // 860.
        if (camera && overlaps(r, *camera)) r.origin.x = camera->maxX();
        menus_.push_back({title.text, title.bold, r});
        x = r.maxX();
    }
}

bool MenuBar::hasNoRoom(const BarItem& item, const Screen& screen) const {
    // Written as a negated comparison so that a NaN width is caught along with zero and negative
    // ones.
    const Rect& f = item.frame;
    // A long divider is never hidden: it is what pushes the others away.
    if (!(f.width() > 0) || f.width() > screen.frame.width()) return false;
    if (auto camera = SimulatedScreens::notch(screen); camera && overlaps(f, *camera)) return true;
    if (menus_.empty()) return false;
    // Titles are laid left to right, so the last one's right edge bounds them all; a gap left at
    // the camera counts as occupied.
    const Rect occupied = Rect::make(screen.frame.minX(), f.minY(),
                                     menus_.back().frame.maxX() - screen.frame.minX(), thickness);
    return overlaps(f, occupied);
}

// Replaces the earlier set instead of adding to it, so an owner left out gets its slots back at
// once. setItemsNotShown does the same for single items by id.
void MenuBar::setOwnersWithoutSlot(std::set<std::string, std::less<>> owners) {
    withoutSlot_ = std::move(owners);
    relayout();
}

void MenuBar::setItemsNotShown(std::set<std::uint64_t> items) {
    notShown_ = std::move(items);
    relayout();
}

void MenuBar::relayout() {
    for (auto& item : items_) {
        // Worked out afresh from both sets on each pass, and before ordered(), which skips items
        // marked here.
        item->noSlot = withoutSlot_.contains(item->owner) || notShown_.contains(item->id);
        if (!item->laidOut || item->noSlot) {
            // Items without a place are parked at the origin with their real width, so no old
            // frame or noRoom mark is left on them.
            item->frame = Rect::make(0, 0, widthOf(*item), thickness);
            item->noRoom = false;
        }
    }
    placeInOrder(ordered());
}

void MenuBar::setFrontmostApp(std::optional<FrontmostApp> app, const TextSystem& text) {
    // With no frontmost app the titles stay empty, so the menus take no room from the items.
    titles_.clear();
    if (app) {
        // The first entry has no text and a fixed width; the app's name in bold and its menus
        // follow, each measured with padding on both sides.
        titles_.push_back({"", false, appleMenuWidth});
        auto measureText = [&](const std::string& title, bool bold) {
            Font font = bold ? Font::system(menusSize, FontWeight::bold) : Font::menu(menusSize);
            titles_.push_back(
                {title, bold, text.measure(title, font, std::nullopt).width + 2 * menuTitlePadding});
        };
        measureText(app->name, true);
        for (const auto& title : app->menuTitles) measureText(title, false);
    }
    relayout();
}

std::optional<Rect> MenuBar::screenFrame() const {
    auto screen = screens_.originScreen();
    return screen ? std::optional<Rect>(screen->frame) : std::nullopt;
}

std::optional<Rect> MenuBar::notch() const {
    auto screen = screens_.originScreen();
    return screen ? SimulatedScreens::notch(*screen) : std::nullopt;
}

void MenuBar::setLength(BarItem& item, CGFloat length) {
    item.length = length;
    resizeLater(item);
}

void MenuBar::resizeLater(BarItem& item) {
    if (!item.onBar) return;
    // Before the first layout nothing is on show to delay, and placeFirstTime measures the width
    // again anyway.
    if (!item.laidOut || sizeLatency_ <= 0) {
        item.placedWidth = widthOf(item);
        relayout();
        return;
    }
    // Keeps the latest moment at which a requested resize is due; the maximum stops a newer
    // request from moving it earlier.
    pendingUntil_ = std::max(pendingUntil_, loop_.now().secondsSince1970 + sizeLatency_);
    // Captures the id and looks the item up again, because it may be removed during the wait. The
    // width is measured when the task runs: with lengths 30 and then 50 set in quick succession,
    // the first task already applies 50.
    loop_.after(sizeLatency_, [this, alive = std::weak_ptr<bool>(alive_), id = item.id] {
        auto stillAlive = alive.lock();
        if (!stillAlive || !*stillAlive) return;
        auto i = this->item(id);
        if (!i || !i->onBar) return;
        i->placedWidth = widthOf(*i);
        relayout();
    });
}

void MenuBar::setAutosaveName(BarItem& item, std::string name) {
    if (item.autosaveName == name) return;
    item.autosaveName = std::move(name);
    // An item not yet laid out just keeps the name; placeFirstTime reads its position later.
    if (!item.onBar || !item.laidOut) return;
    item.position = readPosition(item);
    // Renaming counts as a new arrival: without a stored position, the item goes to the left of
    // older ones that have none either.
    item.layoutOrder = nextOrder_++;
    relayout();
}

void MenuBar::setImage(BarItem& item, std::shared_ptr<Image> image) {
    item.image = std::move(image);
    // A variable length depends on the image, so the width may change; with a fixed length the
    // layout is redone with the same width.
    resizeLater(item);
}

void MenuBar::setTitle(BarItem& item, std::string title) {
    item.title = std::move(title);
    resizeLater(item);
}

// The item keeps its slot and its width, because ordered() does not look at this flag.
void MenuBar::orderOut(BarItem& item) { item.orderedOut = true; }

void MenuBar::takeOff(BarItem& item) {
    if (!item.onBar) return;
    item.onBar = false;
    // The list may hold the last reference, so the item must not be touched after this. Its stored
    // position is left alone, unlike in removeStatusItem.
    std::erase_if(items_, [&](const std::shared_ptr<BarItem>& i) { return i.get() == &item; });
    relayout();
}

void MenuBar::removeStatusItem(BarItem& item) {
    if (!item.onBar) return;
    // Kept alive while its owner's defaults change: that change may reach the app at once.
    std::string owner = item.owner;
    // Both strings are copied first because takeOff may destroy the item.
    std::string name = item.autosaveName;
    takeOff(item);
    if (!name.empty()) positions_.removePosition(owner, preferredPositionKey(name));
}

// Marks every item of the run before erasing, so the bar is laid out once for the whole group.
// Stored positions remain for a later run to read.
void MenuBar::takeOffRun(int run) {
    for (auto& item : items_)
        if (item->run == run) item->onBar = false;
    std::erase_if(items_, [](const std::shared_ptr<BarItem>& i) { return !i->onBar; });
    relayout();
}

bool MenuBar::commandDrag(std::uint64_t id, CGFloat x) {
    auto dragged = item(id);
    auto screen = screens_.originScreen();
    if (!dragged || !dragged->laidOut || dragged->pinned || !screen) return false;
    auto order = ordered();
    // Taken out first, so the drop point is found among the other items alone.
    std::erase(order, dragged.get());
    // Dropped right of the first item, scanning from the right past the pinned ones, whose middle
    // lies left of x; with none, at the left end.
    auto afterPinned = std::find_if(order.begin(), order.end(), [](const BarItem* i) { return !i->pinned; });
    // With middles at 1200, 1150 and 1100 and a drop at 1160, the item goes before the one at
    // 1150, that is between the first two.
    auto where =
        std::find_if(afterPinned, order.end(), [x](const BarItem* i) { return i->frame.midX() < x; });
    order.insert(where, dragged.get());
    // A provisional layout: the frames it gives are what the new positions are computed from.
    placeInOrder(order);

    // The system writes down where every item now stands, for every owner.
    std::map<std::string, std::map<std::string, double>> byOwner;
    for (BarItem* i : order) {
        // A position is the distance from the screen's right edge to the item's right edge: 1440 -
        // 1300 = 140. Items that had none get one here too, which fixes the order just made.
        double position = screen->frame.maxX() - i->frame.maxX();
        i->position = position;
        if (!i->autosaveName.empty()) byOwner[i->owner][preferredPositionKey(i->autosaveName)] = position;
    }
    relayout();
    // Done last and from copied values: storing may reach an app that changes the bar, which by
    // now is consistent.
    for (const auto& [owner, positions] : byOwner) positions_.storePositions(owner, positions);
    return true;
}

// Laid-out items come from left to right, then the waiting ones in the order they were added. The
// stable sort keeps that order for equal left edges, as with parked items.
std::vector<std::shared_ptr<const BarItem>> MenuBar::items() const {
    std::vector<std::shared_ptr<const BarItem>> list;
    for (const auto& i : items_)
        if (i->laidOut) list.push_back(i);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->frame.minX() < b->frame.minX(); });
    for (const auto& i : items_)
        if (!i->laidOut) list.push_back(i);
    return list;
}

std::shared_ptr<BarItem> MenuBar::item(std::uint64_t id) const {
    for (const auto& i : items_)
        if (i->id == id) return i;
    return nullptr;
}

std::shared_ptr<BarItem> MenuBar::find(std::string_view text) const {
    std::shared_ptr<BarItem> pending;
    for (const auto& i : items()) {
        if (i->title != text && i->shownDescription() != text) continue;
        // items() puts laid-out items first, so the leftmost match wins and a waiting one is
        // returned when no laid-out item matches. The lookup by id turns the const pointer into
        // one that callers may change.
        if (i->laidOut) return item(i->id);
        if (!pending) pending = item(i->id);
    }
    return pending;
}

bool MenuBar::isOnScreen(const BarItem& item) const {
    auto screen = screens_.originScreen();
    if (!screen) return false;
    const Rect& f = item.frame;
    // Being partly inside the screen's width is enough; noSlot and noRoom are not considered here.
    return f.width() > 0 && f.maxX() > screen->frame.minX() && f.minX() < screen->frame.maxX();
}

std::optional<Rect> MenuBar::clockFrame() const {
    auto screen = screens_.originScreen();
    if (!screen) return std::nullopt;
    return Rect::make(screen->frame.maxX() - clockMargin - clockWidth, screen->frame.maxY() - thickness,
                      clockWidth, thickness);
}

std::string MenuBar::clockText() const {
    const double seconds = loop_.now().secondsSince1970;
    const long long minutes = static_cast<long long>(std::floor(seconds / 60));
    // Adding a day before the second remainder keeps times before 1970 in range: minute -1 becomes
    // 1439, shown as 23:59. The default start, 1767603600, gives minute 540, shown as 09:00 in
    // UTC.
    const long long ofDay = ((minutes % 1440) + 1440) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", ofDay / 60, ofDay % 60);
    return text;
}

// Gives the bar as one line from left to right, for visible items on the screen. A title is used
// as it is; otherwise the description goes through the legend, or into brackets if not found
// there, such as "[Wi-Fi]". Items with neither are left out.
std::string MenuBar::text(const Legend& legend) const {
    std::string line;
    auto join = [&](std::string_view piece) {
        if (!line.empty()) line += ' ';
        line += piece;
    };
    for (const auto& i : items()) {
        if (!i->isVisible() || !isOnScreen(*i)) continue;
        if (!i->title.empty()) {
            join(i->title);
            continue;
        }
        std::string description = i->shownDescription();
        if (description.empty()) continue;
        if (auto it = legend.find(description); it != legend.end())
            join(it->second);
        else
            join("[" + description + "]");
    }
    // Without a screen there is no clock frame, so the time is left out as well.
    if (clockFrame()) join(clockText());
    return line;
}

}  // namespace plataforma::simulada
