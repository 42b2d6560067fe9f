#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;

TEST(PasseioDoSimulador, TheTourShowsASubmenuChoiceAndAnAlertWithItsPlannedAnswer) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto fotos = maquina.cache() / "pictures";
    EXPECT_THAT(e.saida, HasSubstr("Recolher sozinho > Depois de 5 s"));
    EXPECT_THAT(e.saida, HasSubstr("(the bar now collapses by itself 5 s after it was expanded)"));
    EXPECT_THAT(e.saida, HasSubstr("  alert: Como usar o Quandri\n"));
    EXPECT_THAT(
        e.saida,
        HasSubstr(
            "    buttons: [OK] 1000 (default)\n  (the person reads it for 3 s and presses \"OK\" 1000)\n"
            "  picture: " +
            (fotos / "09-como-usar.png").string()));
    EXPECT_TRUE(std::filesystem::exists(fotos / "08-recolher-sozinho.png"));
    EXPECT_THAT(e.saida, HasSubstr("Quandri quit (run 2 ended)"));
    // The README's example picture.
    EXPECT_TRUE(std::filesystem::exists(fotos / "07-menu.png"));

    // The next tour reads the new delay.
    auto segunda = maquina.rodar({});
    EXPECT_THAT(segunda.saida, HasSubstr("Wait 5 s: the bar collapses by itself"));
}

}  // namespace
}  // namespace quandri_sim::testes
