// The second bar's pictures: one pass of guardarFotos over 20 hidden items (a listing and 20
// screenshots, each drawn by the simulated Mac), the strip opened over those 20 items with their
// pictures, and the cache's size after 10,000 expands of a bar whose one item shows a new title every
// time (it must stay flat).

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/SegundaBarra.h"

namespace {

using namespace plataforma;
using namespace plataforma::simulada;

// Other apps with one item each, all on screen left of where a divider would stand, and a running
// app to picture them.
struct Mesa {
    explicit Mesa(int apps) {
        mac.privacyGrants().setAccessibilityTrusted(true);
        mac.privacyGrants().setScreenCaptureAllowed(true);
        double posicao = 60;
        for (int a = 0; a < apps; ++a) {
            const std::string dono = "com.exemplo.app" + std::to_string(a);
            mac.addApp(dono, "App " + std::to_string(a));
            mac.addStatusItem(
                {dono, "I" + std::to_string(a), 26, "Item-0", posicao, "I" + std::to_string(a)});
            posicao += 26;
        }
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
};

void UmPasseDeFotos(benchmark::State& estado) {
    Mesa mesa(20);
    velarim::SegundaBarra barra;
    const auto itens = velarim::ItensDaBarra::todos();
    for (auto _ : estado) {
        barra.guardarFotos(itens);
        mesa.mac.advance(1);
    }
    estado.counters["itens"] = static_cast<double>(itens.size());
    estado.counters["fotos"] = static_cast<double>(barra.fotos.size());
}
BENCHMARK(UmPasseDeFotos)->Unit(benchmark::kMillisecond);

// What a rest on the collapsed arrow costs once the divider is glued: the hidden items read through
// Accessibility, and the strip made of their pictures, laid out and put on the screen.
void AbrirASegundaBarra(benchmark::State& estado) {
    Mesa mesa(20);
    velarim::SegundaBarra barra;
    barra.guardarFotos(velarim::ItensDaBarra::todos());
    mesa.mac.advance(1);
    // Right of every item: all 20 count as hidden.
    CGFloat divisa = 0;
    for (const auto& item : velarim::ItensDaBarra::todos()) divisa = std::max(divisa, item.quadro.maxX());
    const Screen tela = mesa.mac.screens().screens().front();
    for (auto _ : estado) {
        barra.mostrar(velarim::ItensDaBarra::escondidos(divisa), divisa + 30, tela);
        benchmark::DoNotOptimize(barra.painel->frame());
    }
    estado.counters["botoes"] = static_cast<double>(barra.itens.size());
    estado.counters["fotos"] = static_cast<double>(barra.fotos.size());
}
BENCHMARK(AbrirASegundaBarra)->Unit(benchmark::kMicrosecond);

void FotosDepoisDeDezMilAberturas(benchmark::State& estado) {
    for (auto _ : estado) {
        Mesa mesa(3);
        velarim::SegundaBarra barra;
        auto contador = mesa.mac.menuBar().find("I0");
        for (int vez = 0; vez < 10000; ++vez) {
            mesa.mac.menuBar().setTitle(*contador, std::to_string(vez) + "%");
            barra.guardarFotos(velarim::ItensDaBarra::todos());
            mesa.mac.advance(0.2);
        }
        estado.counters["fotos"] = static_cast<double>(barra.fotos.size());
    }
}
BENCHMARK(FotosDepoisDeDezMilAberturas)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
