// What the simulated Mac itself costs as the bar grows, with 10, 30, 100 and 300 items of other apps
// on a screen wide enough for all of them: one pass of pictures (a listing and a screenshot per
// item; it must grow in proportion to the items), and the heap the machine and the app keep after
// 1,000 collapse/expand cycles that follow a warm-up (it must not grow at all, but for the lines of
// the system log, which keeps every one as a Mac's does).

#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/Principal.h"
#include "Velarim/SegundaBarra.h"

namespace {

using namespace plataforma;
using namespace plataforma::simulada;

constexpr CGFloat larguraDoItem = 26;

// `itens` other apps with one item each, side by side on one wide screen.
struct Mesa {
    explicit Mesa(long itens) {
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
    PlatformScope escopo{mac};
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

// The app collapsed with its arrow right of every other item, the second bar on (its pictures taken
// on each expand); each cycle an expand and a collapse by the arrow.
void MilCiclosDeRecolherEExpandir(benchmark::State& estado) {
    for (auto _ : estado) {
        Mesa mesa(estado.range(0));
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
        for (int vez = 0; vez < 100; ++vez) ciclo();
        const double antes = heapEmUso();
        const auto linhasAntes = mesa.mac.log().entries().size();
        const auto inicio = std::chrono::steady_clock::now();
        for (int vez = 0; vez < 1000; ++vez) ciclo();
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        estado.counters["kB_a_mais_por_mil_ciclos"] = (heapEmUso() - antes) / 1e3;
        estado.counters["ms_por_ciclo"] = segundos;
        // The system log keeps every line it is given, as a Mac's does until it rotates.
        estado.counters["linhas_do_log_por_mil_ciclos"] =
            static_cast<double>(mesa.mac.log().entries().size() - linhasAntes);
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
