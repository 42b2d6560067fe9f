#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Windows/DialogWindow.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

void SimulatedWindow::check(const char* selector) const {
    const std::string api = std::string("-[NSWindow ") + selector + "]";
    requireMainThread(api.c_str());
    if (released_) {
        std::fprintf(stderr, "simulated Mac: %s sent to a window released when it closed\n", api.c_str());
        std::abort();
    }
}

CGFloat SimulatedWindow::titleBar() const {
    const bool titled = (style_ & WindowStyle::titled) != 0;
    const bool fullSize = (style_ & WindowStyle::fullSizeContentView) != 0;
    return titled && !fullSize ? titleBarHeight : 0;
}

Rect SimulatedWindow::frame() const {
    check("frame");
    return frame_;
}

bool SimulatedWindow::isVisible() const {
    check("isVisible");
    return owner_->isShown(this);
}

std::optional<Screen> SimulatedWindow::screen() const {
    check("screen");
    std::optional<Screen> melhor;
    CGFloat maior = 0;
    for (const auto& tela : owner_->screens_.screens()) {
        const Rect& t = tela.frame;
        const CGFloat w = std::min(t.maxX(), frame_.maxX()) - std::max(t.minX(), frame_.minX());
        const CGFloat h = std::min(t.maxY(), frame_.maxY()) - std::max(t.minY(), frame_.minY());
        if (w <= 0 || h <= 0 || w * h <= maior) continue;
        maior = w * h;
        melhor = tela;
    }
    return melhor;
}

void SimulatedWindow::setFrame(Rect frame, bool display) {
    check("setFrame:display:");
    frame_ = frame;
    if (display) layOut();
}

namespace {

void atualizarAreas(View& view) {
    view.updateTrackingAreas();
    for (const auto& filho : view.subviews()) atualizarAreas(*filho);
}

}  // namespace

void SimulatedWindow::layOut() {
    // Held through the views' own code, which may replace it.
    auto conteudo = contentView;
    if (!conteudo) return;
    conteudo->frame = Rect::make(0, 0, frame_.width(), frame_.height() - titleBar());
    viewLayout().layoutSubtreeIfNeeded(*conteudo);
    atualizarAreas(*conteudo);
}

void SimulatedWindow::orderOut() {
    check("orderOut:");
    owner_->takeOff(this);
}

void SimulatedWindow::setContentSize(Size size) {
    check("setContentSize:");
    const CGFloat top = frame_.maxY();
    frame_ = Rect::make(frame_.minX(), top - size.height - titleBar(), size.width, size.height + titleBar());
}

void SimulatedWindow::center() {
    check("center");
    if (auto screen = owner_->screens_.mainScreen()) frame_ = centredWindowFrame(*screen, frame_.size);
}

void SimulatedWindow::orderFrontRegardless() {
    check("orderFrontRegardless");
    owner_->bringToFront(this);
    layOut();
}

void SimulatedWindow::makeKeyWindow() {
    check("makeKeyWindow");
    if ((style_ & WindowStyle::titled) == 0) return;
    owner_->chave_ = this;
}

bool SimulatedWindow::isKeyWindow() const {
    check("isKeyWindow");
    return owner_->chave_ == this && isVisible();
}

void SimulatedWindow::close() {
    check("close");
    // Held through the observers and the ordering out, which may let go of the last reference.
    auto mesma = owner_->strong(this);
    ++fechamentos_;
    owner_->center_.post(windowWillCloseNotification, static_cast<const ContentWindow*>(this));
    owner_->takeOff(this);
    if (releasedWhenClosed) released_ = true;
}

std::shared_ptr<ContentWindow> SimulatedWindows::makeWindow(Rect contentRect, WindowStyleMask style,
                                                            BackingStoreType, bool) {
    requireMainThread("-[NSWindow initWithContentRect:styleMask:backing:defer:]");
    auto janela = make(contentRect, style);
    janela->hidesOnDeactivate = false;
    return janela;
}

std::shared_ptr<Panel> SimulatedWindows::makePanel(Rect contentRect, WindowStyleMask style, BackingStoreType,
                                                   bool) {
    requireMainThread("-[NSPanel initWithContentRect:styleMask:backing:defer:]");
    return make(contentRect, style);
}

std::shared_ptr<SimulatedWindow> SimulatedWindows::make(Rect contentRect, WindowStyleMask style) {
    auto janela = std::make_shared<SimulatedWindow>(*this, contentRect, style);
    janela->frame_ = Rect::make(contentRect.minX(), contentRect.minY(), contentRect.width(),
                                contentRect.height() + janela->titleBar());
    std::erase_if(todas_, [](const auto& w) { return w.expired(); });
    todas_.push_back(janela);
    return janela;
}

std::vector<SimulatedWindow*> SimulatedWindows::windows() const {
    std::vector<SimulatedWindow*> lista;
    for (const auto& fraca : todas_)
        if (auto w = fraca.lock(); w && !w->released_) lista.push_back(w.get());
    return lista;
}

bool SimulatedWindows::isShown(const SimulatedWindow* window) const {
    if (escondido_ || !isOnScreen(window)) return false;
    return !window->hidesOnDeactivate || !ativo_ || ativo_();
}

std::vector<SimulatedWindow*> SimulatedWindows::shownWindows() const {
    std::vector<SimulatedWindow*> lista;
    for (const auto& w : naTela_)
        if (isShown(w.get())) lista.push_back(w.get());
    std::stable_sort(lista.begin(), lista.end(), [](auto* a, auto* b) { return a->level > b->level; });
    return lista;
}

SimulatedWindow* SimulatedWindows::keyWindow() const { return chave_ && isShown(chave_) ? chave_ : nullptr; }

bool SimulatedWindows::isOnScreen(const SimulatedWindow* window) const {
    return std::any_of(naTela_.begin(), naTela_.end(), [window](const auto& w) { return w.get() == window; });
}

std::shared_ptr<SimulatedWindow> SimulatedWindows::strong(SimulatedWindow* window) const {
    for (const auto& fraca : todas_)
        if (auto w = fraca.lock(); w.get() == window) return w;
    return nullptr;
}

void SimulatedWindows::bringToFront(SimulatedWindow* window) {
    auto forte = strong(window);
    if (!forte) return;
    std::erase(naTela_, forte);
    naTela_.insert(naTela_.begin(), std::move(forte));
}

void SimulatedWindows::takeOff(SimulatedWindow* window) {
    if (chave_ == window) chave_ = nullptr;
    // The window server's reference goes last: the window may be going with it.
    std::shared_ptr<SimulatedWindow> ultima;
    for (auto& w : naTela_)
        if (w.get() == window) ultima = std::move(w);
    std::erase(naTela_, nullptr);
}

}  // namespace plataforma::simulada
