#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Text.h"

namespace plataforma {

class MenuItem;
class View;
class Window;

// Distances in from a rectangle's four edges.
struct EdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// What a tracking area reports and when, with AppKit's bit values.
using TrackingAreaOptions = std::uint64_t;
namespace TrackingArea {
inline constexpr TrackingAreaOptions mouseEnteredAndExited = 0x01;
inline constexpr TrackingAreaOptions mouseMoved = 0x02;
// When the area reports: one of these four.
inline constexpr TrackingAreaOptions activeWhenFirstResponder = 0x10;
inline constexpr TrackingAreaOptions activeInKeyWindow = 0x20;
inline constexpr TrackingAreaOptions activeInActiveApp = 0x40;
inline constexpr TrackingAreaOptions activeAlways = 0x80;
// The area follows the view's visible rectangle; its own rectangle is not read.
inline constexpr TrackingAreaOptions inVisibleRect = 0x200;
}  // namespace TrackingArea

// A region of a view that reports the pointer entering and leaving it to its owner.
struct TrackingAreaRecord {
    Rect rect;
    TrackingAreaOptions options = 0;
    View* owner = nullptr;
    friend bool operator==(const TrackingAreaRecord&, const TrackingAreaRecord&) = default;
};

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
    // The layer clips the subviews to its rounded bounds.
    bool layerMasksToBounds = false;

    // The product's constraints, of the kinds it uses: a fixed width and height, and the four edges
    // held at these insets inside the superview's (leading, trailing, top and bottom anchors).
    std::optional<CGFloat> widthConstraint;
    std::optional<CGFloat> heightConstraint;
    std::optional<EdgeInsets> edgesPinnedToSuperview;

    void addSubview(std::shared_ptr<View> view) {
        view->superview_ = this;
        subviews_.push_back(std::move(view));
    }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    View* superview() const { return superview_; }

    Rect bounds() const { return Rect{{0, 0}, frame.size}; }
    virtual bool isFlipped() const { return false; }

    // The window whose content tree holds the view; none while it is in no window.
    Window* window() const;
    // Set by the window that shows the tree as its content, on the tree's root.
    void setHostingWindow(Window* window) { window_ = window; }
    // A rectangle of the view's own coordinates in its window's (convertRect:toView:nil).
    Rect convertRectToWindow(Rect rect) const;

    // The size its content and constraints ask for: the platform's layout answers it, at once.
    Size fittingSize() const;
    // The size its content needs by itself, before constraints; -1 for a side it does not ask.
    virtual Size intrinsicContentSize() const { return {-1, -1}; }

    void addTrackingArea(TrackingAreaRecord area) { trackingAreas_.push_back(area); }
    void removeTrackingArea(const TrackingAreaRecord& area) { std::erase(trackingAreas_, area); }
    const std::vector<TrackingAreaRecord>& trackingAreas() const { return trackingAreas_; }
    // The platform calls it when the view's place in its window may have changed (it joined a
    // window, its window was laid out), so the view can set its areas again.
    virtual void updateTrackingAreas() {}
    // The pointer entered or left one of the view's tracking areas, from the event loop.
    virtual void mouseEntered() {}
    virtual void mouseExited() {}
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
    Window* window_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<TrackingAreaRecord> trackingAreas_;
};

enum class UserInterfaceLayoutOrientation { horizontal, vertical };

// A stack view: its arranged subviews in a row (or a column), spacing apart, inside its edge
// insets, centred across the row. The platform's layout places them.
class StackView : public View {
public:
    UserInterfaceLayoutOrientation orientation = UserInterfaceLayoutOrientation::horizontal;
    CGFloat spacing = 8;
    EdgeInsets edgeInsets;
    void addArrangedSubview(std::shared_ptr<View> view) { addSubview(std::move(view)); }
};

// The platform's translucent materials, with AppKit's values.
enum class VisualEffectMaterial { menu = 5, toolTip = 17 };
enum class VisualEffectState { followsWindowActiveState = 0, active = 1, inactive = 2 };

// A view that shows the material behind it blurred (an NSVisualEffectView).
class VisualEffectView : public View {
public:
    VisualEffectMaterial material = VisualEffectMaterial::menu;
    VisualEffectState state = VisualEffectState::followsWindowActiveState;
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
    Size intrinsicContentSize() const override;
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
    // Shown in place of a title when it has none, scaled into the button as imageScaling says.
    std::shared_ptr<Image> image;
    ImageScaling imageScaling = ImageScaling::proportionallyDown;
    long tag = 0;
    // True while the person holds it down.
    bool highlighted = false;
    std::function<void()> action;

    // The size the title needs, with the button's own insets (with or without its bezel): the
    // platform's text system answers it, at once. An image without a title asks its own size.
    Size intrinsicContentSize() const override;
    void sizeToFit() { frame.size = fittingSize(); }
    // Runs the action inside the call, as NSButton's performClick: sends its action before it
    // returns.
    void performClick() {
        if (action) action();
    }
    void mouseClicked() override { performClick(); }
};

}  // namespace plataforma
