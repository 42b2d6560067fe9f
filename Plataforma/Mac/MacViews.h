#pragma once

// The seam's view trees as NSView trees: each seam view is shown by an AppKit view of its kind (a
// stack view, a visual-effect view, a label, an image view, a button, or a plain view that draws
// and tracks for it), which keeps the seam view alive. The seam's fields are plain data the product
// writes at any time, so a shown tree is brought in step with them before the run loop waits (the
// moment AppKit itself displays), after every event a seam view handled, and when its menu opens.
//
// Frames are copied for views placed by frame; a stack view's arranged subviews and subviews pinned
// by their edges are placed by Auto Layout, with the seam's fixed widths and heights as constraints.

#import <AppKit/AppKit.h>
#include <memory>

#include "Plataforma/Layout.h"
#include "Plataforma/Views.h"

namespace plataforma::mac {

// A new AppKit tree for the seam tree; null gives nil.
NSView* makeNSView(const std::shared_ptr<View>& view);
// Brings the tree built by makeNSView in step with its seam tree (fields, subviews, constraints).
void syncNSView(NSView* view);
// Keeps the tree in step from now on, for as long as it lives.
void keepInStep(NSView* root);
// Brings every tree kept in step up to date at once.
void syncShownViews();

// Auto Layout over a tree built for the question: the seam's layout on the Mac's constraint solver.
class MacViewLayout final : public ViewLayout {
public:
    Size fittingSize(const View& view) const override;
    void layoutSubtreeIfNeeded(View& view) override;
};

}  // namespace plataforma::mac
