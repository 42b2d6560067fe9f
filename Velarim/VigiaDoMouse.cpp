#include "Velarim/VigiaDoMouse.h"

#include <algorithm>

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/Diario.h"
#include "VelarimCore/Barra.h"

namespace velarim {

using namespace plataforma;

namespace {

// Press, release, move, drag, flags and scroll: 0x401066.
constexpr EventMask mascara = eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp) |
                              eventMask(EventType::mouseMoved) | eventMask(EventType::leftMouseDragged) |
                              eventMask(EventType::flagsChanged) | eventMask(EventType::scrollWheel);
static_assert(mascara == 0x401066);

// The arrow's stretch counts this much wider on each side; the extra area, this much around.
constexpr CGFloat folgaDaSeta = 6;
constexpr CGFloat folgaExtraX = 4;
constexpr CGFloat folgaExtraY = 6;

const Screen* telaCom(const std::vector<Screen>& telas, Point p) {
    for (const auto& tela : telas)
        if (tela.frame.contains(p)) return &tela;
    return nullptr;
}

bool comComando(const Event& evento) { return (evento.modifierFlags & ModifierFlags::command) != 0; }

}  // namespace

VigiaDoMouse::VigiaDoMouse(Acoes acoes)
    : posicaoDoMouse([] { return eventMonitors().mouseLocation(); }), acoes_(std::move(acoes)) {}

std::shared_ptr<VigiaDoMouse> VigiaDoMouse::criar(Acoes acoes) {
    auto vigia = std::make_shared<VigiaDoMouse>(std::move(acoes));
    vigia->ligar();
    return vigia;
}

void VigiaDoMouse::ligar() {
    auto self = shared_from_this();
    // Events aimed at other apps reach the global monitor, those aimed at the app's own windows
    // (the arrow, the second bar) only the local one: both are needed to see every movement.
    if (auto global = eventMonitors().addGlobalMonitorForEvents(
            mascara, weakly(self, [](VigiaDoMouse& vigia, const Event& evento) { vigia.tratar(evento); })))
        monitores_.push_back(*global);
    // The local monitor hands the event on unchanged, so the app's windows still get it.
    if (auto local = eventMonitors().addLocalMonitorForEvents(
            mascara,
            [fraco = std::weak_ptr<VigiaDoMouse>(self)](const Event& evento) -> std::optional<Event> {
                if (auto vigia = fraco.lock()) vigia->tratar(evento);
                return evento;
            }))
        monitores_.push_back(*local);
}

VigiaDoMouse::Local VigiaDoMouse::local() const {
    const Point p = posicaoDoMouse();
    const auto& telas = screens().screens();
    const Screen* tela = telaCom(telas, p);
    if (!tela) return {};
    const CGFloat altura =
        std::max(systemStatusBar().thickness(), tela->frame.maxY() - tela->visibleFrame.maxY());

    bool extra = false;
    if (auto area = areaExtra()) extra = area->insetBy(-folgaExtraX, -folgaExtraY).contains(p);
    // Over the second bar's panel (or just around it) counts as in the bar, never on the arrow.
    if (!Barra::naBarra(p, tela->frame, altura)) return {extra, false};

    auto seta = trechoDaSeta();
    if (seta) {
        // The arrow stands as far from the right edge on every screen's bar as where it was measured.
        const CGFloat meio = (seta->lowerBound + seta->upperBound) / 2;
        const Screen* medida = tela;
        for (const auto& t : telas) {
            if (meio >= t.frame.minX() && meio <= t.frame.maxX()) {
                medida = &t;
                break;
            }
        }
        seta = Barra::trechoNaTela(*seta, medida->frame, tela->frame);
    }
    return {true, Barra::naSeta(p, seta, tela->frame, altura, folgaDaSeta)};
}

