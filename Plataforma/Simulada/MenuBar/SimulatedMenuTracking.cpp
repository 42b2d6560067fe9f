/*
 * Plays the person's part in an open pop-up menu, from a script or a callback, while the caller of
 * track waits. MenuSession only collects steps; track takes the oldest session and runs it inside
 * a nested event-tracking loop through follow and perform, which use the same choose, pressKey,
 * clickView and dismiss that a callback may call directly. These methods act on open_, and close
 * clears it, completes the record, calls menuDidClose and parks the chosen item. track picks that
 * item up after the loop, so menuDidClose comes before the action.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedMenuTracking.h"

#include <utility>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

// {"File", "Quit"} becomes "File > Quit", the form that closedBy and missed use.
std::string asText(const std::vector<std::string>& path) {
    std::string text;
    for (const auto& part : path) text += (text.empty() ? "" : " > ") + part;
    return text;
}

}  // namespace

// Like the builders below, appends one step with just the fields perform reads for its kind, and
// returns the session so that calls chain in the order they will run.
MenuSession& MenuSession::wait(double seconds) {
    auto& step = steps_.emplace_back();
    step.kind = MenuStep::Kind::wait;
    step.seconds = seconds;
    return *this;
}
MenuSession& MenuSession::choosePath(std::vector<std::string> titles) {
    auto& step = steps_.emplace_back();
    step.kind = MenuStep::Kind::choose;
    step.path = std::move(titles);
    return *this;
}
MenuSession& MenuSession::pressKey(std::string key, std::uint64_t modifierFlags) {
    auto& step = steps_.emplace_back();
    step.kind = MenuStep::Kind::pressKey;
    step.key = std::move(key);
    step.modifierFlags = modifierFlags;
    return *this;
}
MenuSession& MenuSession::clickView(std::string accessibilityLabel) {
    auto& step = steps_.emplace_back();
    step.kind = MenuStep::Kind::clickView;
    step.label = std::move(accessibilityLabel);
    return *this;
}
MenuSession& MenuSession::dismiss() {
    steps_.emplace_back().kind = MenuStep::Kind::dismiss;
    return *this;
}
MenuSession& MenuSession::look(std::function<void(const Menu&)> look) {
    auto& step = steps_.emplace_back();
    step.kind = MenuStep::Kind::look;
    step.look = std::move(look);
    return *this;
}

// Sessions are used first in, first out. The reference stays valid while more sessions are added,
// since a deque doesn't move its elements then, but ends when track takes the session.
MenuSession& SimulatedMenuTracking::scriptNextMenu() { return sessions_.emplace_back(); }

void SimulatedMenuTracking::track(std::shared_ptr<Menu> menu, std::uint64_t statusItemId, int run) {
    requireMainThread("-[NSMenu popUpMenuPositioningItem:atLocation:inView:]");
    if (!menu) return;
    // At most one menu is open, so an earlier one gets its menuDidClose before the new one takes
    // over open_ and run_.
    if (open_) close("dismiss");
    open_ = menu;
    cancelled_ = false;
    item_ = statusItemId;
    run_ = run;
    records_.push_back(MenuRecord{menu, run, true, "", {}});
    if (records_.size() > shownKept) records_.pop_front();
    // A deque keeps its elements in place as records come and go at its ends.
    MenuRecord& record = records_.back();

    app_.runNested(run, RunLoopMode::eventTracking, [&] {
        if (!sessions_.empty()) {
            // The session leaves the queue before it is followed, so a menu opened during one of
            // its steps takes the next session and not this one again.
            auto session = std::move(sessions_.front());
            sessions_.pop_front();
            follow(session);
        } else if (person_) {
            person_();
            closeIfCancelled();
        } else {
            record.expected = false;
        }
        // The person is done with it: a click elsewhere closes it.
        if (open_ == menu) close("dismiss");
    });

    // Tracking is over; the chosen item acts now, with the closed menu still held.
    auto chosen = std::exchange(chosen_, nullptr);
    // Both members are emptied before the action runs, so an action that opens another menu starts
    // with neither set. The local keeps the closed menu alive until the action returns.
    auto closed = std::exchange(closed_, nullptr);
    if (chosen && chosen->action) app_.callApp(run, [&] { chosen->action(*chosen); });
}

void SimulatedMenuTracking::follow(const MenuSession& session) {
    // Kept to notice when a step closes the menu or another replaces it: the remaining steps were
    // meant for this menu and are dropped.
    const auto menu = open_;
    for (const auto& step : session.steps()) {
        if (open_ != menu) return;
        perform(step);
        closeIfCancelled();
    }
}

void SimulatedMenuTracking::perform(const MenuStep& step) {
    // Notes a miss only while a menu is open. A step that fails because the menu closed under it
    // leaves no entry in missed.
    auto failed = [this](std::string o) {
        if (auto* r = openRecord()) r->missed.push_back(std::move(o));
    };
    switch (step.kind) {
        case MenuStep::Kind::wait:
            // A cancelTracking made by a timer during the wait closes the menu only after
            // runLoopFor returns, when follow calls closeIfCancelled.
            app_.runLoopFor(step.seconds);
            break;
        case MenuStep::Kind::choose:
            if (!choose(step.path)) failed("choose " + asText(step.path));
            break;
        case MenuStep::Kind::pressKey:
            if (!pressKey(step.key, step.modifierFlags)) failed("key " + step.key);
            break;
        case MenuStep::Kind::clickView:
            if (!clickView(step.label)) failed("view " + step.label);
            break;
        case MenuStep::Kind::dismiss:
            dismiss();
            break;
        case MenuStep::Kind::look:
            if (step.look && open_) step.look(*open_);
            break;
    }
}

// Searches from the newest, because the same menu may have been shown before: its older records
// hold the same pointer but are already finished.
MenuRecord* SimulatedMenuTracking::openRecord() {
    if (!open_) return nullptr;
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->menu == open_) return &*it;
    return nullptr;
}

// The order matters. The record is found through open_, so it is completed first; open_ is cleared
// before menuDidClose, so a delegate that calls cancelTracking or dismiss there finds no open
// menu. The local and closed_ keep the menu alive through the call.
void SimulatedMenuTracking::close(std::string as, std::shared_ptr<MenuItem> chosen) {
    if (auto* record = openRecord()) record->closedBy = std::move(as);
    auto menu = std::exchange(open_, nullptr);
    cancelled_ = false;
    item_ = 0;
    chosen_ = std::move(chosen);
    closed_ = menu;
    if (menu && menu->menuDidClose) app_.callApp(run_, [&] { menu->menuDidClose(*menu); });
}

bool SimulatedMenuTracking::dismiss() {
    if (!open_) return false;
    close("dismiss");
    return true;
}

// For {"A", "B"} the first round finds A and moves into its submenu, and the second finds B and
// makes it the chosen item. If A has no submenu, menu becomes null, the loop stops with nothing
// chosen and the result is false. Among visible items with equal titles the first wins.
bool SimulatedMenuTracking::choose(const std::vector<std::string>& titlePath) {
    if (!open_ || titlePath.empty()) return false;
    Menu* menu = open_.get();
    std::shared_ptr<MenuItem> chosen;
    for (std::size_t i = 0; i < titlePath.size() && menu; ++i) {
        std::shared_ptr<MenuItem> found;
        for (const auto& item : menu->items())
            if (!item->hidden && !item->isSeparator && item->title == titlePath[i]) {
                found = item;
                break;
            }
        if (!found) return false;
        if (i + 1 == titlePath.size())
            chosen = found;
        else
            menu = found->submenu().get();
    }
    if (!chosen) return false;
    return chooseItem(chosen, "choose " + asText(titlePath));
}

bool SimulatedMenuTracking::chooseItem(const std::shared_ptr<MenuItem>& chosen, std::string as) {
    bool canChoose = false;
    // The item is asked inside an app call, which may itself close the menu, so open_ is checked
    // again before closing with this choice.
    app_.callApp(run_, [&] { canChoose = chosen->isChoosable(); });
    if (!canChoose || !open_) return false;
    close(std::move(as), chosen);
    return true;
}

namespace {

// The items of the menu and its submenus, in order, that answer the key with exactly these modifiers.
void withKey(const Menu& menu, const std::string& key, std::uint64_t modifiers,
             std::vector<std::shared_ptr<MenuItem>>& found) {
    for (const auto& item : menu.items()) {
        if (item->isSeparator) continue;
        // An item with a submenu never takes the key itself; its submenu's items are searched at
        // its place in the order.
        if (item->submenu()) {
            withKey(*item->submenu(), key, modifiers, found);
            continue;
        }
        if (item->hidden && !item->allowsKeyEquivalentWhenHidden) continue;
        // The modifiers must be equal, not merely included: Command-Shift-Q doesn't reach an item
        // set to Command-Q. Items without a key equivalent never match.
        if (!item->keyEquivalent.empty() && item->keyEquivalent == key &&
            item->keyEquivalentModifierMask == modifiers)
            found.push_back(item);
    }
}

// Depth first, a view before its subviews, so an outer view with the label wins over an inner one.
View* withLabel(View& view, const std::string& label) {
    if (view.accessibilityLabel == label) return &view;
    for (const auto& child : view.subviews())
        if (auto* found = withLabel(*child, label)) return found;
    return nullptr;
}

}  // namespace

bool SimulatedMenuTracking::pressKey(const std::string& key, std::uint64_t modifierFlags) {
    if (!open_) return false;
    std::vector<std::shared_ptr<MenuItem>> found;
    // Candidates are gathered before any is asked, so app code run by isChoosable can't disturb
    // the walk through the menus, and the shared pointers keep the items alive.
    withKey(*open_, key, modifierFlags, found);
    // The first that can act now takes the key; one that can't is passed over.
    for (const auto& item : found) {
        bool canChoose = false;
        app_.callApp(run_, [&] { canChoose = item->isChoosable(); });
        // chooseItem asks the item once more before closing. If the answer has turned to false,
        // the key press fails without trying later candidates.
        if (canChoose) return chooseItem(item, "key " + key);
    }
    return false;
}

bool SimulatedMenuTracking::clickView(const std::string& accessibilityLabel) {
    if (!open_) return false;
    // The menu is held while the view acts: the view may close it.
    auto menu = open_;
    for (const auto& item : menu->items()) {
        if (item->hidden || !item->view()) continue;
        if (auto* view = withLabel(*item->view(), accessibilityLabel)) {
            // Returning right after the click means the loop never goes on over items the view may
            // have changed. The result is true once the view was found, whatever its handler did.
            app_.callApp(run_, [view] { view->mouseClicked(); });
            closeIfCancelled();
            return true;
        }
    }
    return false;
}

// Covers the top level only, without submenus; empty when no menu is open.
std::vector<std::string> SimulatedMenuTracking::shownTitles() const {
    std::vector<std::string> titles;
    if (!open_) return titles;
    for (const auto& item : open_->items()) {
        if (item->hidden) continue;
        titles.push_back(item->isSeparator ? "-" : item->title);
    }
    return titles;
}

void SimulatedMenuTracking::cancelTracking(Menu& menu) {
    requireMainThread("-[NSMenu cancelTracking]");
    // Only sets a flag, because the caller may still be running inside the menu's own view or
    // item. A call for a menu other than the open one, a submenu included, does nothing.
    if (open_.get() == &menu) cancelled_ = true;
}

void SimulatedMenuTracking::closeIfCancelled() {
    if (cancelled_ && open_) close("cancelTracking");
}

// No app code is called, as its process is gone. Clearing chosen_ also keeps track from running an
// action afterwards, and clearing open_ makes follow stop before its next step.
void SimulatedMenuTracking::dropRun(int run) {
    if (open_ && run_ == run) {
        if (auto* record = openRecord()) record->closedBy = "ended";
        open_ = nullptr;
        item_ = 0;
    }
    chosen_ = nullptr;
    closed_ = nullptr;
}

// Copies, limited to the records still kept; each copy holds its menu alive.
std::vector<MenuRecord> SimulatedMenuTracking::unexpected() const {
    std::vector<MenuRecord> list;
    for (const auto& r : records_)
        if (!r.expected) list.push_back(r);
    return list;
}

}  // namespace plataforma::simulada
