#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Text.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

class Menu;
class View;

enum class ControlState { off = 0, on = 1, mixed = -1 };

// One item of a menu. The target/action pair is one callable that receives the chosen item, as an
// action receives its sender.
class MenuItem {
public:
    using Action = std::function<void(MenuItem&)>;

    static std::shared_ptr<MenuItem> make(std::string title, Action action = {},
                                          std::string keyEquivalent = "") {
        auto item = std::make_shared<MenuItem>();
        item->title = std::move(title);
        item->action = std::move(action);
        item->keyEquivalent = std::move(keyEquivalent);
        return item;
    }
    static std::shared_ptr<MenuItem> separator() {
        auto item = std::make_shared<MenuItem>();
        item->isSeparator = true;
        return item;
    }

    std::string title;
    std::optional<AttributedString> attributedTitle;
    Action action;
    // Asked when the menu opens whether the item can be chosen (validateMenuItem:).
    std::function<bool(MenuItem&)> validate;
    std::string keyEquivalent;
    std::uint64_t keyEquivalentModifierMask = std::uint64_t{1} << 20;  // Command
    long tag = 0;
    ControlState state = ControlState::off;
    bool enabled = true;
    bool hidden = false;
    bool allowsKeyEquivalentWhenHidden = false;
    bool isSeparator = false;
    std::string toolTip;
    std::optional<PropertyList> representedObject;
    std::shared_ptr<Image> image;

    const std::shared_ptr<Menu>& submenu() const { return submenu_; }
    void setSubmenu(std::shared_ptr<Menu> submenu);
    // A custom view shown in place of the title.
    const std::shared_ptr<View>& view() const { return view_; }
    void setView(std::shared_ptr<View> view);
    // The menu the item belongs to.
    Menu* menu() const { return menu_; }
    void setMenu(Menu* menu) { menu_ = menu; }

    // Whether the person can choose it now: enabled, and valid when it has a validator.
    bool isChoosable() { return enabled && !isSeparator && (!validate || validate(*this)); }

private:
    std::shared_ptr<Menu> submenu_;
    std::shared_ptr<View> view_;
    Menu* menu_ = nullptr;
};

// A menu's model: its items and the delegate's close call. The platform tracks it while it is open:
// opening a menu blocks the caller until it closes, with the app's run loop in the event-tracking
// mode meanwhile (default-mode timers wait; main-queue blocks run).
class Menu {
public:
    explicit Menu(std::string title = "") : title_(std::move(title)) {}

    void addItem(std::shared_ptr<MenuItem> item) {
        item->setMenu(this);
        items_.push_back(std::move(item));
    }
    const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
    const std::string& title() const { return title_; }

    // Asks the menu, if it is open, to close. The tracking loop closes it once control is back in
    // the loop, after this call and the event handler or block that made it have returned; the
    // delegate hears menuDidClose then, never inside this call.
    void cancelTracking();

    // Called once the menu has closed, whatever closed it, and before a chosen item's action.
    std::function<void(Menu&)> menuDidClose;
    // Keeps an object alive as long as the menu (an associated object).
    std::vector<std::shared_ptr<void>> associatedObjects;

private:
    std::string title_;
    std::vector<std::shared_ptr<MenuItem>> items_;
};

// The platform's side of menus: which menu is open and how it closes.
class MenuTracking {
public:
    virtual ~MenuTracking() = default;
    virtual void cancelTracking(Menu& menu) = 0;
};

}  // namespace plataforma
