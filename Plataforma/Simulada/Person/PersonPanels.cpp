// The pointer in the app's own windows: tracking areas entered and left, and buttons clicked.

#include <algorithm>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Person/Person.h"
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
    return p.x >= r.minX() && p.x < r.maxX() && p.y > r.minY() && p.y <= r.maxY();
}

Button* botaoNaArvore(const SimulatedWindow& janela, View& view, Point p) {
    for (auto filho = view.subviews().rbegin(); filho != view.subviews().rend(); ++filho)
        if (auto* achado = botaoNaArvore(janela, **filho, p)) return achado;
    auto* botao = dynamic_cast<Button*>(&view);
    return botao && dentroDe(naTela(janela, view, view.bounds()), p) ? botao : nullptr;
}

using Ativa = std::function<bool(TrackingAreaOptions)>;

Rect daArea(const View& view, const TrackingAreaRecord& area) {
    return (area.options & TrackingArea::inVisibleRect) != 0 ? view.bounds() : area.rect;
}

void rastreados(const SimulatedWindow& janela, const View& view, Point p, bool porCima, const Ativa& ativa,
                std::vector<const View*>& todos, std::vector<const View*>& dentro) {
    for (const auto& area : view.trackingAreas()) {
        if ((area.options & TrackingArea::mouseEnteredAndExited) == 0 || !ativa(area.options)) continue;
        todos.push_back(&view);
        if (porCima && dentroDe(naTela(janela, view, daArea(view, area)), p)) dentro.push_back(&view);
        break;
    }
    for (const auto& filho : view.subviews()) rastreados(janela, *filho, p, porCima, ativa, todos, dentro);
}

// Some active area of the tree under the point asks for the pointer's movements.
bool pedeEm(const SimulatedWindow& janela, const View& view, Point p, const Ativa& ativa,
            const std::function<bool(TrackingAreaOptions)>& pede) {
    for (const auto& area : view.trackingAreas())
        if (pede(area.options) && ativa(area.options) &&
            dentroDe(naTela(janela, view, daArea(view, area)), p))
            return true;
    for (const auto& filho : view.subviews())
        if (pedeEm(janela, *filho, p, ativa, pede)) return true;
    return false;
}

Button* primeiroBotao(View& view, const std::function<bool(const Button&)>& aceita) {
    if (auto* b = dynamic_cast<Button*>(&view); b && aceita(*b)) return b;
    for (const auto& filho : view.subviews())
        if (auto* achado = primeiroBotao(*filho, aceita)) return achado;
    return nullptr;
}

}  // namespace

SimulatedWindow* Person::janelaEm(Point p) const {
    if (!mac_.processo_ || alvoEm(p) != EventTarget::thisApp) return nullptr;
    for (auto* janela : mac_.appWindows()->shownWindows())
        if (!janela->ignoresMouseEvents && janela->placedFrame().contains(p)) return janela;
    return nullptr;
}

Button* Person::botaoEm(Point p) const {
    auto* janela = janelaEm(p);
    if (!janela || !janela->contentView) return nullptr;
    return botaoNaArvore(*janela, *janela->contentView, p);
}

bool Person::appAtivo() const {
    return !mac_.runs_.empty() &&
           mac_.workspace_.frontmostProcessIdentifier() == mac_.runs_.back().processIdentifier;
}

bool Person::areaAtiva(TrackingAreaOptions opcoes, bool janelaChave) const {
    if ((opcoes & TrackingArea::activeAlways) != 0) return true;
    if ((opcoes & TrackingArea::activeInActiveApp) != 0) return appAtivo();
    if ((opcoes & TrackingArea::activeInKeyWindow) != 0) return appAtivo() && janelaChave;
    // No view of the app is ever first responder here.
    return false;
}

bool Person::pedeMovimentos(TrackingAreaOptions opcoes) const {
    if ((opcoes & TrackingArea::mouseMoved) != 0) return true;
    return mac_.options_.mouseMovedInEnteredExitedAreas &&
           (opcoes & TrackingArea::mouseEnteredAndExited) != 0;
}

bool Person::movimentosPedidosEm(Point p) const {
    const auto pede = [this](TrackingAreaOptions o) { return pedeMovimentos(o); };
    if (auto item = itemEm(p); item && item->run != 0) {
        // A status item's window is never key.
        return std::any_of(item->trackingAreas.begin(), item->trackingAreas.end(), [&](const auto& area) {
            return pedeMovimentos(area.options) && areaAtiva(area.options, false);
        });
    }
    auto* janela = janelaEm(p);
    if (!janela || !janela->contentView) return false;
    const bool chave = janela->isKeyWindow();
    return pedeEm(
        *janela, *janela->contentView, p, [&](TrackingAreaOptions o) { return areaAtiva(o, chave); }, pede);
}

void Person::rastrear() {
    if (!mac_.processo_) {
        dentro_.clear();
        dentroDosItens_.clear();
        return;
    }
    rastrearItens();
    // The trees are held while their views hear of the pointer: what they do may replace them.
    std::vector<std::shared_ptr<View>> raizes;
    std::vector<const View*> todos;
    std::vector<const View*> agora;
    auto* porCima = janelaEm(ponteiro_);
    for (auto* janela : mac_.appWindows()->shownWindows()) {
        if (janela->ignoresMouseEvents || !janela->contentView) continue;
        raizes.push_back(janela->contentView);
        const bool chave = janela->isKeyWindow();
        rastreados(
            *janela, *janela->contentView, ponteiro_, janela == porCima,
            [&](TrackingAreaOptions o) { return areaAtiva(o, chave); }, todos, agora);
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
    dentro_ = agora;
    if (sairam.empty() && entraram.empty()) return;
    mac_.callApp(mac_.runNumber(), [&] {
        for (auto* v : sairam) v->mouseExited();
        for (auto* v : entraram) v->mouseEntered();
    });
}

void Person::rastrearItens() {
    // The app's own status items: an area holds the pointer while its item's window is the one
    // under it.
    auto sob = alvoEm(ponteiro_) == EventTarget::thisApp ? itemEm(ponteiro_) : nullptr;
    std::vector<std::pair<std::uint64_t, std::size_t>> agora;
    std::vector<std::function<void()>> chamadas;
    for (const auto& item : mac_.menuBar_.items()) {
        if (item->run == 0 || !item->onBar) continue;
        for (std::size_t i = 0; i < item->trackingAreas.size(); ++i) {
            const auto& area = item->trackingAreas[i];
            if ((area.options & TrackingArea::mouseEnteredAndExited) == 0 || !areaAtiva(area.options, false))
                continue;
            const std::pair chave{item->id, i};
            const bool antes =
                std::find(dentroDosItens_.begin(), dentroDosItens_.end(), chave) != dentroDosItens_.end();
            const bool dentro = sob && sob->id == item->id;
            if (dentro) agora.push_back(chave);
            if (antes && !dentro && area.exited) chamadas.push_back(area.exited);
            if (!antes && dentro && area.entered) chamadas.push_back(area.entered);
        }
    }
    dentroDosItens_ = std::move(agora);
    if (chamadas.empty()) return;
    mac_.callApp(mac_.runNumber(), [&] {
        for (auto& chamada : chamadas) chamada();
    });
}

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
