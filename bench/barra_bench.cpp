// The rules the mouse and the status menu run often: which spans a collapse hides, and whether the
// pointer is on the arrow. The mouse asks on every movement, so they must stay far below a
// millisecond even on a crowded bar.

#include <benchmark/benchmark.h>
#include <vector>

#include "VelarimCore/Barra.h"

namespace {

using plataforma::CGFloat;
using plataforma::ClosedRange;

std::vector<ClosedRange<CGFloat>> barraCheia(int itens) {
    std::vector<ClosedRange<CGFloat>> trechos;
    CGFloat x = 1382;
    for (int i = 0; i < itens; ++i) {
        CGFloat largura = 22 + (i % 5) * 6;
        trechos.push_back({x - largura, x});
        x -= largura;
    }
    return trechos;
}

void IndicesEscondidos(benchmark::State& estado) {
    auto trechos = barraCheia(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        benchmark::DoNotOptimize(velarim::Barra::indicesEscondidos(trechos, CGFloat{900}));
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(IndicesEscondidos)->Arg(16)->Arg(64)->Arg(256);

void NaSeta(benchmark::State& estado) {
    const auto tela = plataforma::Rect::make(0, 0, 1440, 900);
    const ClosedRange<CGFloat> seta{1230, 1254};
    CGFloat x = 0;
    for (auto _ : estado) {
        x = x > 1440 ? 0 : x + 1.5;
        benchmark::DoNotOptimize(velarim::Barra::naSeta({x, 890}, seta, tela, 24, 6));
    }
}
BENCHMARK(NaSeta);

}  // namespace
