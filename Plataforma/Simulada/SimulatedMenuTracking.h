#pragma once

// Stands for the system's tracking of an open pop-up menu: at most one is open at a time; it stays
// open until the person chooses an item or dismisses it (or the app cancels tracking); then the
// menu's delegate hears menuDidClose, and a chosen item's action follows. On a Mac, opening a
// status item's menu runs the loop in a tracking mode until the menu closes; here the call that
// opened it returns at once and the menu simply stays open while the clock moves on.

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
    // The titles of the open menu's items that show, separators as "-".
    std::vector<std::string> shownTitles() const;

    void cancelTracking(Menu& menu) override;
    // The process that owned the open menu ended: it is gone without a close call.
    void dropRun(int run);

private:
    std::shared_ptr<Menu> fechar();

    AppCalls& app_;
    std::shared_ptr<Menu> aberto_;
    std::uint64_t item_ = 0;
    int run_ = 0;
};

}  // namespace plataforma::simulada
