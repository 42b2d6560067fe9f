#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plataforma/Image.h"

namespace plataforma {

class Menu;

enum class ControlState { off = 0, on = 1, mixed = -1 };

// One item of a menu. The target/action pair is one callable.
class MenuItem {
public:
    static std::shared_ptr<MenuItem> make(std::string title, std::function<void()> action = {},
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
    std::function<void()> action;
    std::string keyEquivalent;
    std::uint64_t keyEquivalentModifierMask = 1u << 20;  // Command
    long tag = 0;
    ControlState state = ControlState::off;
    bool enabled = true;
    bool hidden = false;
    bool allowsKeyEquivalentWhenHidden = false;
    bool isSeparator = false;
    std::string toolTip;
    std::shared_ptr<Image> image;
    std::shared_ptr<Menu> submenu;
};

// A menu's model: its items and the delegate's close call. The platform tracks it while it is open.
class Menu {
public:
    explicit Menu(std::string title = "") : title_(std::move(title)) {}

    void addItem(std::shared_ptr<MenuItem> item) { items_.push_back(std::move(item)); }
    const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
    const std::string& title() const { return title_; }

    // Called once the menu has closed, whatever closed it.
    std::function<void(Menu&)> menuDidClose;

private:
    std::string title_;
    std::vector<std::shared_ptr<MenuItem>> items_;
};

}  // namespace plataforma
