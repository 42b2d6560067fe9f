// The pointer in the app's own windows: tracking areas entered and left, and buttons clicked.

#include <algorithm>

#include "Plataforma/Simulada/Person.h"
#include "Plataforma/Simulada/SimulatedMac.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

// A view's rectangle on the screen, in global coordinates.
Rect naTela(const SimulatedWindow& janela, const View& view, Rect r) {
    const Rect f = janela.placedFrame();
    const Rect w = view.convertRectToWindow(r);
    return Rect::make(f.minX() + w.minX(), f.minY() + w.minY(), w.width(), w.height());
}

// Inside, the right and top edges excluded: neighbouring buttons touch.
bool dentroDe(Rect r, Point p) {
    // For x from 10 to 20 and y from 30 to 40, (10, 40) is inside while (20, 40) and (10, 30) are
    // outside. A point on a shared edge thus belongs to one neighbour only.
    return p.x >= r.minX() && p.x < r.maxX() && p.y > r.minY() && p.y <= r.maxY();
}

// Goes through subviews last to first and tries them before the view itself, so where buttons
// overlap the later or deeper one wins.
Button* botaoNaArvore(const SimulatedWindow& janela, View& view, Point p) {
    for (auto filho = view.subviews().rbegin(); filho != view.subviews().rend(); ++filho)
        if (auto* achado = botaoNaArvore(janela, **filho, p)) return achado;
    auto* botao = dynamic_cast<Button*>(&view);
    return botao && dentroDe(naTela(janela, view, view.bounds()), p) ? botao : nullptr;
}

void rastreados(const SimulatedWindow& janela, const View& view, Point p, bool porCima,
                std::vector<const View*>& todos, std::vector<const View*>& dentro) {
    for (const auto& area : view.trackingAreas()) {
        if ((area.options & TrackingArea::mouseEnteredAndExited) == 0) continue;
        // With inVisibleRect the area's own rectangle is ignored and the view's bounds count.
        const Rect r = (area.options & TrackingArea::inVisibleRect) != 0 ? view.bounds() : area.rect;
        todos.push_back(&view);
        if (porCima && dentroDe(naTela(janela, view, r), p)) dentro.push_back(&view);
        // Only the first area of this kind counts, so a view is listed at most once and hears one
        // call per crossing.
        break;
    }
    for (const auto& filho : view.subviews()) rastreados(janela, *filho, p, porCima, todos, dentro);
}

Button* primeiroBotao(View& view, const std::function<bool(const Button&)>& aceita) {
    if (auto* b = dynamic_cast<Button*>(&view); b && aceita(*b)) return b;
    for (const auto& filho : view.subviews())
        if (auto* achado = primeiroBotao(*filho, aceita)) return achado;
    return nullptr;
}

}  // namespace

SimulatedWindow* Person::janelaEm(Point p) const {
    // The process is checked first, so the window list is not touched between runs.
    if (!mac_.processo_ || alvoEm(p) != EventTarget::thisApp) return nullptr;
    // The first window in shownWindows order that holds the point wins; those ignoring mouse
    // events let it through to the next.
    for (auto* janela : mac_.appWindows()->shownWindows())
        if (!janela->ignoresMouseEvents && janela->placedFrame().contains(p)) return janela;
    return nullptr;
}

Button* Person::botaoEm(Point p) const {
    auto* janela = janelaEm(p);
    if (!janela || !janela->contentView) return nullptr;
    return botaoNaArvore(*janela, *janela->contentView, p);
}

// Compares the views now under the pointer with those remembered in dentro_ and reports the
// difference. Moving from A to B, dentro_ holds A and agora holds B, so A hears the exit and then
// B the entry.
void Person::rastrear() {
    if (!mac_.processo_) {
        // The views of an ended run are forgotten without an exit call.
        dentro_.clear();
        return;
    }
    // The trees are held while their views hear of the pointer: what they do may replace them.
    std::vector<std::shared_ptr<View>> raizes;
    std::vector<const View*> todos;
    std::vector<const View*> agora;
    auto* porCima = janelaEm(ponteiro_);
    for (auto* janela : mac_.appWindows()->shownWindows()) {
        if (janela->ignoresMouseEvents || !janela->contentView) continue;
        raizes.push_back(janela->contentView);
        rastreados(*janela, *janela->contentView, ponteiro_, janela == porCima, todos, agora);
    }
    auto tem = [](const std::vector<const View*>& lista, const View* v) {
        return std::find(lista.begin(), lista.end(), v) != lista.end();
    };
    std::vector<View*> sairam;
    std::vector<View*> entraram;
    // A view that left its window hears nothing more.
    for (const View* v : dentro_)
        if (tem(todos, v) && !tem(agora, v)) sairam.push_back(const_cast<View*>(v));
    for (const View* v : agora)
        if (!tem(dentro_, v)) entraram.push_back(const_cast<View*>(v));
    // Updated before the callbacks run, so a nested call made from one of them compares with the
    // new state and does not repeat these events.
    dentro_ = agora;
    if (sairam.empty() && entraram.empty()) return;
    mac_.callApp(mac_.runNumber(), [&] {
        for (auto* v : sairam) v->mouseExited();
        for (auto* v : entraram) v->mouseEntered();
    });
}

// True means a match was found and the pointer was sent to its centre, not that the button is
// uncovered there.
bool Person::movePointerOntoWindowButton(const std::function<bool(const Button&)>& matches, double seconds) {
    if (!mac_.processo_) return false;
    for (auto* janela : mac_.appWindows()->shownWindows()) {
        if (!janela->contentView) continue;
        if (auto* botao = primeiroBotao(*janela->contentView, matches)) {
            const Rect r = naTela(*janela, *botao, botao->bounds());
            movePointer({r.midX(), r.midY()}, seconds);
            return true;
        }
    }
    return false;
}

}  // namespace plataforma::simulada
