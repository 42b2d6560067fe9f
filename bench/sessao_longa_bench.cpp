// A long interactive session: thousands of quit-app / launch cycles and of menus opened and closed.
// Each slice's time and the heap in use after it are reported; a session that keeps what it no
// longer needs shows later slices slower than the first, or the heap growing slice after slice.
// The system log keeps a window of the last lines (the simulator's own bound), which fills over the
// first thousands of cycles and then stays as large: bytes_a_mais_por_ciclo compares the highest
// heap of the later slices with that of the earlier ones after the first two, so a bounded record
// that fills and empties peaks alike in both and reads about 0, while one that keeps an entry of N
// bytes a cycle reads about N. Run the release build: bench/sessao_longa_bench.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <malloc.h>
#include <ostream>
#include <string>
#include <vector>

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
// time per cycle, the heap after the first and after the last slice, and how much the heap's peak
// grew from the earlier to the later slices after the warm-up.
void sessao(benchmark::State& estado, const char* comando, const char* volta) {
    const long fatias = 10;
    const long aquecimento = 2;
    const long porFatia = estado.range(0) / fatias;
    for (auto _ : estado) {
        Ralo ralo;
        std::ostream saida(&ralo);
        Maquina maquina(Opcoes{}, std::filesystem::path(), saida);
        maquina.abrirOApp();
        maquina.esperar(3);
        Interativo interativo(maquina);
        double primeira = 0, ultima = 0;
        std::vector<double> heaps;
        for (long f = 0; f < fatias; ++f) {
            auto inicio = std::chrono::steady_clock::now();
            for (long i = 0; i < porFatia; ++i) {
                interativo.executar(comando);
                interativo.executar(volta);
            }
            double segundos =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            if (f == 0) primeira = segundos;
            ultima = segundos;
            heaps.push_back(heapEmUso());
        }
        const auto meio = heaps.begin() + aquecimento + (fatias - aquecimento) / 2;
        const double picoAntes = *std::max_element(heaps.begin() + aquecimento, meio);
        const double picoDepois = *std::max_element(meio, heaps.end());
        const double ciclosEntreAsMetades = static_cast<double>((fatias - aquecimento) / 2 * porFatia);
        estado.counters["us_por_ciclo_1a_fatia"] = primeira / static_cast<double>(porFatia) * 1e6;
        estado.counters["us_por_ciclo_ultima_fatia"] = ultima / static_cast<double>(porFatia) * 1e6;
        estado.counters["heap_MB_apos_1a_fatia"] = heaps.front() / 1e6;
        estado.counters["heap_MB_no_fim"] = heaps.back() / 1e6;
        estado.counters["bytes_a_mais_por_ciclo"] = (picoDepois - picoAntes) / ciclosEntreAsMetades;
        estado.counters["linhas_do_log"] = static_cast<double>(maquina.mac().log().entries().size());
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void CiclosDeAbrir(benchmark::State& estado) { sessao(estado, "quit-app", "launch"); }
BENCHMARK(CiclosDeAbrir)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

void MenusAbertos(benchmark::State& estado) { sessao(estado, "right-click", "close-menu"); }
BENCHMARK(MenusAbertos)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
