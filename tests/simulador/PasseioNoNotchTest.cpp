// The tour on a notched laptop: the arrow the bar first puts under the notch is put in sight, and
// every step that needs it can reach it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(PasseioNoNotch, TheArrowIsPutInSightAndEveryCollapseTheTourMakesWorks) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--notch"});
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("pondo-a ao lado dos ícones do sistema em 171.0"));
    EXPECT_THAT(e.saida, HasSubstr("seta à vista em x=1142.0"));
    EXPECT_THAT(e.saida, Not(HasSubstr("Não deu para recolher agora")));
    EXPECT_THAT(e.saida, Not(HasSubstr("não recolheu")));
    // The relaunch collapses, the drag between Wi-Fi and Bateria takes the divider along, and the
    // second bar opens under the arrow.
    EXPECT_THAT(e.saida, HasSubstr("menu bar: ‹‹ Spotlight Wi-Fi Bateria Central 09:00\n"));
    EXPECT_THAT(e.saida, HasSubstr("menu bar: ‹‹ Bateria Central 09:00\n"));
    EXPECT_THAT(e.saida, HasSubstr("segunda barra com 14 ícones"));
    EXPECT_THAT(e.saida, HasSubstr("menu of \"Música\" open below its item"));
}

}  // namespace
}  // namespace quandri_sim::testes
