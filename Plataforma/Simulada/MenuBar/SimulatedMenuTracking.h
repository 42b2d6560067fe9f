#pragma once

// Stands for the system's tracking of an open pop-up menu. As on a Mac, opening a menu (a click on
// a status item that has one, or performClick on its button) tracks it synchronously: the call
// returns only once the menu has closed, with the delegate's menuDidClose and then the chosen
// item's action run inside it. While the menu is open the app's run loop runs in the
// event-tracking mode for the time the person takes: main-queue blocks and common-mode timers run,
// default-mode timers wait. At most one menu is open at a time.
//
// What the person does in a menu is scripted before it opens (MenuSession: wait, choose a path
// through submenus, press a key equivalent, click a control of a custom view, dismiss, or look at
// the menu), as alert answers are. A menu opened with nothing scripted is dismissed and recorded as
// unexpected, so a test sees it; the simulator can be the person instead and act while the menu is
// open (setPerson). When the steps run out with the menu still open, the person dismisses it. The
// app's cancelTracking asks the tracking loop to end, as on a Mac: the menu closes, with its
// menuDidClose, once control is back in the loop (the view's click or the person's step that led to
// the call has returned), never inside the call.
//
// A key equivalent reaches the first item of the menu or its submenus, in order, that has that key
// and exactly those modifiers and can be chosen now (a hidden item only when it allows key
// equivalents while hidden), and acts as choosing it; a click on a control inside one of the
// menu's custom views is handled by the view, and the menu stays open unless the view closes it.
// Items are validated before they act, as a Mac validates them. The closed menu lives until the
// chosen action has run (what the menu holds, a submenu's target, may be what the action needs).

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Menu.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/Simulada/Machine/AppCalls.h"

namespace plataforma::simulada {

// One thing the person does in an open menu.
struct MenuStep {
    enum class Kind { wait, choose, pressKey, clickView, dismiss, look };
    Kind kind = Kind::dismiss;
    double seconds = 0;
    std::vector<std::string> path;
    std::string key;
    std::uint64_t modifierFlags = 0;
    std::string label;
    std::function<void(const Menu&)> look;
};

// The person's plan for the next menu that opens, in order.
class MenuSession {
public:
    MenuSession& wait(double seconds);
    template <typename... Titles>
    MenuSession& choose(const Titles&... titles) {
        return choosePath({std::string(titles)...});
    }
    MenuSession& choosePath(std::vector<std::string> titles);
    MenuSession& pressKey(std::string key, std::uint64_t modifierFlags);
    MenuSession& clickView(std::string accessibilityLabel);
    MenuSession& dismiss();
    // Looks at the menu while it is open (a test's assertions, say).
    MenuSession& look(std::function<void(const Menu&)> look);

    const std::vector<MenuStep>& steps() const { return steps_; }

private:
    std::vector<MenuStep> steps_;
};

// A menu the person had open, and what became of it.
struct MenuRecord {
    // Kept, so that a test can read the menu as it was shown after it closed.
    std::shared_ptr<Menu> menu;
    int run = 0;
    // False when nothing was scripted for it.
    bool expected = true;
    // How it closed: "choose A > B", "key q", "dismiss", "cancelTracking", "view LABEL", "ended".
    std::string closedBy;
    // The steps that found nothing to act on, as "choose A > B" or "key q" or "view LABEL".
    std::vector<std::string> missed;
};

class SimulatedMenuTracking final : public MenuTracking {
public:
    explicit SimulatedMenuTracking(AppCalls& app) : app_(app) {}

    // Tracks the menu of a status item of the given run until it closes; returns after the chosen
    // action has run.
    void track(std::shared_ptr<Menu> menu, std::uint64_t statusItemId, int run);
    const std::shared_ptr<Menu>& openMenu() const { return open_; }
    std::uint64_t openedFromItem() const { return item_; }

    // Scripts the person's session in the next menu that opens.
    MenuSession& scriptNextMenu();
    std::size_t pendingSessions() const { return sessions_.size(); }
    // The simulator's person: asked to act while a menu without a script is open. It may call the
    // actions below and let time pass; the menu is dismissed if it returns with the menu open.
    void setPerson(std::function<void()> person) { person_ = std::move(person); }

    // What the person does now in the open menu. Each is false, with the menu left open, when
    // there is nothing to act on. choose follows the titles through submenus.
    bool dismiss();
    bool choose(const std::vector<std::string>& titlePath);
    bool pressKey(const std::string& key, std::uint64_t modifierFlags);
    // Clicks the view with this accessibility label inside the open menu's custom views.
    bool clickView(const std::string& accessibilityLabel);
    // The titles of the open menu's items that show, separators as "-".
    std::vector<std::string> shownTitles() const;

    void cancelTracking(Menu& menu) override;
    // The process that owned the open menu ended: it is gone without a close call.
    void dropRun(int run);

    // The menus shown, oldest first: the last `shownKept` of them (each holds its whole menu).
    static constexpr std::size_t shownKept = 256;
    const std::deque<MenuRecord>& shown() const { return records_; }
    std::vector<MenuRecord> unexpected() const;

private:
    void follow(const MenuSession& session);
    void perform(const MenuStep& step);
    // Closes the menu and calls menuDidClose; the chosen item, when there is one, acts after the
    // tracking loop has ended.
    void close(std::string as, std::shared_ptr<MenuItem> chosen = nullptr);
    bool chooseItem(const std::shared_ptr<MenuItem>& item, std::string as);
    // Back in the tracking loop: closes the menu the app asked to stop tracking.
    void closeIfCancelled();
    MenuRecord* openRecord();

    AppCalls& app_;
    std::shared_ptr<Menu> open_;
    std::uint64_t item_ = 0;
    int run_ = 0;
    std::deque<MenuSession> sessions_;
    std::function<void()> person_;
    std::deque<MenuRecord> records_;
    // The item chosen in the menu being tracked, and the closed menu held until it has acted.
    std::shared_ptr<MenuItem> chosen_;
    std::shared_ptr<Menu> closed_;
    // The app called cancelTracking on the open menu.
    bool cancelled_ = false;
};

}  // namespace plataforma::simulada
