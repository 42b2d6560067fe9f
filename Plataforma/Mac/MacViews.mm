#include "Plataforma/Mac/MacViews.h"

#include <optional>
#include <vector>

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/MacDrawing.h"
#include "Plataforma/Mac/MacText.h"

namespace plataforma::mac {

// What an AppKit view keeps of the seam view it shows.
struct ViewBridge {
    std::shared_ptr<View> model;
    // The seam subviews the AppKit subviews were built from, in order.
    std::vector<View*> children;
    // The constraints this adapter added for the view, and what they were made from.
    NSMutableArray<NSLayoutConstraint*>* constraints = [NSMutableArray array];
    bool constraintsApplied = false;
    bool placedByConstraints = false;
    std::optional<CGFloat> width;
    std::optional<CGFloat> height;
    std::optional<EdgeInsets> pins;
    std::optional<Size> keptSize;
    NSMutableArray<NSTrackingArea*>* trackingAreas = [NSMutableArray array];
    // The image last handed to AppKit, so that an unchanged one is not converted again.
    std::shared_ptr<Image> shownImage;
    std::optional<ButtonType> shownButtonType;
    // The intrinsic size AppKit was last told of.
    std::optional<Size> intrinsic;
};

}  // namespace plataforma::mac

using plataforma::mac::ViewBridge;

@protocol QuandriHostedView <NSObject>
- (ViewBridge&)bridge;
@end

namespace plataforma::mac {
namespace {

// The layer's colour, radius and mask and the accessibility facts, from the seam view's fields.
void applyCommon(NSView* view, const View& model);

NSSize toIntrinsicSize(const ViewBridge& bridge) {
    if (!bridge.model) return NSMakeSize(NSViewNoIntrinsicMetric, NSViewNoIntrinsicMetric);
    const Size s = bridge.model->intrinsicContentSize();
    return NSMakeSize(s.width < 0 ? NSViewNoIntrinsicMetric : s.width,
                      s.height < 0 ? NSViewNoIntrinsicMetric : s.height);
}

// The seam's draw, in the seam view's own coordinates: an AppKit view whose flip differs (a control)
// is turned first.
void drawModel(NSView* view, ViewBridge& bridge, NSRect dirty) {
    if (!bridge.model) return;
    NSGraphicsContext* current = NSGraphicsContext.currentContext;
    if (!current) return;
    CGContextRef cg = current.CGContext;
    const bool flippedModel = bridge.model->isFlipped();
    CGContextSaveGState(cg);
    Rect dirtyRect = toRect(dirty);
    if (view.isFlipped != flippedModel) {
        CGContextTranslateCTM(cg, 0, view.bounds.size.height);
        CGContextScaleCTM(cg, 1, -1);
        dirtyRect.origin.y = view.bounds.size.height - dirtyRect.maxY();
    }
    MacGraphicsContext context(cg, flippedModel);
    bridge.model->draw(context, dirtyRect);
    CGContextRestoreGState(cg);
}

// A rectangle of the seam view's coordinates in the AppKit view's, which may be flipped otherwise.
NSRect toViewRect(NSView* view, const View& model, Rect r) {
    if (view.isFlipped == model.isFlipped()) return toCGRect(r);
    return toCGRect(flipped(r, view.bounds.size.height));
}

void updateTrackingAreas(NSView* view, ViewBridge& bridge) {
    for (NSTrackingArea* area in bridge.trackingAreas) [view removeTrackingArea:area];
    [bridge.trackingAreas removeAllObjects];
    if (!bridge.model) return;
    bridge.model->updateTrackingAreas();
    for (const auto& record : bridge.model->trackingAreas()) {
        const bool visible = (record.options & TrackingArea::inVisibleRect) != 0;
        NSTrackingArea* area = [[NSTrackingArea alloc]
            initWithRect:visible ? NSZeroRect : toViewRect(view, *bridge.model, record.rect)
                 options:static_cast<NSTrackingAreaOptions>(record.options)
                   owner:view
                userInfo:nil];
        [view addTrackingArea:area];
        [bridge.trackingAreas addObject:area];
    }
}

}  // namespace
}  // namespace plataforma::mac

