/*
 * Makes an app's status items and forwards their changes to the machine's menu bar. The item, its
 * button and its window work on one shared BarItem, so what is set through one is seen through the
 * others. Length, autosave name and image go through the bar while it exists and straight into the
 * BarItem once it is gone. A click travels from the button to the callback handed over when the
 * status bar was built.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedStatusBar.h"

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

namespace plataforma::simulada {

SimulatedStatusBar::SimulatedStatusBar(MenuBar& bar, std::string owner, int run,
                                       std::function<void(BarItem&)> performClick)
    : bar_(bar), owner_(std::move(owner)), run_(run), click_(std::move(performClick)) {}

std::shared_ptr<StatusItem> SimulatedStatusBar::statusItem(CGFloat length) {
    requireMainThread("-[NSStatusBar statusItemWithLength:]");
    return std::make_shared<SimulatedStatusItem>(bar_.addItem(owner_, run_, length), bar_, click_);
}

// An item of another implementation is ignored, and so is a call made after the bar is gone. The
// object itself survives: its destructor still calls takeOff later, for an item already removed
// here.
void SimulatedStatusBar::removeStatusItem(StatusItem& item) {
    requireMainThread("-[NSStatusBar removeStatusItem:]");
    auto* ours = dynamic_cast<SimulatedStatusItem*>(&item);
    if (!ours) return;
    if (auto* live = ours->bar()) live->removeStatusItem(ours->barItem());
}

// The item pointer is copied, not moved, into item_, because window_ needs the same pointer
// afterwards.
SimulatedStatusItem::SimulatedStatusItem(std::shared_ptr<BarItem> item, MenuBar& bar,
                                         std::function<void(BarItem&)> performClick)
    : item_(item),
      bar_(bar),
      barAlive_(bar.lifetime()),
      click_(std::move(performClick)),
      button_(*this),
      window_(item, bar) {}

SimulatedStatusItem::~SimulatedStatusItem() {
    if (auto* live = bar()) live->takeOff(*item_);
}

// The reference bar_ cannot tell whether its target still exists, so the shared flag is asked
// first: an expired pointer or a false value both give null. Callers must test the result before
// each use.
MenuBar* SimulatedStatusItem::bar() const {
    auto alive = barAlive_.lock();
    return alive && *alive ? &bar_ : nullptr;
}

void SimulatedStatusItem::setLength(CGFloat length) {
    requireMainThread("-[NSStatusItem setLength:]");
    if (auto* live = bar())
        live->setLength(*item_, length);
    else
        item_->length = length;
}

void SimulatedStatusItem::setAutosaveName(std::string name) {
    requireMainThread("-[NSStatusItem setAutosaveName:]");
    if (auto* live = bar())
        live->setAutosaveName(*item_, std::move(name));
    else
        item_->autosaveName = std::move(name);
}

void StatusItemButton::setImage(std::shared_ptr<Image> image) {
    requireMainThread("-[NSStatusBarButton setImage:]");
    if (auto* live = owner_.bar())
        live->setImage(*owner_.item_, std::move(image));
    else
        owner_.item_->image = std::move(image);
}

std::shared_ptr<Image> StatusItemButton::image() const { return owner_.item_->image; }

void StatusItemButton::setAction(std::function<void()> action) { owner_.item_->action = std::move(action); }

void StatusItemButton::sendActionOn(EventMask mask) { owner_.item_->sendActionOn = mask; }

void StatusItemButton::performClick() {
    requireMainThread("-[NSStatusBarButton performClick:]");
    highlighted_ = true;
    // With no callback the click only switches the highlight on and off.
    if (owner_.click_) owner_.click_(*owner_.item_);
    // As AppKit does once the click is over, the button is unhighlighted: a button released while
    // its own click was on the stack is a use of freed memory here, as it would be on a Mac.
    highlighted_ = false;
}

Window* StatusItemButton::window() const { return &owner_.window_; }

void StatusItemButton::addTrackingArea(TrackingAreaOptions options, std::function<void()> entered,
                                       std::function<void()> exited) {
    requireMainThread("-[NSView addTrackingArea:]");
    owner_.item_->trackingAreas.push_back({options, std::move(entered), std::move(exited)});
}

Appearance StatusItemButton::effectiveAppearance() const {
    requireMainThread("-[NSView effectiveAppearance]");
    auto* live = owner_.bar();
    return live ? live->appearance() : Appearance::aqua;
}

std::optional<Screen> StatusItemWindow::screen() const {
    const auto screen = bar_.screens().originScreen();
    const Rect& f = item_->frame;
    // Only the horizontal extent counts, and touching edges do not overlap. On a screen from 0 to
    // 1440, a frame from 1430 to 1460 is on it, while one starting at 1440 is not.
    if (!screen || f.maxX() <= screen->frame.minX() || f.minX() >= screen->frame.maxX()) return std::nullopt;
    return screen;
}

}  // namespace plataforma::simulada
