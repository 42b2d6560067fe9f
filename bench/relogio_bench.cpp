// The virtual clock carries every delayed block of a scenario; a long simulator session schedules
// hundreds of thousands. Scheduling and running must stay cheap per task.

#include <benchmark/benchmark.h>

#include "Plataforma/Simulada/Machine/VirtualClock.h"

namespace {

void AgendarERodar(benchmark::State& estado) {
    const auto tarefas = estado.range(0);
    for (auto _ : estado) {
        plataforma::simulada::VirtualClock relogio;
        long rodadas = 0;
        for (long i = 0; i < tarefas; ++i)
            relogio.after(static_cast<double>(i % 97) * 0.01, [&] { ++rodadas; });
        relogio.advance(1);
        benchmark::DoNotOptimize(rodadas);
    }
    estado.SetItemsProcessed(estado.iterations() * tarefas);
}
BENCHMARK(AgendarERodar)->Arg(1000)->Arg(100000);

}  // namespace
