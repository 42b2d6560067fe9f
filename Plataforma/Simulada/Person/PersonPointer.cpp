// The person's pointer, buttons, Command key and scrolling, and where the window server sends the
// events they make.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Person/Person.h"

namespace plataforma::simulada {

namespace {

constexpr double passo = 1 / Person::pointerEventsPerSecond;
constexpr double entreEntalhes = 0.05;
// Each momentum event keeps this share of the last one's deltas, until they fall below the
// threshold (choices near what a trackpad gives).
constexpr double atrito = 0.92;
constexpr double fimDoImpulso = 0.5;

Point entre(Point de, Point ate, double t) { return {de.x + (ate.x - de.x) * t, de.y + (ate.y - de.y) * t}; }

double distancia(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The nearest point of the screens: a pointer cannot leave them.
Point naTela(Point p, const std::vector<Screen>& telas) {
    Point melhor = p;
    double menor = std::numeric_limits<double>::infinity();
    for (const auto& tela : telas) {
        const Rect& f = tela.frame;
        Point q{std::clamp(p.x, f.minX(), f.maxX()), std::clamp(p.y, f.minY(), f.maxY())};
        if (double d = distancia(p, q); d < menor) {
            menor = d;
            melhor = q;
        }
    }
    return melhor;
}

}  // namespace

std::uint64_t Person::modificadores() const { return comando_ ? ModifierFlags::command : 0; }

std::optional<Event> Person::entregar(const Event& event, EventTarget alvo) {
    return mac_.entregarAoApp(event, alvo);
}

EventTarget Person::alvoEm(Point p) const {
    if (!mac_.processo_ || mac_.runs_.empty()) return EventTarget::otherApp;
    const auto& telas = mac_.screens_.screens();
    if (telas.empty()) return EventTarget::otherApp;
    // The window list's space has its origin at the top left of the first screen, y down.
    const Point q{p.x, telas.front().frame.maxY() - p.y};
    long camada = std::numeric_limits<long>::min();
    int dono = 0;
    for (const auto& janela : mac_.windowList_.windows()) {
        // A window that ignores the mouse lets its events through to what lies below.
        if (!janela.onScreen || janela.ignoresMouse || !janela.bounds.contains(q) || janela.layer <= camada)
            continue;
        camada = janela.layer;
        dono = janela.ownerPID;
    }
    return dono == mac_.runs_.back().processIdentifier ? EventTarget::thisApp : EventTarget::otherApp;
}

std::shared_ptr<const BarItem> Person::itemEm(Point p) const {
    for (const auto& item : mac_.menuBar_.items()) {
        if (!item->isVisible() || !mac_.menuBar_.isOnScreen(*item)) continue;
        const Rect& f = item->frame;
        // Neighbours touch: the left edge belongs to the item, the right edge to the next one.
        if (p.x >= f.minX() && p.x < f.maxX() && p.y >= f.minY() && p.y <= f.maxY()) return item;
    }
    return nullptr;
}

void Person::mover(Point para) {
    ponteiro_ = para;
    if (!pressao_) {
        // Over the app's own windows a movement is sent only where something asks for it; no
        // global monitor hears it there either way.
        const EventTarget alvo = alvoEm(ponteiro_);
        if (alvo == EventTarget::otherApp || movimentosPedidosEm(ponteiro_))
            entregar(Event{EventType::mouseMoved, modificadores()}, alvo);
    } else if (pressao_->itemDoApp == 0 && !pressao_->botao) {
        // A button's tracking takes the drag for itself; other drags go where the press went.
        entregar(Event{EventType::leftMouseDragged, modificadores()}, pressao_->alvo);
    }
    rastrear();
}

void Person::movePointer(Point to, double seconds) { movePointerAlong({to}, seconds); }

void Person::movePointerAlong(const std::vector<Point>& path, double seconds) {
    const auto& telas = mac_.screens_.screens();
    std::vector<Point> pontos{ponteiro_};
    double comprimento = 0;
    for (Point p : path) {
        pontos.push_back(naTela(p, telas));
        comprimento += distancia(pontos[pontos.size() - 2], pontos.back());
    }
    if (comprimento == 0) {
        // A hand that does not move makes no events.
        rest(seconds);
        return;
    }
    const long passos = std::max(1L, std::lround(seconds * pointerEventsPerSecond));
    std::size_t trecho = 1;
    double inicioDoTrecho = 0;
    for (long i = 1; i <= passos; ++i) {
        if (seconds > 0) mac_.advance(seconds / static_cast<double>(passos));
        const double andado = comprimento * static_cast<double>(i) / static_cast<double>(passos);
        while (trecho + 1 < pontos.size() &&
               inicioDoTrecho + distancia(pontos[trecho - 1], pontos[trecho]) < andado) {
            inicioDoTrecho += distancia(pontos[trecho - 1], pontos[trecho]);
            ++trecho;
        }
        const double lado = distancia(pontos[trecho - 1], pontos[trecho]);
        const double t = lado > 0 ? std::min(1.0, (andado - inicioDoTrecho) / lado) : 1.0;
        mover(i == passos ? pontos.back() : naTela(entre(pontos[trecho - 1], pontos[trecho], t), telas));
    }
}

bool Person::movePointerOnto(std::string_view text, double seconds) {
    auto item = mac_.menuBar_.find(text);
    if (!item || !item->isVisible() || !mac_.menuBar_.isOnScreen(*item)) return false;
    movePointer({item->frame.midX(), item->frame.midY()}, seconds);
    return true;
}

void Person::rest(double seconds) { mac_.advance(seconds); }

void Person::warpPointer(Point to) { ponteiro_ = naTela(to, mac_.screens_.screens()); }

void Person::keepPointerOnScreens() { warpPointer(ponteiro_); }

void Person::pressButton() {
    if (pressao_) return;
    const Event press{EventType::leftMouseDown, modificadores()};
    auto item = itemEm(ponteiro_);
    if (comando_ && item) {
        // The system takes a Command-press on a status item to move it (aimed at no app of ours: a
        // choice, a Mac does not say).
        pressao_ = Pressao{EventTarget::otherApp, 0, item->id, ponteiro_, nullptr, nullptr};
        entregar(press, EventTarget::otherApp);
        return;
    }
    const EventTarget alvo = alvoEm(ponteiro_);
    pressao_ = Pressao{alvo, 0, 0, ponteiro_, nullptr, nullptr};
    auto despachado = entregar(press, alvo);
    // The press reached the app's own button, which now tracks the click until the release.
    if (pressao_ && alvo == EventTarget::thisApp && despachado && item && item->run != 0)
        pressao_->itemDoApp = item->id;
    if (pressao_ && alvo == EventTarget::thisApp && despachado && !item) {
        if (auto* janela = janelaEm(ponteiro_); janela && janela->contentView) {
            pressao_->raiz = janela->contentView;
            pressao_->botao = botaoEm(ponteiro_);
        }
    }
}

void Person::releaseButton() {
    if (!pressao_) return;
    const Pressao pressao = *pressao_;
    pressao_.reset();
    if (pressao.itemDoApp != 0) {
        auto item = itemEm(ponteiro_);
        if (item && item->id == pressao.itemDoApp)
            click(pressao.itemDoApp, EventType::leftMouseUp, modificadores());
        return;
    }
    if (pressao.botao) {
        // The button's tracking takes the release: it clicks when the pointer is still on it.
        if (botaoEm(ponteiro_) == pressao.botao)
            mac_.callApp(mac_.runNumber(), [&] { pressao.botao->performClick(); });
        return;
    }
    entregar(Event{EventType::leftMouseUp, modificadores()}, pressao.alvo);
    if (pressao.arrastado != 0 && ponteiro_ != pressao.inicio)
        mac_.menuBar_.commandDrag(pressao.arrastado, ponteiro_.x);
}

void Person::holdCommand() {
    if (comando_) return;
    comando_ = true;
    // Flags go to the active app, never this accessory app here (a choice).
    entregar(Event{EventType::flagsChanged, modificadores()}, EventTarget::otherApp);
}

void Person::releaseCommand() {
    if (!comando_) return;
    comando_ = false;
    entregar(Event{EventType::flagsChanged, modificadores()}, EventTarget::otherApp);
}

void Person::rolar(double dx, double dy) {
    entregar(Event{EventType::scrollWheel, modificadores(), dx, dy}, alvoEm(ponteiro_));
}

void Person::scrollWheel(int notches) {
    const int n = std::abs(notches);
    const double sentido = notches > 0 ? 1 : -1;
    for (int i = 0; i < n; ++i) {
        if (i > 0) mac_.advance(entreEntalhes);
        rolar(0, sentido);
    }
}

void Person::swipe(CGFloat deltaY, double seconds, CGFloat deltaX) {
    const long passos = std::max(1L, std::lround(seconds * pointerEventsPerSecond));
    double dx = deltaX / static_cast<double>(passos);
    double dy = deltaY / static_cast<double>(passos);
    for (long i = 0; i < passos; ++i) {
        if (i > 0) mac_.advance(passo);
        rolar(dx, dy);
    }
    // The fingers lift: the gesture ends with no deltas, and momentum carries on.
    mac_.advance(passo);
    rolar(0, 0);
    while (std::max(std::abs(dx), std::abs(dy)) >= fimDoImpulso) {
        mac_.advance(passo);
        rolar(dx, dy);
        dx *= atrito;
        dy *= atrito;
    }
    mac_.advance(passo);
    rolar(0, 0);
}

void Person::touchTrackpad() { rolar(0, 0); }

}  // namespace plataforma::simulada
