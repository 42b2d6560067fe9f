/*
 * Keeps one run's windows and answers the messages sent to them. The owner holds weak references
 * to the windows in the order they were made, and strong ones, front first, to those ordered in,
 * so a window off the screen lives only as long as someone else holds it. Windows keep their own
 * frame and style but ask the owner about order, key state and screens, so the owner must outlive
 * them. Hiding and deactivation change neither list nor the window made key: both are weighed at
 * each reading, so the former state returns by itself.
 */
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

void SimulatedWindow::check(const char* selector) const {
    const std::string api = std::string("-[NSWindow ") + selector + "]";
    requireMainThread(api.c_str());
    if (released_) {
        std::fprintf(stderr, "simulated Mac: %s sent to a window released when it closed\n", api.c_str());
        std::abort();
    }
}

CGFloat SimulatedWindow::titleBar() const {
    const bool titled = (style_ & WindowStyle::titled) != 0;
    const bool fullSize = (style_ & WindowStyle::fullSizeContentView) != 0;
    return titled && !fullSize ? titleBarHeight : 0;
}

Rect SimulatedWindow::frame() const {
    check("frame");
    return frame_;
}

bool SimulatedWindow::isVisible() const {
    check("isVisible");
    return owner_->isShown(this);
}

// Picks the largest overlap by area: a 400 by 300 window with 100 points of its width on one
// screen and 300 on the next gives 30000 against 90000, so the second wins. On a tie the earlier
// screen stays, and merely touching an edge counts as no overlap.
std::optional<Screen> SimulatedWindow::screen() const {
    check("screen");
    std::optional<Screen> best;
    CGFloat largest = 0;
    for (const auto& screen : owner_->screens_.screens()) {
        const Rect& t = screen.frame;
        const CGFloat w = std::min(t.maxX(), frame_.maxX()) - std::max(t.minX(), frame_.minX());
        const CGFloat h = std::min(t.maxY(), frame_.maxY()) - std::max(t.minY(), frame_.minY());
        if (w <= 0 || h <= 0 || w * h <= largest) continue;
        largest = w * h;
        best = screen;
    }
    return best;
}

void SimulatedWindow::setFrame(Rect frame, bool display) {
    check("setFrame:display:");
    frame_ = frame;
    // Without display the content view keeps its old size until the next layOut.
    if (display) layOut();
}

namespace {

void updateAreas(View& view) {
    view.updateTrackingAreas();
    for (const auto& child : view.subviews()) updateAreas(*child);
}

}  // namespace

void SimulatedWindow::layOut() {
    // Held through the views' own code, which may replace it.
    auto contents = contentView;
    if (!contents) return;
    contents->frame = Rect::make(0, 0, frame_.width(), frame_.height() - titleBar());
    // Layout comes before the tracking areas, so that views compute those from their final frames.
    viewLayout().layoutSubtreeIfNeeded(*contents);
    updateAreas(*contents);
}

void SimulatedWindow::orderOut() {
    check("orderOut:");
    owner_->takeOff(this);
}

void SimulatedWindow::setContentSize(Size size) {
    check("setContentSize:");
    // With y up, the top edge is maxY. A titled window at y 100 and 328 high has its top at 428; a
    // content height of 200 gives y 200 and height 228, so the top is still 428.
    const CGFloat top = frame_.maxY();
    frame_ = Rect::make(frame_.minX(), top - size.height - titleBar(), size.width, size.height + titleBar());
}

void SimulatedWindow::center() {
    check("center");
    if (auto screen = owner_->screens_.mainScreen()) frame_ = centredWindowFrame(*screen, frame_.size);
}

void SimulatedWindow::orderFrontRegardless() {
    check("orderFrontRegardless");
    owner_->bringToFront(this);
    layOut();
}

void SimulatedWindow::makeKeyWindow() {
    check("makeKeyWindow");
    if ((style_ & WindowStyle::titled) == 0) return;
    // Recorded even while the window is off the screen; isKey turns true only once it shows.
    owner_->key_ = this;
}

bool SimulatedWindow::isKeyWindow() const {
    check("isKeyWindow");
    return owner_->isKey(this);
}

