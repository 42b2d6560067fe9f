// todos() reads every app's items through Accessibility on the main thread, and on a Mac every
// round trip to another app costs time there: this measures a call over a crowded desktop, and
// how many round trips each item costs (the target is at most 2).

#include <benchmark/benchmark.h>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/ItensDaBarra.h"

namespace {

using namespace plataforma;
using namespace plataforma::simulada;

constexpr int Apps = 30;

// 30 apps with 2 or 3 items each, and a running app to read them. With `comFilhos`, the items of
// every `comFilhos`-th app have a child that names them, as the system's items do.
struct Mesa {
    explicit Mesa(int comFilhos) {
        mac.privacyGrants().setAccessibilityTrusted(true);
        double posicao = 60;
        for (int a = 0; a < Apps; ++a) {
            const std::string dono = "com.exemplo.app" + std::to_string(a);
            mac.addApp(dono, "App " + std::to_string(a));
            for (int i = 0; i < 2 + a % 2; ++i) {
                const std::string titulo = "I" + std::to_string(a) + "." + std::to_string(i);
                auto id = mac.addStatusItem({dono, titulo, 20, "Item-" + std::to_string(i), posicao, titulo});
                if (comFilhos > 0 && a % comFilhos == 0)
                    mac.accessibility().item(id).children = {"com.exemplo.extra." + titulo};
                posicao += 20;
                ++itens;
            }
        }
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
    long itens = 0;
};

void Todos(benchmark::State& estado) {
    Mesa mesa(static_cast<int>(estado.range(0)));
    const int eu = mesa.mac.runs().back().processIdentifier;
    const long antes = mesa.mac.accessibility().roundTripsBy(eu);
    std::size_t achados = 0;
    for (auto _ : estado) {
        auto itens = velarim::ItensDaBarra::todos();
        achados = itens.size();
        benchmark::DoNotOptimize(itens);
    }
    const double idas = static_cast<double>(mesa.mac.accessibility().roundTripsBy(eu) - antes);
    estado.counters["itens"] = static_cast<double>(achados);
    estado.counters["idas_por_item"] =
        idas / static_cast<double>(estado.iterations()) / static_cast<double>(mesa.itens);
}
// 0: no item has a child; 10: every tenth app's items do, about as many as a desktop's system
// items; 1: every item does, the worst case.
BENCHMARK(Todos)->ArgName("apps_com_filhos_a_cada")->Arg(0)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
