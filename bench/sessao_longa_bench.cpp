// A long interactive session: thousands of quit-app / launch cycles and of menus opened and closed.
// Each slice's time and the heap in use after it are reported; a session that keeps what it no
// longer needs shows later slices slower than the first, or the heap growing slice after slice.
// Run the release build: bench/sessao_longa_bench.

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <malloc.h>
#include <ostream>
#include <string>

#include "Simulador/Interativo.h"
#include "Simulador/Maquina.h"

namespace {

using quandri_sim::Interativo;
using quandri_sim::Maquina;
using quandri_sim::Opcoes;

// What the simulator prints goes nowhere: only its own work is measured.
class Ralo final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

double heapEmUso() { return static_cast<double>(mallinfo2().uordblks); }

// Runs `fatias` slices of `porFatia` cycles of the commands; reports the first and the last slice's
// time per cycle and the heap after the first and after the last slice.
void sessao(benchmark::State& estado, const char* comando, const char* volta) {
    const long fatias = 10;
    const long porFatia = estado.range(0) / fatias;
    for (auto _ : estado) {
        Ralo ralo;
        std::ostream saida(&ralo);
        Maquina maquina(Opcoes{}, std::filesystem::path(), saida);
        maquina.abrirOApp();
        maquina.esperar(3);
        Interativo interativo(maquina);
        double primeira = 0, ultima = 0, heapDepoisDaPrimeira = 0, heapNoFim = 0;
        for (long f = 0; f < fatias; ++f) {
            auto inicio = std::chrono::steady_clock::now();
            for (long i = 0; i < porFatia; ++i) {
                interativo.executar(comando);
                interativo.executar(volta);
            }
            double segundos =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            if (f == 0) {
                primeira = segundos;
                heapDepoisDaPrimeira = heapEmUso();
            }
            ultima = segundos;
        }
        heapNoFim = heapEmUso();
        estado.counters["us_por_ciclo_1a_fatia"] = primeira / static_cast<double>(porFatia) * 1e6;
        estado.counters["us_por_ciclo_ultima_fatia"] = ultima / static_cast<double>(porFatia) * 1e6;
        estado.counters["heap_MB_apos_1a_fatia"] = heapDepoisDaPrimeira / 1e6;
        estado.counters["heap_MB_no_fim"] = heapNoFim / 1e6;
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void CiclosDeAbrir(benchmark::State& estado) { sessao(estado, "quit-app", "launch"); }
BENCHMARK(CiclosDeAbrir)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

void MenusAbertos(benchmark::State& estado) { sessao(estado, "right-click", "close-menu"); }
BENCHMARK(MenusAbertos)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
