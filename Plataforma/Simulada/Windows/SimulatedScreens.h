#pragma once

// Stands for the displays attached to the Mac. Each screen has a frame in the global space (origin
// at the bottom left of the first screen, y up) and a visible frame without its menu bar. The first
// screen holds the origin and the menu bar the status items live in. The main screen is another
// matter: it is the screen the person works on (on a Mac, the key window's, else the pointer's),
// the first one until the person moves to another (setMainScreen). A built-in laptop screen may
// have a notch: a camera housing in the middle of its top edge, given to the product as the two
// auxiliary areas beside it, as NSScreen gives them. The Dock is not modelled.

#include <optional>
#include <vector>

#include "Plataforma/Screens.h"

namespace plataforma::simulada {

class SimulatedScreens final : public Screens {
public:
    // A screen of the given frame with a menu bar of the system's thickness at its top.
    static Screen withMenuBar(Rect frame);
    // The same with a notch of the given width in the middle of its top edge, as deep as the bar.
    static Screen withNotch(Rect frame, CGFloat notchWidth);
    // The camera housing between the screen's two auxiliary areas, in global coordinates.
    static std::optional<Rect> notch(const Screen& screen);

    const std::vector<Screen>& screens() const override { return screens_; }
    std::optional<Screen> mainScreen() const override;
    // The first screen: the origin of global coordinates and the menu bar's reference.
    std::optional<Screen> originScreen() const;

    // A new arrangement; the main screen stays the one of that index when there still is one.
    void setScreens(std::vector<Screen> screens);
    // The person moves to the screen of that index (the pointer goes there, or a window of it
    // becomes key); an index past the last screen changes nothing.
    void setMainScreen(std::size_t index);

private:
    std::vector<Screen> screens_;
    std::size_t main_ = 0;
};

}  // namespace plataforma::simulada
