#include "Plataforma/Menu.h"

#include "Plataforma/Platform.h"
#include "Plataforma/Views.h"

namespace plataforma {

void MenuItem::setSubmenu(std::shared_ptr<Menu> submenu) { submenu_ = std::move(submenu); }

void MenuItem::setView(std::shared_ptr<View> view) {
    if (view_) view_->setEnclosingMenuItem(nullptr);
    view_ = std::move(view);
    if (view_) view_->setEnclosingMenuItem(this);
}

void Menu::cancelTracking() { Platform::current().menuTracking().cancelTracking(*this); }

}  // namespace plataforma
