#pragma once

// Stands for the window the system shows for an open menu: a light rounded panel holding the rows
// in order. A custom view fills its row at its own size; a separator is a thin line; an ordinary
// item shows a column for its state (a check mark when on, a dash when mixed), its image, its title
// (or its attributed title, each run in its own font and colour, line breaks kept), and at the right
// its submenu's chevron or its key equivalent. Disabled items show their plain title in the
// tertiary colour; attributed titles keep their own colours, as they do on a Mac. Hidden items
// take no row. Validators are not asked: they are app code, and the picture only looks.
//
// The sizes are the simulation's, close to a Mac's: 5 points above the first row and below the
// last, rows of at least 22 points (a taller title gets 3 points above and below), separators of
// 11, titles at 22 points from the left and 14 points kept free at the right. The window is as
// wide as its widest custom view or the widest row's needs.

#include <cairo.h>
#include <memory>
#include <vector>

#include "Plataforma/Menu.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"

namespace plataforma::simulada {

class MenuWindow {
public:
    static constexpr CGFloat padding = 5;
    static constexpr CGFloat itemHeight = 22;
    static constexpr CGFloat separatorHeight = 11;
    static constexpr CGFloat titleX = 22;
    static constexpr CGFloat rightInset = 14;
    static constexpr CGFloat cornerRadius = 8;
    static constexpr CGFloat titleFontSize = 13;

    struct Row {
        std::shared_ptr<MenuItem> item;
        // In the window's points, origin at its bottom left, y up.
        Rect frame;
    };

    MenuWindow(const SimulatedTextSystem& text, const Menu& menu);

    Size size() const { return size_; }
    const std::vector<Row>& rows() const { return rows_; }
    // The row of the shown item with this title.
    const Row* row(const std::string& title) const;

    // Draws the window with its bottom left at the point (the cairo context's points, y up); the
    // highlighted item, if any, shows selected, as while the pointer rests on it.
    void draw(cairo_t* cairo, Point origin, const MenuItem* highlighted = nullptr) const;

private:
    void drawItem(cairo_t* cairo, const Row& row, bool selected) const;

    const SimulatedTextSystem& text_;
    std::vector<Row> rows_;
    Size size_;
};

// A key equivalent as a menu shows it, modifiers first: "⌘Q".
std::string keyEquivalentText(const MenuItem& item);

}  // namespace plataforma::simulada
