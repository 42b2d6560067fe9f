#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Plataforma/EventMonitors.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/Valores/Geometry.h"

namespace velarim {

// Watches the mouse over the menu bar, system-wide, and reports five happenings to the app: a rest
// on the arrow, a leave of the bar, a scroll on the arrow, a click in the bar and the end of a
// Command-drag that began in it. It knows nothing of collapsing; it tells where the pointer is
// through local(), which the auto-collapse asks too. One lives for the whole run; its monitors are
// never removed.
class VigiaDoMouse : public std::enable_shared_from_this<VigiaDoMouse> {
public:
    struct Acoes {
        std::function<void()> parouNosIcones;
        std::function<void()> saiuDaBarra;
        std::function<void()> rolouNosIcones;
        std::function<void()> clicouNaBarra;
        std::function<void()> arrastouNaBarra;
    };

    struct Local {
        bool naBarra = false;
        bool nosIcones = false;
    };

    // How long the pointer must rest on the arrow, stay out of the bar, and pause between scrolls.
    static constexpr double esperaParaAbrir = 0.35;
    static constexpr double esperaParaFechar = 0.8;
    static constexpr double pausaDaRolagem = 0.4;

    // A watcher with its two monitors installed; the monitors hold it weakly.
    static std::shared_ptr<VigiaDoMouse> criar(Acoes acoes);

    // Where the pointer is now: in the menu bar of the screen under it, and on the arrow's stretch.
    Local local() const;

    // NSEvent.mouseLocation unless replaced.
    std::function<plataforma::Point()> posicaoDoMouse;
    // A rectangle that counts as part of the bar (the second bar's panel while it shows).
    std::function<std::optional<plataforma::Rect>()> areaExtra = [] {
        return std::optional<plataforma::Rect>();
    };
    // The arrow's stretch, left x … right x, as measured on its screen.
    std::function<std::optional<plataforma::ClosedRange<plataforma::CGFloat>>()> trechoDaSeta = [] {
        return std::optional<plataforma::ClosedRange<plataforma::CGFloat>>();
    };

    // What opens now without the pointer (the shortcut) is no part of a visit the pointer ended
    // before: a leave of the bar still being timed is dropped, and the next is told only once the
    // pointer has been in the bar again.
    void esquecerSaida();

    // The movement and scroll steps, as the event dispatcher runs them.
    void mexeu();
    void rolou(double deltaX, double deltaY);

    // Without monitors: criar installs them.
    explicit VigiaDoMouse(Acoes acoes);

private:
    void ligar();
    void tratar(const plataforma::Event& evento);

    Acoes acoes_;
    std::vector<plataforma::EventMonitor> monitores_;
    std::shared_ptr<plataforma::Timer> timerAbrir_;
    std::shared_ptr<plataforma::Timer> timerFechar_;
    bool avisouParada_ = false;
    // True from the start: no leave is reported before the pointer has been in the bar once.
    bool avisouSaida_ = true;
    // The system's uptime at the last scroll event; absent: never. Uptime, not the date: a date set
    // back by the person must not silence scrolling until the clock catches up.
    std::optional<double> ultimaRolagem_;
    // The event types already seen, one bit each, for the first-event log line.
    std::uint64_t tiposJaVistos_ = 0;
    bool arrasteComComando_ = false;
};

}  // namespace velarim
