// One frame of the window mode: the whole 1440 × 900 screen drawn at 2 pixels a point by the
// pictures' code, as the window draws it at each turn that may have changed something, and the
// comparison with the frame shown before, which decides whether the window is painted at all.
// The pointer moves at the display's rate, so a frame must stay well under its 16 ms. The window's
// cases draw the frame, hold it against the last one and send the part that changed to a real X
// window, and wait for the display to take it: run them on a display (`xvfb-run`); with none they
// say so.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Windows/Pictures.h"
#include "Simulador/JanelaX11.h"
#include "Simulador/QuadroDaJanela.h"
#include "Velarim/Principal.h"

namespace {

using plataforma::simulada::SimulatedMac;

// The app running on the built-in desktop; with the welcome window up when asked (its first launch).
struct Mesa {
    SimulatedMac mac;
    plataforma::PlatformScope escopo{mac.platform()};

    explicit Mesa(bool boasVindas) {
        plataforma::simulada::installBuiltInDesktop(mac);
        if (!boasVindas) mac.appDefaults().setBool("jaExplicou", true);
        mac.launch(velarim::principal);
        mac.advance(3);
    }
};

plataforma::simulada::PictureOptions opcoesDaJanela(SimulatedMac& mac) {
    plataforma::simulada::PictureOptions opcoes;
    opcoes.pointer = mac.person().pointerLocation();
    if (auto tela = mac.screens().originScreen()) opcoes.height = tela->frame.height();
    return opcoes;
}

// Arg 0: the bar over the wallpaper; 1: the welcome window over it.
void QuadroDaTelaInteira(benchmark::State& estado) {
    // As the window mode's process keeps its frames' memory.
    quandri_sim::QuadroDaJanela::guardarMemoriaDosQuadros();
    Mesa mesa(estado.range(0) == 1);
    const auto opcoes = opcoesDaJanela(mesa.mac);
    for (auto _ : estado) {
        auto quadro = plataforma::simulada::drawTopOfScreen(mesa.mac, opcoes);
        if (!quadro) {
            estado.SkipWithError("no screen to draw");
            return;
        }
        cairo_surface_flush(quadro->surface());
        benchmark::DoNotOptimize(cairo_image_surface_get_data(quadro->surface()));
    }
    estado.SetItemsProcessed(static_cast<std::int64_t>(estado.iterations()));
}
BENCHMARK(QuadroDaTelaInteira)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The test that keeps an unchanged frame off the window: the new frame against the last one.
void ComparacaoComOQuadroAnterior(benchmark::State& estado) {
    Mesa mesa(false);
    auto quadro = plataforma::simulada::drawTopOfScreen(mesa.mac, opcoesDaJanela(mesa.mac));
    if (!quadro) {
        estado.SkipWithError("no screen to draw");
        return;
    }
    cairo_surface_flush(quadro->surface());
    const unsigned char* dados = cairo_image_surface_get_data(quadro->surface());
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(quadro->surface())) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(quadro->surface()));
    std::vector<unsigned char> anterior(dados, dados + bytes);
    for (auto _ : estado) benchmark::DoNotOptimize(std::memcmp(anterior.data(), dados, bytes));
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
}
BENCHMARK(ComparacaoComOQuadroAnterior)->Unit(benchmark::kMillisecond);

// One window for every run of the cases, as the simulator has one: a display takes a moment to
// let a new client in after another left.
std::variant<std::unique_ptr<quandri_sim::JanelaX11>, std::string>& janelaDoBench(int largura, int altura) {
    static auto conexao = [&]() -> std::variant<std::unique_ptr<quandri_sim::JanelaX11>, std::string> {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return std::string("no X display (run under xvfb-run)");
        auto c = quandri_sim::JanelaX11::conectar(display);
        if (auto* janela = std::get_if<std::unique_ptr<quandri_sim::JanelaX11>>(&c))
            (*janela)->mostrar(largura, altura);
        return c;
    }();
    return conexao;
}

// The window mode's frame as the pointer moves across the screen's top, one frame a step: arg 0
// the bar alone, 1 the welcome window too.
void QuadroNaJanela(benchmark::State& estado) {
    Mesa mesa(estado.range(0) == 1);
    auto opcoes = opcoesDaJanela(mesa.mac);
    auto primeiro = plataforma::simulada::drawTopOfScreen(mesa.mac, opcoes);
    if (!primeiro) {
        estado.SkipWithError("no screen to draw");
        return;
    }
    auto& conexao = janelaDoBench(primeiro->pixelWidth(), primeiro->pixelHeight());
    if (auto* erro = std::get_if<std::string>(&conexao)) {
        estado.SkipWithError(erro->c_str());
        return;
    }
    auto& janela = *std::get<std::unique_ptr<quandri_sim::JanelaX11>>(conexao);
    quandri_sim::QuadroDaJanela quadros(janela);
    quadros.mostrar(std::move(primeiro), {}, true);
    janela.sincronizar();
    int passo = 0;
    for (auto _ : estado) {
        opcoes.pointer = plataforma::Point{300.0 + 7 * (passo++ % 100), 880};
        quadros.mostrar(plataforma::simulada::drawTopOfScreen(mesa.mac, opcoes), {}, false);
        janela.sincronizar();
    }
    estado.SetItemsProcessed(static_cast<std::int64_t>(estado.iterations()));
}
BENCHMARK(QuadroNaJanela)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
