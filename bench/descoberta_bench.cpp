// What seeing the bar costs on the built-in desktop, with each Accessibility round trip taking its
// millisecond: the round trips per item of a first discovery and of a later one (the app keeps
// each app's extras bar in between; the goal is at most 2), and how long an expand, the rest that
// opens the second bar and a click in it hold the main thread in Accessibility (the goal is under
// a millisecond).

#include <benchmark/benchmark.h>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/Principal.h"

namespace {

using namespace plataforma;
using namespace plataforma::simulada;
namespace ItensDaBarra = velarim::ItensDaBarra;

struct Mesa {
    Mesa() {
        installBuiltInDesktop(mac);
        mac.privacyGrants().setAccessibilityTrusted(true);
        mac.privacyGrants().setScreenCaptureAllowed(true);
    }
    int eu() const { return mac.runs().back().processIdentifier; }
    // One discovery from the app's main queue, run to its end; the items it found.
    std::size_t descobrir() {
        std::size_t achados = 0;
        mainRunLoop().async([&achados] {
            ItensDaBarra::descobrir(ItensDaBarra::Para::diagnostico,
                                    [&achados](const auto& itens) { achados = itens.size(); });
        });
        mac.advance(1);
        return achados;
    }
    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
};

void porItem(benchmark::State& estado, long idas, std::size_t itens, long descobertas) {
    estado.counters["itens"] = static_cast<double>(itens);
    estado.counters["idas_por_item"] = static_cast<double>(idas) / static_cast<double>(descobertas) /
                                       static_cast<double>(itens == 0 ? 1 : itens);
}

// Each run of a bare app starts with nothing kept.
void DescobertaPrimeira(benchmark::State& estado) {
    Mesa mesa;
    long idas = 0;
    long descobertas = 0;
    std::size_t itens = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!mesa.mac.runs().empty() && mesa.mac.runs().back().end == RunEnd::running) mesa.mac.quitApp();
        mesa.mac.launch([] { sharedApplication().run(); });
        mesa.mac.runUntilIdle();
        const long antes = mesa.mac.accessibility().roundTripsBy(mesa.eu());
        estado.ResumeTiming();
        itens = mesa.descobrir();
        idas += mesa.mac.accessibility().roundTripsBy(mesa.eu()) - antes;
        ++descobertas;
    }
    porItem(estado, idas, itens, descobertas);
}
BENCHMARK(DescobertaPrimeira)->Unit(benchmark::kMicrosecond);

void DescobertaSeguinte(benchmark::State& estado) {
    Mesa mesa;
    mesa.mac.launch([] { sharedApplication().run(); });
    mesa.mac.runUntilIdle();
    mesa.descobrir();
    const long antes = mesa.mac.accessibility().roundTripsBy(mesa.eu());
    long descobertas = 0;
    std::size_t itens = 0;
    for (auto _ : estado) {
        itens = mesa.descobrir();
        ++descobertas;
    }
    porItem(estado, mesa.mac.accessibility().roundTripsBy(mesa.eu()) - antes, itens, descobertas);
}
BENCHMARK(DescobertaSeguinte)->Unit(benchmark::kMicrosecond);

// The real app, its arrow before the system's items; the flows as the person makes them.
struct AppNaMesa : Mesa {
    AppNaMesa() {
        mac.launch(velarim::principal);
        mac.advance(2);
        mac.person().commandDrag("Esconder ícones", 1250);
        mac.advance(1);
        mac.quitApp();
        mac.appDefaults().setInteger("recolherDepois", 0);
        mac.launch(velarim::principal);
        mac.advance(4);
    }
    double bloqueado() { return mac.accessibility().mainThreadBlockedSeconds(); }
};

void principal(benchmark::State& estado, double segundos, long vezes) {
    estado.counters["principal_bloqueado_ms"] = 1000 * segundos / static_cast<double>(vezes == 0 ? 1 : vezes);
}

void PrincipalBloqueadoAoAbrir(benchmark::State& estado) {
    AppNaMesa mesa;
    double bloqueado = 0;
    long vezes = 0;
    for (auto _ : estado) {
        const double antes = mesa.bloqueado();
        mesa.mac.person().leftClick("Mostrar ícones escondidos");
        mesa.mac.advance(1.5);
        bloqueado += mesa.bloqueado() - antes;
        ++vezes;
        estado.PauseTiming();
        mesa.mac.person().leftClick("Esconder ícones");
        mesa.mac.advance(1);
        estado.ResumeTiming();
    }
    principal(estado, bloqueado, vezes);
}
BENCHMARK(PrincipalBloqueadoAoAbrir)->Unit(benchmark::kMillisecond);

void PrincipalBloqueadoNaAbertura(benchmark::State& estado) {
    AppNaMesa mesa;
    double bloqueado = 0;
    long vezes = 0;
    for (auto _ : estado) {
        mesa.mac.quitApp();
        const double antes = mesa.bloqueado();
        mesa.mac.launch(velarim::principal);
        mesa.mac.advance(4);
        bloqueado += mesa.bloqueado() - antes;
        ++vezes;
    }
    principal(estado, bloqueado, vezes);
}
BENCHMARK(PrincipalBloqueadoNaAbertura)->Unit(benchmark::kMillisecond);

// The rest on the arrow that opens the second bar, then a click on its first button.
void PrincipalBloqueadoNaSegundaBarra(benchmark::State& estado) {
    AppNaMesa mesa;
    mesa.mac.appDefaults().setBool("segundaBarra", true);
    double naFaixa = 0;
    double noClique = 0;
    long vezes = 0;
    for (auto _ : estado) {
        auto seta = mesa.mac.findItem("Mostrar ícones escondidos");
        if (!seta) break;
        mesa.mac.person().movePointer({720, 450}, 0.2);
        double antes = mesa.bloqueado();
        mesa.mac.person().movePointer({seta->frame.midX(), seta->frame.midY()}, 0.2);
        mesa.mac.person().rest(0.6);
        naFaixa += mesa.bloqueado() - antes;
        antes = mesa.bloqueado();
        mesa.mac.person().movePointerOntoWindowButton([](const Button&) { return true; });
        mesa.mac.person().clickButton();
        mesa.mac.advance(5);
        noClique += mesa.bloqueado() - antes;
        ++vezes;
    }
    estado.counters["principal_bloqueado_ms_faixa"] = 1000 * naFaixa / static_cast<double>(vezes ? vezes : 1);
    estado.counters["principal_bloqueado_ms_clique"] =
        1000 * noClique / static_cast<double>(vezes ? vezes : 1);
}
BENCHMARK(PrincipalBloqueadoNaSegundaBarra)->Unit(benchmark::kMillisecond);

}  // namespace
