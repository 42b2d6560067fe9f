#pragma once

// Stands for the system status bar as one app sees it: the items it makes are its own, under its
// bundle identifier, and live on the machine's one menu bar next to every other app's. An item the
// app lets go of leaves the bar, as a released status item does on a Mac; only removeStatusItem
// makes the system forget its stored position. The item's window is there from the start: before
// the item is laid out it sits at the origin, hidden.

#include <functional>
#include <memory>
#include <string>

#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/StatusBar.h"

namespace plataforma::simulada {

class SimulatedStatusItem;

class SimulatedStatusBar final : public StatusBar {
public:
    // performClick is how the machine carries out a button's performClick: opening the item's menu
    // or sending its action.
    SimulatedStatusBar(MenuBar& bar, std::string owner, int run, std::function<void(BarItem&)> performClick);

    CGFloat thickness() const override { return MenuBar::thickness; }
    std::shared_ptr<StatusItem> statusItem(CGFloat length) override;
    void removeStatusItem(StatusItem& item) override;

private:
    MenuBar& bar_;
    std::string owner_;
    int run_;
    std::function<void(BarItem&)> click_;
};

// One item's window, following the menu bar's layout. Its screen is the bar's while any of it lies
// on that screen.
class StatusItemWindow final : public Window {
public:
    StatusItemWindow(std::shared_ptr<BarItem> item, const MenuBar& bar) : item_(std::move(item)), bar_(bar) {}
    Rect frame() const override { return item_->frame; }
    bool isVisible() const override { return item_->isVisible(); }
    void orderOut() override { item_->orderedOut = true; }
    WindowStyleMask styleMask() const override { return WindowStyle::borderless; }
    std::optional<Screen> screen() const override;

private:
    std::shared_ptr<BarItem> item_;
    const MenuBar& bar_;
};

class StatusItemButton final : public StatusBarButton {
public:
    StatusItemButton(SimulatedStatusItem& owner) : owner_(owner) {}
    void setImage(std::shared_ptr<Image> image) override;
    std::shared_ptr<Image> image() const override;
    void setAction(std::function<void()> action) override;
    void sendActionOn(EventMask mask) override;
    void performClick() override;
    Window* window() const override;
    void addTrackingArea(TrackingAreaOptions options, std::function<void()> entered,
                         std::function<void()> exited) override;
    // The bar's, while the bar exists.
    Appearance effectiveAppearance() const override;
    // Highlighted while its click is being handled.
    bool isHighlighted() const { return highlighted_; }

private:
    SimulatedStatusItem& owner_;
    bool highlighted_ = false;
};

class SimulatedStatusItem final : public StatusItem {
public:
    SimulatedStatusItem(std::shared_ptr<BarItem> item, MenuBar& bar,
                        std::function<void(BarItem&)> performClick);
    ~SimulatedStatusItem() override;
    SimulatedStatusItem(const SimulatedStatusItem&) = delete;
    SimulatedStatusItem& operator=(const SimulatedStatusItem&) = delete;

    CGFloat length() const override { return item_->length; }
    void setLength(CGFloat length) override;
    std::string autosaveName() const override { return item_->autosaveName; }
    void setAutosaveName(std::string name) override;
    StatusBarButton* button() const override { return &button_; }
    void setMenu(std::shared_ptr<Menu> menu) override { item_->menu = std::move(menu); }
    std::shared_ptr<Menu> menu() const override { return item_->menu; }

    BarItem& barItem() { return *item_; }
    // The menu bar, while it still exists.
    MenuBar* bar() const;

private:
    friend class StatusItemButton;
    std::shared_ptr<BarItem> item_;
    MenuBar& bar_;
    std::weak_ptr<const bool> barAlive_;
    std::function<void(BarItem&)> click_;
    mutable StatusItemButton button_;
    mutable StatusItemWindow window_;
};

}  // namespace plataforma::simulada
