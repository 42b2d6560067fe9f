#pragma once

// The system status bar and its items: NSStatusBar, NSStatusItem and its NSStatusBarButton.

#import <AppKit/AppKit.h>

#include "Plataforma/StatusBar.h"

namespace plataforma::mac {

class MacStatusBarButton final : public StatusBarButton {
public:
    explicit MacStatusBarButton(NSStatusItem* item) : item_(item) {}
    void setImage(std::shared_ptr<Image> image) override;
    std::shared_ptr<Image> image() const override { return image_; }
    void setAction(std::function<void()> action) override;
    void sendActionOn(EventMask mask) override;
    void performClick() override;
    Window* window() const override;
    void addTrackingArea(TrackingAreaOptions options, std::function<void()> entered,
                         std::function<void()> exited) override;
    Appearance effectiveAppearance() const override;

private:
    __weak NSStatusItem* item_;
    std::shared_ptr<Image> image_;
};

class MacStatusItem final : public StatusItem {
public:
    explicit MacStatusItem(NSStatusItem* item) : item_(item), button_(item) {}
    NSStatusItem* nsStatusItem() const { return item_; }

    CGFloat length() const override { return item_.length; }
    void setLength(CGFloat length) override { item_.length = length; }
    std::string autosaveName() const override;
    void setAutosaveName(std::string name) override;
    StatusBarButton* button() const override { return const_cast<MacStatusBarButton*>(&button_); }
    void setMenu(std::shared_ptr<Menu> menu) override;
    std::shared_ptr<Menu> menu() const override { return menu_; }

private:
    // The item leaves the bar when this, its last reference, goes.
    NSStatusItem* item_;
    MacStatusBarButton button_;
    std::shared_ptr<Menu> menu_;
};

class MacStatusBar final : public StatusBar {
public:
    CGFloat thickness() const override;
    std::shared_ptr<StatusItem> statusItem(CGFloat length) override;
    void removeStatusItem(StatusItem& item) override;
};

}  // namespace plataforma::mac
