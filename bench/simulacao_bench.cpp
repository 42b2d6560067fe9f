// What the simulated Mac itself costs as the bar grows, with 10, 30, 100 and 300 items of other apps
// on a screen wide enough for all of them: one pass of pictures (a listing and a screenshot per
// item; it must grow in proportion to the items), one frame of the screen's top as the window mode
// draws it (in proportion too), and the heap the machine and the app keep after
// 1,000 collapse/expand cycles that follow a warm-up (it must not grow at all: the system log, as a
// Mac's, holds a bounded number of lines, which the warm-up fills). The heap in use moves by some
// bytes as the allocator splits and reuses its chunks; the count of the program's own blocks alive
// does not.

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/Principal.h"
#include "Velarim/SegundaBarra.h"

namespace {

std::atomic<long> blocosVivos{0};

}  // namespace

// Counts the blocks the program's own code holds. Kept out of line: inlined, the compiler pairs its
// malloc with the library's own deletes and warns.
[[gnu::noinline]] void* operator new(std::size_t tamanho) {
    if (void* p = std::malloc(tamanho == 0 ? 1 : tamanho)) {
        blocosVivos.fetch_add(1, std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p) blocosVivos.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace plataforma;
using namespace plataforma::simulada;

constexpr CGFloat larguraDoItem = 26;

SimulatedMacOptions opcoes(std::size_t linhasDoLog) {
    SimulatedMacOptions o;
    o.logCapacity = linhasDoLog;
    return o;
}

// `itens` other apps with one item each, side by side on one wide screen.
struct Mesa {
    explicit Mesa(long itens, std::size_t linhasDoLog = SimulatedLog::defaultCapacity)
        : mac(opcoes(linhasDoLog)) {
        const CGFloat largura = 400 + larguraDoItem * static_cast<CGFloat>(itens);
        Screen tela;
        tela.frame = Rect::make(0, 0, largura, 900);
        tela.visibleFrame = Rect::make(0, 0, largura, 876);
        mac.setScreens({tela});
        mac.privacyGrants().setAccessibilityTrusted(true);
        mac.privacyGrants().setScreenCaptureAllowed(true);
        CGFloat posicao = 60;
        for (long a = 0; a < itens; ++a) {
            const std::string dono = "com.exemplo.app" + std::to_string(a);
            mac.addApp(dono, "App " + std::to_string(a));
            mac.addStatusItem(
                {dono, "I" + std::to_string(a), larguraDoItem, "Item-0", posicao, "I" + std::to_string(a)});
            posicao += larguraDoItem;
        }
    }
    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
};

double heapEmUso() { return static_cast<double>(mallinfo2().uordblks); }

void PasseDeFotos(benchmark::State& estado) {
    Mesa mesa(estado.range(0));
    mesa.mac.launch([] { sharedApplication().run(); });
    mesa.mac.runUntilIdle();
    velarim::SegundaBarra barra;
    const auto itens = velarim::ItensDaBarra::todos();
    for (auto _ : estado) {
        barra.guardarFotos(itens);
        mesa.mac.advance(1 + 0.03 * static_cast<double>(itens.size()));
    }
    estado.counters["itens"] = static_cast<double>(itens.size());
    estado.counters["fotos"] = static_cast<double>(barra.fotos.size());
    estado.counters["us_por_item"] =
        benchmark::Counter(static_cast<double>(itens.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PasseDeFotos)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The top 100 points of the wide screen, at 2 pixels a point, the pointer on the bar: the items
// and whatever the frame costs for each.
void QuadroDaBarra(benchmark::State& estado) {
    Mesa mesa(estado.range(0));
    mesa.mac.advance(1);
    PictureOptions opcoes;
    opcoes.height = 100;
    opcoes.pointer = Point{200, 890};
    for (auto _ : estado) {
        auto quadro = drawTopOfScreen(mesa.mac, opcoes);
        if (!quadro) {
            estado.SkipWithError("no screen to draw");
            return;
        }
        benchmark::DoNotOptimize(cairo_image_surface_get_data(quadro->surface()));
    }
    estado.counters["us_por_item"] =
        benchmark::Counter(static_cast<double>(estado.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(QuadroDaBarra)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The app collapsed with its arrow right of every other item, the second bar on (its pictures taken
// on each expand); each cycle an expand and a collapse by the arrow.
void MilCiclosDeRecolherEExpandir(benchmark::State& estado) {
    // Fewer lines than the warm-up writes, so the log is full before the heap is first read.
    constexpr std::size_t linhasDoLog = 200;
    for (auto _ : estado) {
        Mesa mesa(estado.range(0), linhasDoLog);
        mesa.mac.appDefaults().setBool("jaExplicou", true);
        mesa.mac.appDefaults().setInteger("recolherDepois", 0);
        mesa.mac.appDefaults().setBool("segundaBarra", true);
        mesa.mac.launch(velarim::principal);
        mesa.mac.advance(4);
        auto ciclo = [&mesa] {
            mesa.mac.person().leftClick("Mostrar ícones escondidos");
            mesa.mac.advance(1.5);
            mesa.mac.person().leftClick("Esconder ícones");
            mesa.mac.advance(1);
        };
        for (int vez = 0; vez < 300; ++vez) ciclo();
        const double antes = heapEmUso();
        const long blocosAntes = blocosVivos.load();
        const auto linhasAntes = mesa.mac.log().nextNumber();
        const auto inicio = std::chrono::steady_clock::now();
        for (int vez = 0; vez < 1000; ++vez) ciclo();
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // Read before the counters below take their own blocks.
        const double aMais = heapEmUso() - antes;
        const long blocosAMais = blocosVivos.load() - blocosAntes;
        estado.counters["kB_a_mais_por_mil_ciclos"] = aMais / 1e3;
        estado.counters["blocos_a_mais_por_mil_ciclos"] = static_cast<double>(blocosAMais);
        estado.counters["ms_por_ciclo"] = segundos;
        // The lines written; the log held no more than its capacity of them.
        estado.counters["linhas_do_log_por_mil_ciclos"] =
            static_cast<double>(mesa.mac.log().nextNumber() - linhasAntes);
        estado.counters["linhas_guardadas"] = static_cast<double>(mesa.mac.log().entries().size());
        estado.counters["capturas_guardadas"] =
            static_cast<double>(mesa.mac.screenCapture().captures().size());
    }
}
BENCHMARK(MilCiclosDeRecolherEExpandir)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
