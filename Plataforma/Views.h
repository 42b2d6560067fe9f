#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Text.h"

namespace plataforma {

class MenuItem;

// A view tree as the product builds it: frames in the superview's coordinates (origin bottom left,
// y up, unless flipped), a layer background and corner radius, accessibility facts, and custom
// drawing. The platform shows the tree (a Mac adapter builds NSViews from it; the simulation
// renders it and lets the person click it).
//
// A superview keeps its subviews; a view's superview is a plain pointer, good while the superview
// lives, as AppKit does not retain a view's superview. Whoever shows the tree (a menu item) keeps
// its root.
class View {
public:
    virtual ~View() = default;

    Rect frame;
    std::optional<DynamicColor> layerBackgroundColor;
    CGFloat layerCornerRadius = 0;
    std::optional<std::string> accessibilityLabel;
    std::string accessibilityRole;
    std::string accessibilitySubrole;
    bool accessibilityElement = true;

    void addSubview(std::shared_ptr<View> view) {
        view->superview_ = this;
        subviews_.push_back(std::move(view));
    }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    View* superview() const { return superview_; }

    Rect bounds() const { return Rect{{0, 0}, frame.size}; }
    virtual bool isFlipped() const { return false; }
    // Custom drawing, in the view's own coordinates. The platform calls it whenever it needs the
    // view's pixels, as drawRect: is called: any number of times, with a context lent for the call.
    virtual void draw(GraphicsContext& context, Rect dirtyRect) {
        (void)context;
        (void)dirtyRect;
    }
    // A click on the view, as the platform delivers it from its event loop on the main thread;
    // views that act on clicks override it.
    virtual void mouseClicked() {}
    // A view that paints its layer itself says so; the platform then calls updateLayer before it
    // shows the view, whenever its state changed (a button's highlight).
    virtual bool wantsUpdateLayer() const { return false; }
    virtual void updateLayer() {}

    // The menu item whose view this tree is, set by the item.
    MenuItem* enclosingMenuItem() const;
    void setEnclosingMenuItem(MenuItem* item) { menuItem_ = item; }

private:
    View* superview_ = nullptr;
    MenuItem* menuItem_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
};

// A label (a text field made with labelWithString:).
class Label : public View {
public:
    explicit Label(std::string value) : stringValue(std::move(value)) { accessibilityRole = "AXStaticText"; }
    std::string stringValue;
    Font font;
    DynamicColor textColor = SemanticColor::label;
    LineBreakMode lineBreakMode = LineBreakMode::clipping;
    // The text field draws this ground behind its text (drawsBackground) when set.
    std::optional<DynamicColor> backgroundColor;
    // The size the text needs in one line, with the text field's insets: the platform's text
    // system answers it, at once.
    Size fittingSize() const;
    void sizeToFit() { frame.size = fittingSize(); }
};

enum class ImageScaling { proportionallyDown, proportionallyUpOrDown, axesIndependently, none };

class ImageView : public View {
public:
    ImageView() { accessibilityRole = "AXImage"; }
    std::shared_ptr<Image> image;
    ImageScaling imageScaling = ImageScaling::proportionallyDown;
};

enum class ButtonType { momentaryLight = 0, pushOnPushOff = 1, toggle = 2, onOff = 6 };

// A button; its target/action pair is one callable, run by a click.
class Button : public View {
public:
    Button() { accessibilityRole = "AXButton"; }
    std::string title;
    Font font = Font::system(Font::systemFontSize);
    bool bordered = true;
    ButtonType buttonType = ButtonType::momentaryLight;
    bool state = false;
    std::optional<DynamicColor> contentTintColor;
    // Shown in place of the title, in its own fonts and colours, when set.
    std::optional<AttributedString> attributedTitle;
    // The key that presses it in its window: "\r" for Return.
    std::string keyEquivalent;
    // True while the person holds it down.
    bool highlighted = false;
    std::function<void()> action;

    // The size the title needs, with the button's own insets (with or without its bezel): the
    // platform's text system answers it, at once.
    Size fittingSize() const;
    void sizeToFit() { frame.size = fittingSize(); }
    // Runs the action inside the call, as NSButton's performClick: sends its action before it
    // returns.
    void performClick() {
        if (action) action();
    }
    void mouseClicked() override { performClick(); }
};

}  // namespace plataforma
