/*
 * Answers a view's menu item, window and window coordinates by climbing its superviews, and ties a
 * window to its content tree's root, where window() looks.
 */
#include "Plataforma/Views.h"

#include "Plataforma/Windows.h"

namespace plataforma {

MenuItem* View::enclosingMenuItem() const {
    for (const View* v = this; v; v = v->superview()) {
        if (v->menuItem_) return v->menuItem_;
    }
    return nullptr;
}

Window* View::window() const {
    const View* raiz = this;
    while (raiz->superview()) raiz = raiz->superview();
    return raiz->window_;
}

Rect View::convertRectToWindow(Rect rect) const {
    Point origem = rect.origin;
    for (const View* v = this; v; v = v->superview()) {
        if (const View* pai = v->superview(); pai && pai->isFlipped()) {
            // Under a flipped parent y runs down, so it is turned over: height 100 and maxY 30 put
            // the view's bottom at 70.
            origem = {v->frame.minX() + origem.x, pai->frame.height() - v->frame.maxY() + origem.y};
        } else {
            origem = {v->frame.minX() + origem.x, v->frame.minY() + origem.y};
        }
    }
    return Rect{origem, rect.size};
}

void ContentWindow::setContentView(std::shared_ptr<View> view) {
    // Detaching comes first so that setting the same view again leaves it attached.
    if (contentView) contentView->setHostingWindow(nullptr);
    contentView = std::move(view);
    if (contentView) contentView->setHostingWindow(this);
}

}  // namespace plataforma
