#include "Plataforma/Views.h"

namespace plataforma {

MenuItem* View::enclosingMenuItem() const {
    for (const View* v = this; v; v = v->superview()) {
        if (v->menuItem_) return v->menuItem_;
    }
    return nullptr;
}

}  // namespace plataforma
