/*
 * Checks that a run refuses folders whose lock is held. The test takes the lock itself with
 * Trava::tomar and starts the simulator in the same process, so the holder named in the message is
 * the test's own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <variant>

#include "Simulador/Trava.h"
#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;

TEST(TravaDoSimulador, ASecondSimulatorOnTheSameFoldersSaysWhichProcessHoldsThem) {
    MaquinaDaPessoa maquina;
    auto casa = maquina.raiz() / "sim";
    ASSERT_EQ(maquina.rodar({"--home", casa.string()}).codigo, 0);
    const std::string eu = "(process " + std::to_string(::getpid()) + ")";
    {
        // The lock lasts as long as this variable, to the end of the block.
        auto tomada = Trava::tomar(casa);
        ASSERT_TRUE(std::holds_alternative<Trava>(tomada));
        auto e = maquina.rodar({"--fresh", "--home", casa.string()});
        EXPECT_EQ(e.codigo, 1);
        EXPECT_THAT(e.erros, HasSubstr("in use by another quandri-sim " + eu));
        // The refusal comes before --fresh has erased anything from the first run's home.
        EXPECT_TRUE(std::filesystem::exists(casa / "Library" / "Preferences"));
    }
    {
        auto fotos = maquina.raiz() / "fotos";
        std::filesystem::create_directories(fotos);
        // Only the pictures folder is locked; the home is free again.
        auto tomada = Trava::tomar(fotos);
        auto e = maquina.rodar({"--home", casa.string(), "--pictures", fotos.string()});
        EXPECT_EQ(e.codigo, 1);
        EXPECT_THAT(e.erros, HasSubstr("pictures folder " + fotos.string() + " is in use"));
    }
    // Let go at the end of a run: the next one goes ahead.
    EXPECT_EQ(maquina.rodar({"--home", casa.string()}).codigo, 0);
}

}  // namespace
}  // namespace quandri_sim::testes
