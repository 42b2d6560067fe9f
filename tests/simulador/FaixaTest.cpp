// The second bar from the prompt: the strip said as it opens, its buttons hovered and clicked by
// number or name, and the refusals when there is none to name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulador/SessaoInterativa.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(Sessao, TheStripIsSaidAsItOpensAndItsButtonsAreHoveredAndClickedByNumberOrName) {
    EXPECT_THAT(depois("hover-strip 0"), HasSubstr("hover-strip: the second bar is not up"));

    // With the arrow left of every item nothing hides: the strip says so.
    depois("click");
    depois("point-arrow");
    auto vazia = depois("rest 0.5");
    EXPECT_THAT(vazia, HasSubstr("segunda barra com 0 ícones"));
    EXPECT_THAT(vazia, HasSubstr("Panel at "));
    EXPECT_THAT(vazia, HasSubstr("  Nenhum ícone escondido\n"));
    EXPECT_THAT(depois("click-strip 0"),
                HasSubstr("click-strip: no button \"0\" in the second bar; its buttons are: (none)"));

    depois("point 720 450");
    depois("rest 1");
    depois("click");
    depois("drag 1250");
    depois("click");
    depois("point-arrow");
    auto cheia = depois("rest 0.5");
    EXPECT_THAT(cheia, HasSubstr("segunda barra com 12 ícones"));
    EXPECT_THAT(cheia, HasSubstr("    button 3 \"Notas\" at x "));
    EXPECT_THAT(cheia, HasSubstr("(\"hover-strip N\" names a button, \"click-strip N\" clicks it)"));

    auto balao = depois("hover-strip Notas");
    EXPECT_THAT(balao, HasSubstr("(a balloon):\n    Notas\n"));
    EXPECT_THAT(depois("state"), HasSubstr("(a balloon):\n    Notas\n"));
    depois("hover-strip 4");
    EXPECT_THAT(depois("state"), HasSubstr("(a balloon):\n    Clima\n"));

    // The click closes the strip and its balloon, expands the bar and presses Clima, whose own menu
    // opens; once the person has closed it, the bar collapses again.
    auto aberto = depois("click-strip 4");
    EXPECT_THAT(depois("state"), Not(HasSubstr("Panel at")));
    EXPECT_THAT(aberto, HasSubstr("segunda barra apertou com.exemplo.clima#Clima#0: ok"));
    EXPECT_THAT(aberto, HasSubstr("menu of \"Clima\" open below its item"));
    EXPECT_THAT(aberto, HasSubstr("menu bar: Nuvem Conversa Música Notas Clima"));
    auto fechado = depois("wait 4");
    EXPECT_THAT(fechado, HasSubstr("recolhendo depois do clique: menu visto"));
    EXPECT_THAT(fechado, HasSubstr("menu bar: ‹‹ Spotlight"));
    EXPECT_THAT(fechado, Not(HasSubstr("menu of \"Clima\"")));
}

}  // namespace
}  // namespace quandri_sim::testes