// The methods every AppKit view of a seam view shares: its bridge, its intrinsic size, its tracking
// areas and the pointer's entering and leaving them.
#define QUANDRI_HOSTED_VIEW_METHODS                          \
    -(ViewBridge&)bridge {                                   \
        return _bridge;                                      \
    }                                                        \
    -(NSSize)intrinsicContentSize {                          \
        return plataforma::mac::toIntrinsicSize(_bridge);    \
    }                                                        \
    -(void)updateTrackingAreas {                             \
        [super updateTrackingAreas];                         \
        plataforma::mac::updateTrackingAreas(self, _bridge); \
    }                                                        \
    -(void)viewDidMoveToWindow {                             \
        [super viewDidMoveToWindow];                         \
        if (self.window) [self updateTrackingAreas];         \
    }                                                        \
    -(void)mouseEntered : (NSEvent*)event {                  \
        (void)event;                                         \
        auto model = _bridge.model;                          \
        if (model) model->mouseEntered();                    \
        plataforma::mac::syncShownViews();                   \
    }                                                        \
    -(void)mouseExited : (NSEvent*)event {                   \
        (void)event;                                         \
        auto model = _bridge.model;                          \
        if (model) model->mouseExited();                     \
        plataforma::mac::syncShownViews();                   \
    }

// Custom drawing, after the view's own.
#define QUANDRI_DRAWING_METHODS                               \
    -(void)drawRect : (NSRect)dirtyRect {                     \
        [super drawRect:dirtyRect];                           \
        plataforma::mac::drawModel(self, _bridge, dirtyRect); \
    }

@interface QuandriView : NSView <QuandriHostedView>
@end

@implementation QuandriView {
    ViewBridge _bridge;
}
QUANDRI_HOSTED_VIEW_METHODS
QUANDRI_DRAWING_METHODS
- (BOOL)isFlipped {
    return _bridge.model && _bridge.model->isFlipped();
}
- (BOOL)wantsUpdateLayer {
    return _bridge.model && _bridge.model->wantsUpdateLayer();
}
- (void)updateLayer {
    auto model = _bridge.model;
    if (!model) return;
    model->updateLayer();
    // Only what the layer shows: asking for another display from here would never end.
    plataforma::mac::applyCommon(self, *model);
}
- (void)mouseDown:(NSEvent*)event {
    (void)event;  // taken, so that the mouse-up comes here
}
- (void)mouseUp:(NSEvent*)event {
    const NSPoint p = [self convertPoint:event.locationInWindow fromView:nil];
    auto model = _bridge.model;
    if (model && NSPointInRect(p, self.bounds)) model->mouseClicked();
    plataforma::mac::syncShownViews();
}
@end

@interface QuandriStackView : NSStackView <QuandriHostedView>
@end

@implementation QuandriStackView {
    ViewBridge _bridge;
}
QUANDRI_HOSTED_VIEW_METHODS
@end

@interface QuandriEffectView : NSVisualEffectView <QuandriHostedView>
@end

@implementation QuandriEffectView {
    ViewBridge _bridge;
}
QUANDRI_HOSTED_VIEW_METHODS
@end

@interface QuandriLabel : NSTextField <QuandriHostedView>
@end

@implementation QuandriLabel {
    ViewBridge _bridge;
}
QUANDRI_HOSTED_VIEW_METHODS
QUANDRI_DRAWING_METHODS
@end

@interface QuandriImageView : NSImageView <QuandriHostedView>
@end

@implementation QuandriImageView {
    ViewBridge _bridge;
}
QUANDRI_HOSTED_VIEW_METHODS
QUANDRI_DRAWING_METHODS
@end

@interface QuandriButton : NSButton <QuandriHostedView>
- (void)clicked:(id)sender;
@end

@implementation QuandriButton {
    ViewBridge _bridge;
}
QUANDRI_HOSTED_VIEW_METHODS
QUANDRI_DRAWING_METHODS
- (void)clicked:(id)sender {
    (void)sender;
    auto model = _bridge.model;
    if (model) model->mouseClicked();
    plataforma::mac::syncShownViews();
}
// NSButton tracks the click inside mouseDown:, so the seam button is highlighted around it and
// paints its layer for each state.
- (void)mouseDown:(NSEvent*)event {
    auto model = _bridge.model;
    auto* button = dynamic_cast<plataforma::Button*>(model.get());
    if (button) {
        button->highlighted = true;
        if (button->wantsUpdateLayer()) button->updateLayer();
        plataforma::mac::syncNSView(self);
    }
    [super mouseDown:event];
    if (button) {
        button->highlighted = false;
        if (button->wantsUpdateLayer()) button->updateLayer();
        plataforma::mac::syncNSView(self);
    }
}
@end