void SimulatedWindow::close() {
    check("close");
    // Held through the observers and the ordering out, which may let go of the last reference.
    auto same = owner_->strong(this);
    ++closings_;
    owner_->center_.post(windowWillCloseNotification, static_cast<const ContentWindow*>(this));
    owner_->takeOff(this);
    // Set last, so observers of the notification can still message the window; from here on check
    // aborts.
    if (releasedWhenClosed) released_ = true;
}

std::shared_ptr<ContentWindow> SimulatedWindows::makeWindow(Rect contentRect, WindowStyleMask style,
                                                            BackingStoreType, bool) {
    requireMainThread("-[NSWindow initWithContentRect:styleMask:backing:defer:]");
    auto window = make(contentRect, style);
    // make builds the same type for windows and panels, so a plain window must drop the panel's
    // hiding.
    window->hidesOnDeactivate = false;
    return window;
}

std::shared_ptr<Panel> SimulatedWindows::makePanel(Rect contentRect, WindowStyleMask style, BackingStoreType,
                                                   bool) {
    requireMainThread("-[NSPanel initWithContentRect:styleMask:backing:defer:]");
    auto panel = make(contentRect, style);
    panel->panel_ = true;
    return panel;
}

std::shared_ptr<SimulatedWindow> SimulatedWindows::make(Rect contentRect, WindowStyleMask style) {
    auto window = std::make_shared<SimulatedWindow>(*this, contentRect, style);
    // The title bar's height comes from the window's style, so the frame is set after
    // construction; it grows upward from the content's bottom edge.
    window->frame_ = Rect::make(contentRect.minX(), contentRect.minY(), contentRect.width(),
                                contentRect.height() + window->titleBar());
    std::erase_if(all_, [](const auto& w) { return w.expired(); });
    all_.push_back(window);
    return window;
}

std::vector<SimulatedWindow*> SimulatedWindows::windows() const {
    std::vector<SimulatedWindow*> list;
    for (const auto& weak : all_)
        if (auto w = weak.lock(); w && !w->released_) list.push_back(w.get());
    return list;
}

bool SimulatedWindows::isShown(const SimulatedWindow* window) const {
    // isOnScreen compares addresses only, so a window already gone is turned away before the next
    // line reads its fields.
    if (hidden_ || !isOnScreen(window)) return false;
    return !window->hidesOnDeactivate || !active_ || active_();
}

std::vector<SimulatedWindow*> SimulatedWindows::shownWindows() const {
    std::vector<SimulatedWindow*> list;
    for (const auto& w : onScreen_)
        if (isShown(w.get())) list.push_back(w.get());
    // Stable, to keep the front-to-back order within a level.
    std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->level > b->level; });
    return list;
}

bool SimulatedWindows::isKey(const SimulatedWindow* window) const {
    if (!window || key_ != window || !isShown(window)) return false;
    return window->isNonactivatingPanel() || !active_ || active_();
}

SimulatedWindow* SimulatedWindows::keyWindow() const { return isKey(key_) ? key_ : nullptr; }

void SimulatedWindows::clicked(SimulatedWindow& window) {
    if ((window.style_ & WindowStyle::titled) == 0 || window.becomesKeyOnlyIfNeeded) return;
    key_ = &window;
}

bool SimulatedWindows::isOnScreen(const SimulatedWindow* window) const {
    return std::any_of(onScreen_.begin(), onScreen_.end(),
                       [window](const auto& w) { return w.get() == window; });
}

std::shared_ptr<SimulatedWindow> SimulatedWindows::strong(SimulatedWindow* window) const {
    for (const auto& weak : all_)
        if (auto w = weak.lock(); w.get() == window) return w;
    return nullptr;
}

void SimulatedWindows::bringToFront(SimulatedWindow* window) {
    auto held = strong(window);
    if (!held) return;
    // Erased first, so a window is never in the list twice.
    std::erase(onScreen_, held);
    onScreen_.insert(onScreen_.begin(), std::move(held));
}

void SimulatedWindows::takeOff(SimulatedWindow* window) {
    if (key_ == window) key_ = nullptr;
    // The window server's reference goes last: the window may be going with it.
    std::shared_ptr<SimulatedWindow> last;
    // Moving out leaves a null entry, which the erase below removes before the reference is
    // dropped on return.
    for (auto& w : onScreen_)
        if (w.get() == window) last = std::move(w);
    std::erase(onScreen_, nullptr);
}

}  // namespace plataforma::simulada
