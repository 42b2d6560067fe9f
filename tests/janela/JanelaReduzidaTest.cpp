// The window mode on a display smaller than the 2× drawing, so the window shows the screen scaled
// down: what each frame sends is only the part that changed, and the window must still show what a
// whole repaint shows.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

#include "tests/janela/DesktopVirtual.h"

namespace quandri_sim::testes {
namespace {

// The 2880 × 1800 drawing shown at half its size.
constexpr int larguraDoDesktop = 1333;
constexpr int alturaDoDesktop = 777;

TEST(JanelaReduzida, TheChangedPartsSentFrameByFrameShowWhatAWholeRepaintShows) {
    auto desktop = DesktopVirtual::iniciar(larguraDoDesktop, alturaDoDesktop);
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed; \"bash scripts/preparar.sh testes\" installs it";
    std::string modelo = (std::filesystem::temp_directory_path() / "quandri-reduzida-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
    {
        SimuladorNaJanela sim(*desktop, modelo + "/casa");
        ASSERT_NE(sim.janela(), 0u) << "the window never showed";
        // The welcome window, its shadow over the wallpaper, under the pointer as it goes.
        ASSERT_TRUE(sim.esperarLinha("Window: Bem-vindo ao Quandri"));
        sim.tecla("F1");
        for (auto [x, y] : {std::pair{700, 300}, {720, 310}, {300, 12}, {1200, 12}, {900, 500}})
            sim.mover(x, y);
        sim.tecla("F1");
        sim.mover(650, 420);
        // The strip's lines change as the app logs: it hides again, repainting what it covered.
        sim.tecla("F1");
        const auto antes = sim.sondar();
        int largura = 0, altura = 0;
        const auto mostrado = sim.capturar(largura, altura);
        ASSERT_LT(largura, 2880) << "the window is not scaled down";

        sim.expor();
        const auto depois = sim.sondar();
        EXPECT_GT(depois.quadros, antes.quadros) << "the exposure painted no frame";
        const auto inteiro = sim.capturar(largura, altura);
        ASSERT_EQ(mostrado.size(), inteiro.size());
        long diferentes = 0;
        for (std::size_t i = 0; i < mostrado.size(); ++i) diferentes += mostrado[i] != inteiro[i];
        EXPECT_EQ(diferentes, 0) << "pixels of the window that a whole repaint changes";
        EXPECT_EQ(sim.fecharEEsperar(), 0);
    }
    std::filesystem::remove_all(modelo);
}

}  // namespace
}  // namespace quandri_sim::testes
