#pragma once

// Stands for the window server compositing a view tree: each view draws, in order, its layer's
// background (rounded by the corner radius), what its kind shows (a label's text, an image view's
// image, a button's bezel and title), its own custom drawing, then its subviews, every frame in its
// superview's coordinates (y up, or y down inside a flipped view). A view's own drawing is clipped
// to its bounds; its subviews are not clipped, as layer-backed views behave by default.
//
// A layer that masks to its bounds clips the subviews to its rounded bounds. A visual-effect view
// fills its bounds, rounded by the corner radius, with a flat colour standing for its material
// (a light grey for the menu's, a paler one for the tool tip's; the blur is not modelled).
//
// The tree is drawn in an appearance, its window's: the light one unless the window is set to the
// dark, where the semantic colours, the materials (a dark grey for the menu's, a lighter one for the
// tool tip's) and a bordered button's bezel are the dark appearance's.
//
// A view that paints its own layer is asked to update it first. A label that draws its background
// fills its frame with it before its text; a button with an attributed title shows it in its own
// fonts and colours.
//
// How the kinds draw, as the simulation chooses to: a label's text starts 2 points in from either
// side (the text field's insets) at the top of the frame; it is cut with an ellipsis at the tail
// when it truncates, wraps within the frame when it word-wraps, and is clipped otherwise. An image
// view fits the image into its bounds as its scaling says, centred; a template image takes the label
// colour. A borderless button shows its title centred in its font and content tint; a bordered one
// shows it over a white rounded bezel with a grey rim. A button with an image and no title shows
// the image fitted into its bounds as its image scaling says, centred.

#include <cairo.h>

#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

class ViewRenderer {
public:
    explicit ViewRenderer(const SimulatedTextSystem& text, Appearance appearance = Appearance::aqua)
        : text_(text), appearance_(appearance) {}

    // Draws the tree with the view's bounds origin at the point (the cairo context's points, y up);
    // the view's own frame origin is where its superview would place it, so it is not used here.
    void draw(cairo_t* cairo, View& view, Point origin) const;

    // The layout a label's text is drawn with, in its frame.
    LayoutPtr labelLayout(const Label& label) const;

private:
    void drawOwnContent(cairo_t* cairo, View& view) const;

    const SimulatedTextSystem& text_;
    Appearance appearance_;
};

// The flat colour a material stands for in the appearance.
Color materialColor(VisualEffectMaterial material, Appearance appearance = Appearance::aqua);

// Where an image of the size goes in the bounds under the scaling, centred.
Rect imageRect(Size image, Rect bounds, ImageScaling scaling);

}  // namespace plataforma::simulada
