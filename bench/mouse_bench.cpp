// One mouse-moved event through the app's whole path: the monitor's handler, the watcher's
// dispatcher and movement step, and the pointer's place on two screens with both hooks installed
// (the arrow's span from its window, the second bar's area). Every movement of the pointer,
// system-wide, takes this path: a mouse polled at 1000 Hz leaves 1 ms an event, and the path must
// stay far below that, without allocating. The time the simulated pointer's move takes is reported
// apart from the app's handler's (the event's delivery and everything the app does with it). Each case keeps
// the watcher in a steady state (its timers already settled), as the pointer is almost always.

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/Principal.h"

namespace {

std::atomic<long> alocacoes{0};

}  // namespace

// Counts every allocation of the program, so a case can tell how many its events made. Kept out of
// line: inlined, the compiler pairs its malloc with the library's own deletes and warns.
[[gnu::noinline]] void* operator new(std::size_t tamanho) {
    alocacoes.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(tamanho == 0 ? 1 : tamanho)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using plataforma::Point;
using plataforma::simulada::EventTarget;
using plataforma::simulada::SimulatedMac;

// The app collapsed on the built-in desktop with its second screen, the pointer brought to where
// the case needs it.
struct Mesa {
    SimulatedMac mac;
    plataforma::PlatformScope escopo{mac.platform()};

    Mesa() {
        plataforma::simulada::installBuiltInDesktop(mac, {.secondScreen = true});
        mac.appDefaults().setBool("jaExplicou", true);
        mac.appDefaults().setBool("segundaBarra", false);
        mac.launch(velarim::principal);
        mac.advance(3);
    }
    // The collapsed arrow's middle, on the first screen.
    std::optional<Point> seta() const {
        auto item = mac.findItem("Mostrar ícones escondidos");
        if (!item) return std::nullopt;
        return Point{item->frame.midX(), item->frame.midY()};
    }
};

// Moves the pointer between the points, one event each, and reports the cost per event.
void mover(benchmark::State& estado, Mesa& mesa, std::array<Point, 2> pontos, EventTarget alvo) {
    auto& person = mesa.mac.person();
    auto* monitores = mesa.mac.eventMonitorsRecord();
    if (!monitores) {
        estado.SkipWithError("the app is not running");
        return;
    }
    const plataforma::Event movido{plataforma::EventType::mouseMoved, 0};
    // Settle the watcher's timers for this place first.
    for (int i = 0; i < 4; ++i) {
        person.warpPointer(pontos[i % 2]);
        monitores->deliver(movido, alvo);
    }
    mesa.mac.advance(1);
    bool ouviu = false;
    for (const auto& entrada : mesa.mac.log().entries())
        ouviu = ouviu || entrada.text == "primeiro evento do mouse recebido, tipo 5";
    if (!ouviu) {
        estado.SkipWithError("the watcher heard no movement");
        return;
    }

    if (alocacoes.load() == 0) {
        estado.SkipWithError("allocations are not being counted");
        return;
    }
    std::size_t i = 0;
    const long antes = alocacoes.load();
    // The simulated pointer's move and the app's handling of the event, timed apart.
    using Relogio = std::chrono::steady_clock;
    Relogio::duration noPonteiro{}, noManipulador{};
    for (auto _ : estado) {
        const auto inicio = Relogio::now();
        person.warpPointer(pontos[++i % 2]);
        const auto movido_ = Relogio::now();
        benchmark::DoNotOptimize(monitores->deliver(movido, alvo));
        noManipulador += Relogio::now() - movido_;
        noPonteiro += movido_ - inicio;
    }
    const long feitas = alocacoes.load() - antes;
    const auto porEvento = [&estado](Relogio::duration total) {
        return std::chrono::duration<double, std::nano>(total).count() /
               static_cast<double>(estado.iterations());
    };
    estado.counters["ponteiro_simulado_ns"] = porEvento(noPonteiro);
    estado.counters["manipulador_do_app_ns"] = porEvento(noManipulador);
    estado.counters["alocacoes_por_evento"] =
        benchmark::Counter(static_cast<double>(feitas) / static_cast<double>(estado.iterations()));
    estado.SetItemsProcessed(static_cast<std::int64_t>(estado.iterations()));
}

// Along another app's items in the bar of the second screen: in the bar, off the arrow.
void NaBarraDaSegundaTela(benchmark::State& estado) {
    Mesa mesa;
    mover(estado, mesa, {Point{2000, 1000}, Point{2300, 1000}}, EventTarget::otherApp);
}
BENCHMARK(NaBarraDaSegundaTela);

// On the arrow, its rest already reported: the app's own window, so the local monitor.
void NaSeta(benchmark::State& estado) {
    Mesa mesa;
    auto s = mesa.seta();
    if (!s) {
        estado.SkipWithError("the bar did not collapse");
        return;
    }
    mover(estado, mesa, {Point{s->x - 3, s->y}, Point{s->x + 3, s->y}}, EventTarget::thisApp);
}
BENCHMARK(NaSeta);

// On the desktop of the second screen, its leave already reported.
void NaMesa(benchmark::State& estado) {
    Mesa mesa;
    mover(estado, mesa, {Point{2000, 400}, Point{2400, 300}}, EventTarget::otherApp);
}
BENCHMARK(NaMesa);

}  // namespace