void VigiaDoMouse::tratar(const Event& evento) {
    const auto tipo = static_cast<unsigned>(evento.type);
    if (tipo < 64 && (tiposJaVistos_ & (std::uint64_t{1} << tipo)) == 0) {
        tiposJaVistos_ |= std::uint64_t{1} << tipo;
        diario().log("primeiro evento do mouse recebido, tipo %{public}lu", static_cast<unsigned long>(tipo));
    }
    switch (evento.type) {
        case EventType::leftMouseDown: {
            const Local agora = local();
            const bool naBarra = agora.naBarra;
            arrasteComComando_ = comComando(evento) && naBarra;
            // A press is no rest: a quick click on the arrow must not be undone by a rest reported
            // after it. The visit's rest counts as spent until the pointer leaves the arrow.
            if (timerAbrir_) timerAbrir_->invalidate();
            timerAbrir_.reset();
            if (agora.nosIcones) avisouParada_ = true;
            if (naBarra && acoes_.clicouNaBarra) acoes_.clicouNaBarra();
            break;
        }
        case EventType::leftMouseUp:
        case EventType::flagsChanged: {
            const bool soltou = evento.type == EventType::leftMouseUp;
            if (!arrasteComComando_ || (!soltou && comComando(evento))) break;
            arrasteComComando_ = false;
            diario().log("arraste com ⌘ na barra terminou (%{public}s)", soltou ? "botão solto" : "⌘ solto");
            if (acoes_.arrastouNaBarra) acoes_.arrastouNaBarra();
            break;
        }
        case EventType::scrollWheel:
            rolou(evento.scrollingDeltaX, evento.scrollingDeltaY);
            break;
        default:
            mexeu();
            break;
    }
}

void VigiaDoMouse::mexeu() {
    const Local agora = local();

    // The rest counts from the first movement onto the arrow: a pending timer is never restarted.
    // Both timers are NSTimer's default-mode ones: behind a menu or an alert of the app they wait,
    // and their late fire asks again where the pointer is.
    if (!agora.nosIcones) {
        if (timerAbrir_) timerAbrir_->invalidate();
        timerAbrir_.reset();
        avisouParada_ = false;
    } else if (!timerAbrir_ && !avisouParada_) {
        timerAbrir_ = mainRunLoop().scheduledTimer(
            esperaParaAbrir, false, weakly(shared_from_this(), [](VigiaDoMouse& vigia, Timer&) {
                vigia.timerAbrir_.reset();
                if (!vigia.local().nosIcones) return;
                vigia.avisouParada_ = true;
                if (vigia.acoes_.parouNosIcones) vigia.acoes_.parouNosIcones();
            }));
    }

    if (agora.naBarra) {
        if (timerFechar_) timerFechar_->invalidate();
        timerFechar_.reset();
        avisouSaida_ = false;
    } else if (!timerFechar_ && !avisouSaida_) {
        timerFechar_ = mainRunLoop().scheduledTimer(
            esperaParaFechar, false, weakly(shared_from_this(), [](VigiaDoMouse& vigia, Timer&) {
                vigia.timerFechar_.reset();
                if (vigia.local().naBarra) return;
                vigia.avisouSaida_ = true;
                if (vigia.acoes_.saiuDaBarra) vigia.acoes_.saiuDaBarra();
            }));
    }
}

void VigiaDoMouse::esquecerSaida() {
    if (local().naBarra) return;
    if (timerFechar_) timerFechar_->invalidate();
    timerFechar_.reset();
    avisouSaida_ = true;
}

void VigiaDoMouse::rolou(double deltaX, double deltaY) {
    const double agora = processInfo().systemUptime();
    const bool depoisDePausa = !ultimaRolagem_ || agora - *ultimaRolagem_ > pausaDaRolagem;
    ultimaRolagem_ = agora;
    if ((deltaX == 0 && deltaY == 0) || !local().nosIcones) return;
    // A scroll on the arrow is no rest, as a press is not: the rest that began on arrival must not
    // undo what the scroll did. The visit's rest counts as spent until the pointer leaves the arrow.
    if (timerAbrir_) timerAbrir_->invalidate();
    timerAbrir_.reset();
    avisouParada_ = true;
    if (depoisDePausa && acoes_.rolouNosIcones) acoes_.rolouNosIcones();
}

}  // namespace velarim
