/*
 * Computes view sizes and frames in two separate passes. Measuring works from the content up: a
 * stack adds up its children, a view with pinned subviews wraps the largest, and others use their
 * intrinsic size or current frame. Laying out goes from the given view down, reading each parent's
 * frame to place its children, so the caller has to size the top view first.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedLayout.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

Size stackSize(const StackView& stack) {
    const bool line = stack.orientation == UserInterfaceLayoutOrientation::horizontal;
    CGFloat at = 0;
    CGFloat through = 0;
    const auto& children = stack.subviews();
    for (const auto& child : children) {
        const Size s = child->fittingSize();
        at += line ? s.width : s.height;
        through = std::max(through, line ? s.height : s.width);
    }
    // Spacing goes between children only. The check also keeps an empty stack from taking 1 from
    // an unsigned zero. A row of 20x10 and 30x16 with spacing 8 and insets of 4 measures 66x24.
    if (children.size() > 1) at += stack.spacing * static_cast<CGFloat>(children.size() - 1);
    const EdgeInsets& m = stack.edgeInsets;
    return line ? Size{m.left + at + m.right, m.top + through + m.bottom}
                : Size{m.left + through + m.right, m.top + at + m.bottom};
}

// The largest pinned subview with its insets; absent when none is pinned.
std::optional<Size> pinnedSize(const View& view) {
    std::optional<Size> largest;
    for (const auto& child : view.subviews()) {
        if (!child->edgesPinnedToSuperview) continue;
        const EdgeInsets& m = *child->edgesPinnedToSuperview;
        const Size s = child->fittingSize();
        const Size com{m.left + s.width + m.right, m.top + s.height + m.bottom};
        // Each axis keeps its own maximum, so the result may match no single child: 100x20 and
        // 40x50 without insets give 100x50.
        largest = Size{std::max(largest ? largest->width : 0, com.width),
                       std::max(largest ? largest->height : 0, com.height)};
    }
    return largest;
}

void arrangeStack(StackView& stack) {
    const bool line = stack.orientation == UserInterfaceLayoutOrientation::horizontal;
    const EdgeInsets& m = stack.edgeInsets;
    const Rect inside = Rect::make(m.left, m.bottom, stack.frame.width() - m.left - m.right,
                                   stack.frame.height() - m.top - m.bottom);
    // A row runs from the leading edge; a column from the top down.
    CGFloat at = line ? inside.minX() : inside.maxY();
    // Children get their fitting size, centred across the stack, and are not stretched to fill it.
    // Since y grows upward, a column subtracts the height before placing: in a height of 100 with
    // spacing 5 and no insets, heights 20 and 30 land at y 80 and 45.
    for (const auto& child : stack.subviews()) {
        const Size s = child->fittingSize();
        if (line) {
            child->frame = Rect::make(at, inside.midY() - s.height / 2, s.width, s.height);
            at += s.width + stack.spacing;
        } else {
            at -= s.height;
            child->frame = Rect::make(inside.midX() - s.width / 2, at, s.width, s.height);
            at -= stack.spacing;
        }
    }
}

}  // namespace

Size SimulatedLayout::fittingSize(const View& view) const {
    requireMainThread("-[NSView fittingSize]");
    Size s = view.frame.size;
    if (const auto* stack = dynamic_cast<const StackView*>(&view)) {
        s = stackSize(*stack);
    } else if (auto pinned = pinnedSize(view)) {
        // A negative intrinsic measure means none on that axis, where the frame's current one
        // stays.
        s = *pinned;
    } else if (const Size own = view.intrinsicContentSize(); own.width >= 0 || own.height >= 0) {
        if (own.width >= 0) s.width = own.width;
        if (own.height >= 0) s.height = own.height;
    }
    // Applied last, so an explicit constraint wins over whatever was measured.
    if (view.widthConstraint) s.width = *view.widthConstraint;
    if (view.heightConstraint) s.height = *view.heightConstraint;
    return s;
}

void SimulatedLayout::layoutSubtreeIfNeeded(View& view) {
    requireMainThread("-[NSView layoutSubtreeIfNeeded]");
    if (auto* stack = dynamic_cast<StackView*>(&view)) arrangeStack(*stack);
    // A child's frame must be final before the recursion, which reads it as the parent's. Pinning
    // comes after the stack's arrangement and so overrides it for a pinned child.
    for (const auto& child : view.subviews()) {
        if (const auto& m = child->edgesPinnedToSuperview)
            child->frame = Rect::make(m->left, m->bottom, view.frame.width() - m->left - m->right,
                                      view.frame.height() - m->top - m->bottom);
        layoutSubtreeIfNeeded(*child);
    }
}

}  // namespace plataforma::simulada
