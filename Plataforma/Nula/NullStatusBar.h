#pragma once

#include "Plataforma/Menu.h"
#include "Plataforma/StatusBar.h"

namespace plataforma::nula {

// A button that is never shown: it keeps its image and action, a click sends the action when the
// item has no menu (a menu is never opened), and it has no window.
class NullStatusBarButton final : public StatusBarButton {
public:
    explicit NullStatusBarButton(const StatusItem& item) : item_(item) {}
    void setImage(std::shared_ptr<Image> image) override { image_ = std::move(image); }
    std::shared_ptr<Image> image() const override { return image_; }
    void setAction(std::function<void()> action) override { action_ = std::move(action); }
    void sendActionOn(EventMask) override {}
    void performClick() override {
        if (!item_.menu() && action_) action_();
    }
    Window* window() const override { return nullptr; }
    // Never shown, so never entered.
    void addTrackingArea(TrackingAreaOptions, std::function<void()>, std::function<void()>) override {}
    Appearance effectiveAppearance() const override { return Appearance::aqua; }

private:
    const StatusItem& item_;
    std::shared_ptr<Image> image_;
    std::function<void()> action_;
};

// An item that is never placed: it keeps what is set on it.
class NullStatusItem final : public StatusItem {
public:
    explicit NullStatusItem(CGFloat length) : length_(length) {}
    NullStatusItem(const NullStatusItem&) = delete;
    NullStatusItem& operator=(const NullStatusItem&) = delete;
    CGFloat length() const override { return length_; }
    void setLength(CGFloat length) override { length_ = length; }
    std::string autosaveName() const override { return autosaveName_; }
    void setAutosaveName(std::string name) override { autosaveName_ = std::move(name); }
    StatusBarButton* button() const override { return &button_; }
    void setMenu(std::shared_ptr<Menu> menu) override { menu_ = std::move(menu); }
    std::shared_ptr<Menu> menu() const override { return menu_; }

private:
    CGFloat length_;
    std::string autosaveName_;
    std::shared_ptr<Menu> menu_;
    mutable NullStatusBarButton button_{*this};
};

// A bar with no room: items are made and kept by whoever asked for them, and shown nowhere.
class NullStatusBar final : public StatusBar {
public:
    CGFloat thickness() const override { return 0; }
    std::shared_ptr<StatusItem> statusItem(CGFloat length) override {
        return std::make_shared<NullStatusItem>(length);
    }
    void removeStatusItem(StatusItem&) override {}
};

}  // namespace plataforma::nula