namespace plataforma::mac {

namespace {

ViewBridge* bridgeOf(NSView* view) {
    if (![view conformsToProtocol:@protocol(QuandriHostedView)]) return nullptr;
    return &[(id<QuandriHostedView>)view bridge];
}

CGColorRef resolvedCGColor(NSView* view, const DynamicColor& color) {
    __block CGColorRef cg = nullptr;
    NSColor* ns = toNSColor(color);
    [view.effectiveAppearance performAsCurrentDrawingAppearance:^{
      cg = CGColorRetain(ns.CGColor);
    }];
    return cg;
}

void applyCommon(NSView* view, const View& model) {
    const bool layered =
        model.layerBackgroundColor || model.layerCornerRadius > 0 || model.layerMasksToBounds;
    if (layered && !view.wantsLayer) view.wantsLayer = YES;
    if (CALayer* layer = view.layer) {
        if (model.layerBackgroundColor) {
            CGColorRef cg = resolvedCGColor(view, *model.layerBackgroundColor);
            if (!layer.backgroundColor || !CGColorEqualToColor(layer.backgroundColor, cg))
                layer.backgroundColor = cg;
            CGColorRelease(cg);
        } else if (layered && layer.backgroundColor) {
            layer.backgroundColor = nullptr;
        }
        if (layer.cornerRadius != model.layerCornerRadius) layer.cornerRadius = model.layerCornerRadius;
        if (layer.masksToBounds != model.layerMasksToBounds) layer.masksToBounds = model.layerMasksToBounds;
    }
    NSString* label = model.accessibilityLabel ? toNSString(*model.accessibilityLabel) : nil;
    if (![view.accessibilityLabel isEqualToString:label] && (label || view.accessibilityLabel)) {
        view.accessibilityLabel = label;
    }
    if (!model.accessibilityRole.empty()) view.accessibilityRole = toNSString(model.accessibilityRole);
    if (!model.accessibilitySubrole.empty())
        view.accessibilitySubrole = toNSString(model.accessibilitySubrole);
    if (view.isAccessibilityElement != model.accessibilityElement)
        view.accessibilityElement = model.accessibilityElement;
}

NSImageScaling toNSImageScaling(ImageScaling scaling) {
    switch (scaling) {
        case ImageScaling::proportionallyDown:
            return NSImageScaleProportionallyDown;
        case ImageScaling::proportionallyUpOrDown:
            return NSImageScaleProportionallyUpOrDown;
        case ImageScaling::axesIndependently:
            return NSImageScaleAxesIndependently;
        case ImageScaling::none:
            return NSImageScaleNone;
    }
    return NSImageScaleProportionallyDown;
}

void setText(NSString* current, NSString* wanted, void (^set)(NSString*)) {
    if (![current isEqualToString:wanted]) set(wanted);
}

void applyKind(NSView* view, ViewBridge& bridge) {
    View& model = *bridge.model;
    if (auto* stack = dynamic_cast<StackView*>(&model)) {
        auto* ns = (NSStackView*)view;
        const auto orientation = stack->orientation == UserInterfaceLayoutOrientation::horizontal
                                     ? NSUserInterfaceLayoutOrientationHorizontal
                                     : NSUserInterfaceLayoutOrientationVertical;
        if (ns.orientation != orientation) ns.orientation = orientation;
        const NSLayoutAttribute across = stack->orientation == UserInterfaceLayoutOrientation::horizontal
                                             ? NSLayoutAttributeCenterY
                                             : NSLayoutAttributeCenterX;
        if (ns.alignment != across) ns.alignment = across;
        if (ns.spacing != stack->spacing) ns.spacing = stack->spacing;
        const EdgeInsets& m = stack->edgeInsets;
        const NSEdgeInsets insets = NSEdgeInsetsMake(m.top, m.left, m.bottom, m.right);
        if (!NSEdgeInsetsEqual(ns.edgeInsets, insets)) ns.edgeInsets = insets;
    } else if (auto* effect = dynamic_cast<VisualEffectView*>(&model)) {
        auto* ns = (NSVisualEffectView*)view;
        const auto material = static_cast<NSVisualEffectMaterial>(effect->material);
        if (ns.material != material) ns.material = material;
        const auto state = static_cast<NSVisualEffectState>(effect->state);
        if (ns.state != state) ns.state = state;
    } else if (auto* label = dynamic_cast<Label*>(&model)) {
        auto* ns = (NSTextField*)view;
        setText(ns.stringValue, toNSString(label->stringValue), ^(NSString* s) {
          ns.stringValue = s;
        });
        NSFont* font = toNSFont(label->font);
        if (![ns.font isEqual:font]) ns.font = font;
        NSColor* color = toNSColor(label->textColor);
        if (![ns.textColor isEqual:color]) ns.textColor = color;
        const NSLineBreakMode mode = toNSLineBreakMode(label->lineBreakMode);
        if (ns.lineBreakMode != mode) ns.lineBreakMode = mode;
        const bool background = label->backgroundColor.has_value();
        if (ns.drawsBackground != background) ns.drawsBackground = background;
        if (background) {
            NSColor* ground = toNSColor(*label->backgroundColor);
            if (![ns.backgroundColor isEqual:ground]) ns.backgroundColor = ground;
        }
    } else if (auto* image = dynamic_cast<ImageView*>(&model)) {
        auto* ns = (NSImageView*)view;
        if (bridge.shownImage != image->image) {
            bridge.shownImage = image->image;
            ns.image = toNSImage(image->image);
        }
        const NSImageScaling scaling = toNSImageScaling(image->imageScaling);
        if (ns.imageScaling != scaling) ns.imageScaling = scaling;
    } else if (auto* button = dynamic_cast<Button*>(&model)) {
        auto* ns = (NSButton*)view;
        if (button->attributedTitle) {
            NSAttributedString* title = toNSAttributedString(*button->attributedTitle);
            if (![ns.attributedTitle isEqualToAttributedString:title]) ns.attributedTitle = title;
        } else {
            setText(ns.title, toNSString(button->title), ^(NSString* s) {
              ns.title = s;
            });
        }
        NSFont* font = toNSFont(button->font);
        if (![ns.font isEqual:font]) ns.font = font;
        if (ns.bordered != button->bordered) ns.bordered = button->bordered;
        if (bridge.shownButtonType != button->buttonType) {
            bridge.shownButtonType = button->buttonType;
            [ns setButtonType:static_cast<NSButtonType>(button->buttonType)];
        }
        const NSControlStateValue state = button->state ? NSControlStateValueOn : NSControlStateValueOff;
        if (ns.state != state) ns.state = state;
        NSColor* tint = button->contentTintColor ? toNSColor(*button->contentTintColor) : nil;
        if (!(tint == ns.contentTintColor || [tint isEqual:ns.contentTintColor])) ns.contentTintColor = tint;
        setText(ns.keyEquivalent, toNSString(button->keyEquivalent), ^(NSString* s) {
          ns.keyEquivalent = s;
        });
        if (bridge.shownImage != button->image) {
            bridge.shownImage = button->image;
            ns.image = toNSImage(button->image);
            ns.imagePosition = button->title.empty() && !button->attributedTitle ? NSImageOnly : NSImageLeft;
        }
        const NSImageScaling scaling = toNSImageScaling(button->imageScaling);
        if (ns.imageScaling != scaling) ns.imageScaling = scaling;
        if (ns.tag != button->tag) ns.tag = button->tag;
    }
}

bool hasPinnedChildren(const View& model) {
    for (const auto& child : model.subviews())
        if (child->edgesPinnedToSuperview) return true;
    return false;
}

// The size a view placed by constraints keeps when nothing else gives it one: its frame's, as a
// plain view without content has no size of its own.
std::optional<Size> keptSizeOf(const View& model) {
    if (dynamic_cast<const StackView*>(&model) || hasPinnedChildren(model)) return std::nullopt;
    const Size own = model.intrinsicContentSize();
    if (own.width >= 0 || own.height >= 0) return std::nullopt;
    return model.frame.size;
}

void applyConstraints(NSView* view, ViewBridge& bridge, bool placedByConstraints) {
    const View& model = *bridge.model;
    const std::optional<Size> kept = placedByConstraints ? keptSizeOf(model) : std::nullopt;
    const std::optional<EdgeInsets> pins = placedByConstraints ? model.edgesPinnedToSuperview : std::nullopt;
    const bool same = bridge.constraintsApplied && bridge.placedByConstraints == placedByConstraints &&
                      bridge.width == model.widthConstraint && bridge.height == model.heightConstraint &&
                      bridge.pins == pins && bridge.keptSize == kept;
    if (same) return;
    bridge.constraintsApplied = true;
    [NSLayoutConstraint deactivateConstraints:bridge.constraints];
    [bridge.constraints removeAllObjects];
    bridge.placedByConstraints = placedByConstraints;
    bridge.width = model.widthConstraint;
    bridge.height = model.heightConstraint;
    bridge.pins = pins;
    bridge.keptSize = kept;
    view.translatesAutoresizingMaskIntoConstraints = !placedByConstraints;
    if (!placedByConstraints) return;
    NSMutableArray<NSLayoutConstraint*>* made = bridge.constraints;
    if (model.widthConstraint) {
        [made addObject:[view.widthAnchor constraintEqualToConstant:*model.widthConstraint]];
    } else if (kept) {
        [made addObject:[view.widthAnchor constraintEqualToConstant:kept->width]];
    }
    if (model.heightConstraint) {
        [made addObject:[view.heightAnchor constraintEqualToConstant:*model.heightConstraint]];
    } else if (kept) {
        [made addObject:[view.heightAnchor constraintEqualToConstant:kept->height]];
    }
    if (pins && view.superview) {
        NSView* s = view.superview;
        [made addObject:[view.leadingAnchor constraintEqualToAnchor:s.leadingAnchor constant:pins->left]];
        [made addObject:[view.trailingAnchor constraintEqualToAnchor:s.trailingAnchor constant:-pins->right]];
        [made addObject:[view.topAnchor constraintEqualToAnchor:s.topAnchor constant:pins->top]];
        [made addObject:[view.bottomAnchor constraintEqualToAnchor:s.bottomAnchor constant:-pins->bottom]];
    }
    [NSLayoutConstraint activateConstraints:made];
}

// The frame of a view placed by frame, in its AppKit superview's coordinates.
NSRect frameIn(NSView* superview, const View& model) {
    const View* parent = model.superview();
    if (!superview || !parent || superview.isFlipped == parent->isFlipped()) return toCGRect(model.frame);
    return toCGRect(flipped(model.frame, superview.bounds.size.height));
}

NSView* build(const std::shared_ptr<View>& model);

void syncTree(NSView* view, bool isRoot);

void syncChildren(NSView* view, ViewBridge& bridge) {
    const View& model = *bridge.model;
    std::vector<View*> wanted;
    for (const auto& child : model.subviews()) wanted.push_back(child.get());
    auto* stack = [view isKindOfClass:NSStackView.class] ? (NSStackView*)view : nil;
    if (wanted != bridge.children) {
        NSArray<NSView*>* old = stack ? [stack.arrangedSubviews copy] : [view.subviews copy];
        for (NSView* child in old) {
            if (!bridgeOf(child)) continue;
            if (stack) [stack removeArrangedSubview:child];
            [child removeFromSuperview];
        }
        for (const auto& child : model.subviews()) {
            NSView* built = build(child);
            if (stack) {
                [stack addArrangedSubview:built];
            } else {
                [view addSubview:built];
            }
        }
        bridge.children = wanted;
    }
    for (NSView* child in stack ? stack.arrangedSubviews : view.subviews) {
        ViewBridge* b = bridgeOf(child);
        if (!b || !b->model) continue;
        const bool byConstraints = stack != nil || b->model->edgesPinnedToSuperview.has_value();
        applyConstraints(child, *b, byConstraints);
        if (!byConstraints) {
            Rect r = b->model->frame;
            if (b->model->widthConstraint) r.size.width = *b->model->widthConstraint;
            if (b->model->heightConstraint) r.size.height = *b->model->heightConstraint;
            const NSRect f = frameIn(view, *b->model);
            const NSRect wantedFrame = NSMakeRect(f.origin.x, f.origin.y, r.size.width, r.size.height);
            if (!NSEqualRects(child.frame, wantedFrame)) child.frame = wantedFrame;
        }
        syncTree(child, false);
    }
}

void syncTree(NSView* view, bool isRoot) {
    ViewBridge* bridge = bridgeOf(view);
    if (!bridge || !bridge->model) return;
    (void)isRoot;
    // A control that paints its layer itself (a flat button) does so here, for its state now; a
    // plain view is asked by AppKit (updateLayer).
    if (![view isKindOfClass:QuandriView.class] && bridge->model->wantsUpdateLayer())
        bridge->model->updateLayer();
    applyCommon(view, *bridge->model);
    applyKind(view, *bridge);
    syncChildren(view, *bridge);
    const Size intrinsic = bridge->model->intrinsicContentSize();
    if (bridge->intrinsic != intrinsic) {
        bridge->intrinsic = intrinsic;
        [view invalidateIntrinsicContentSize];
    }
    // A plain view's or a button's own drawing reads its fields, which may have changed since the
    // last display; the other kinds redisplay themselves when a property set above changes.
    if ([view isKindOfClass:QuandriView.class] || [view isKindOfClass:QuandriButton.class])
        [view setNeedsDisplay:YES];
}

template <typename T>
T* withModel(T* view, const std::shared_ptr<View>& model) {
    [(id<QuandriHostedView>)view bridge].model = model;
    return view;
}

NSView* build(const std::shared_ptr<View>& model) {
    NSView* view = nil;
    const NSRect frame = toCGRect(Rect{{0, 0}, model->frame.size});
    if (dynamic_cast<StackView*>(model.get())) {
        view = withModel([[QuandriStackView alloc] initWithFrame:frame], model);
    } else if (dynamic_cast<VisualEffectView*>(model.get())) {
        view = withModel([[QuandriEffectView alloc] initWithFrame:frame], model);
    } else if (dynamic_cast<Label*>(model.get())) {
        auto* label = withModel([[QuandriLabel alloc] initWithFrame:frame], model);
        // What labelWithString: sets up.
        label.editable = NO;
        label.selectable = NO;
        label.bezeled = NO;
        label.bordered = NO;
        label.drawsBackground = NO;
        view = label;
    } else if (dynamic_cast<ImageView*>(model.get())) {
        view = withModel([[QuandriImageView alloc] initWithFrame:frame], model);
    } else if (dynamic_cast<Button*>(model.get())) {
        auto* button = withModel([[QuandriButton alloc] initWithFrame:frame], model);
        button.bezelStyle = NSBezelStylePush;
        button.target = button;
        button.action = @selector(clicked:);
        view = button;
    } else {
        view = withModel([[QuandriView alloc] initWithFrame:frame], model);
    }
    syncTree(view, true);
    return view;
}

NSHashTable<NSView*>* shownRoots() {
    static NSHashTable<NSView*>* roots = [NSHashTable weakObjectsHashTable];
    return roots;
}

// A seam view the caller keeps alive for the question, handed on without taking a share of it.
std::shared_ptr<View> borrowed(const View& view) {
    return std::shared_ptr<View>(std::shared_ptr<View>(), const_cast<View*>(&view));
}

void copyFramesBack(NSView* view) {
    ViewBridge* bridge = bridgeOf(view);
    if (!bridge || !bridge->model) return;
    for (NSView* child in view.subviews) {
        ViewBridge* b = bridgeOf(child);
        if (!b || !b->model) continue;
        Rect r = toRect(child.frame);
        if (view.isFlipped != bridge->model->isFlipped()) r = flipped(r, view.bounds.size.height);
        b->model->frame = r;
        copyFramesBack(child);
    }
}

}  // namespace

NSView* makeNSView(const std::shared_ptr<View>& view) { return view ? build(view) : nil; }

void syncNSView(NSView* view) { syncTree(view, true); }

void keepInStep(NSView* root) {
    static bool observing = false;
    [shownRoots() addObject:root];
    if (observing) return;
    observing = true;
    // AppKit displays before the run loop waits; the trees are brought up to date just before.
    CFRunLoopObserverRef observer = CFRunLoopObserverCreateWithHandler(
        kCFAllocatorDefault, kCFRunLoopBeforeWaiting, true, -1, ^(CFRunLoopObserverRef, CFRunLoopActivity) {
          syncShownViews();
        });
    CFRunLoopAddObserver(CFRunLoopGetMain(), observer, kCFRunLoopCommonModes);
    CFRelease(observer);
}

void syncShownViews() {
    // A tree in no window (the view of a menu not open) is filled afresh when it shows.
    for (NSView* root in shownRoots().allObjects)
        if (root.window) syncTree(root, true);
}

Size MacViewLayout::fittingSize(const View& view) const {
    NSView* tree = build(borrowed(view));
    const std::optional<Size> kept = keptSizeOf(view);
    Size s = kept ? *kept : toSize(tree.fittingSize);
    if (view.widthConstraint) s.width = *view.widthConstraint;
    if (view.heightConstraint) s.height = *view.heightConstraint;
    return s;
}

void MacViewLayout::layoutSubtreeIfNeeded(View& view) {
    NSView* tree = build(borrowed(view));
    tree.frame = toCGRect(Rect{{0, 0}, view.frame.size});
    [tree layoutSubtreeIfNeeded];
    copyFramesBack(tree);
}

}  // namespace plataforma::mac
