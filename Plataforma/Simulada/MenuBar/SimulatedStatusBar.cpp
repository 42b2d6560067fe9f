#include "Plataforma/Simulada/MenuBar/SimulatedStatusBar.h"

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

namespace plataforma::simulada {

SimulatedStatusBar::SimulatedStatusBar(MenuBar& bar, std::string owner, int run,
                                       std::function<void(BarItem&)> performClick)
    : barra_(bar), dono_(std::move(owner)), run_(run), clique_(std::move(performClick)) {}

std::shared_ptr<StatusItem> SimulatedStatusBar::statusItem(CGFloat length) {
    requireMainThread("-[NSStatusBar statusItemWithLength:]");
    return std::make_shared<SimulatedStatusItem>(barra_.addItem(dono_, run_, length), barra_, clique_);
}

void SimulatedStatusBar::removeStatusItem(StatusItem& item) {
    requireMainThread("-[NSStatusBar removeStatusItem:]");
    auto* nosso = dynamic_cast<SimulatedStatusItem*>(&item);
    if (!nosso) return;
    if (auto* barra = nosso->bar()) barra->removeStatusItem(nosso->barItem());
}

SimulatedStatusItem::SimulatedStatusItem(std::shared_ptr<BarItem> item, MenuBar& bar,
                                         std::function<void(BarItem&)> performClick)
    : item_(item),
      barra_(bar),
      barraViva_(bar.lifetime()),
      clique_(std::move(performClick)),
      botao_(*this),
      janela_(item, bar) {}

SimulatedStatusItem::~SimulatedStatusItem() {
    if (auto* barra = bar()) barra->takeOff(*item_);
}

MenuBar* SimulatedStatusItem::bar() const {
    auto viva = barraViva_.lock();
    return viva && *viva ? &barra_ : nullptr;
}

void SimulatedStatusItem::setLength(CGFloat length) {
    requireMainThread("-[NSStatusItem setLength:]");
    if (auto* barra = bar())
        barra->setLength(*item_, length);
    else
        item_->length = length;
}

void SimulatedStatusItem::setAutosaveName(std::string name) {
    requireMainThread("-[NSStatusItem setAutosaveName:]");
    if (auto* barra = bar())
        barra->setAutosaveName(*item_, std::move(name));
    else
        item_->autosaveName = std::move(name);
}

void StatusItemButton::setImage(std::shared_ptr<Image> image) {
    requireMainThread("-[NSStatusBarButton setImage:]");
    if (auto* barra = dono_.bar())
        barra->setImage(*dono_.item_, std::move(image));
    else
        dono_.item_->image = std::move(image);
}

std::shared_ptr<Image> StatusItemButton::image() const { return dono_.item_->image; }

void StatusItemButton::setAction(std::function<void()> action) { dono_.item_->action = std::move(action); }

void StatusItemButton::sendActionOn(EventMask mask) { dono_.item_->sendActionOn = mask; }

void StatusItemButton::performClick() {
    requireMainThread("-[NSStatusBarButton performClick:]");
    destacado_ = true;
    if (dono_.clique_) dono_.clique_(*dono_.item_);
    // As AppKit does once the click is over, the button is unhighlighted: a button released while
    // its own click was on the stack is a use of freed memory here, as it would be on a Mac.
    destacado_ = false;
}

Window* StatusItemButton::window() const { return &dono_.janela_; }

void StatusItemButton::addTrackingArea(TrackingAreaOptions options, std::function<void()> entered,
                                       std::function<void()> exited) {
    requireMainThread("-[NSView addTrackingArea:]");
    dono_.item_->trackingAreas.push_back({options, std::move(entered), std::move(exited)});
}

Appearance StatusItemButton::effectiveAppearance() const {
    requireMainThread("-[NSView effectiveAppearance]");
    auto* barra = dono_.bar();
    return barra ? barra->appearance() : Appearance::aqua;
}

std::optional<Screen> StatusItemWindow::screen() const {
    const auto tela = barra_.screens().originScreen();
    const Rect& f = item_->frame;
    if (!tela || f.maxX() <= tela->frame.minX() || f.minX() >= tela->frame.maxX()) return std::nullopt;
    return tela;
}

}  // namespace plataforma::simulada
