#pragma once

// Stands for the system's tracking of an open pop-up menu: at most one is open at a time; it stays
// open until the person chooses an item or dismisses it (or the app cancels tracking); then the
// menu's delegate hears menuDidClose, and a chosen item's action follows. On a Mac, opening a
// status item's menu runs the loop in a tracking mode until the menu closes; here the call that
// opened it returns at once and the menu simply stays open while the clock moves on.
//
// While a menu is open the person can also press a key equivalent, which reaches the first item of
// the menu or its submenus, in order, that has that key and exactly those modifiers and can be
// chosen now (a hidden item only when it allows key equivalents while hidden), and acts as choosing
// it; or click a control inside
// one of the menu's custom views, which the view handles itself: the menu stays open unless the
// view closes it. Items are validated before they act, as a Mac validates them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Menu.h"

namespace plataforma::simulada {

// How the machine calls into an app: only while the given run is still the running one.
class AppCalls {
public:
    virtual ~AppCalls() = default;
    virtual void callApp(int run, const std::function<void()>& call) = 0;
};

class SimulatedMenuTracking final : public MenuTracking {
public:
    explicit SimulatedMenuTracking(AppCalls& app) : app_(app) {}

    // Opens the menu of a status item of the given run, closing one already open.
    void open(std::shared_ptr<Menu> menu, std::uint64_t statusItemId, int run);
    const std::shared_ptr<Menu>& openMenu() const { return aberto_; }
    std::uint64_t openedFromItem() const { return item_; }

    // Closes the open menu; false when none was open.
    bool dismiss();
    // Chooses the item reached by the titles (each but the last a submenu), closes the menu and
    // runs the item's action. False, with the menu left open, when no choosable item is there.
    bool choose(const std::vector<std::string>& titlePath);
    // Presses the key with the modifier flags; false, with the menu left open, when no choosable
    // item has that key equivalent.
    bool pressKey(const std::string& key, std::uint64_t modifierFlags);
    // Clicks the view with this accessibility label inside the open menu's custom views; false when
    // there is none.
    bool clickView(const std::string& accessibilityLabel);
    // The titles of the open menu's items that show, separators as "-".
    std::vector<std::string> shownTitles() const;

    void cancelTracking(Menu& menu) override;
    // The process that owned the open menu ended: it is gone without a close call.
    void dropRun(int run);

private:
    std::shared_ptr<Menu> fechar();
    // Closes the menu, then runs the chosen item's action, when the item can be chosen now.
    bool escolher(const std::shared_ptr<MenuItem>& item);

    AppCalls& app_;
    std::shared_ptr<Menu> aberto_;
    std::uint64_t item_ = 0;
    int run_ = 0;
};

}  // namespace plataforma::simulada
