/*
 * Checks what Sobre::mostrar hands to the standard About panel, with and without a details text
 * under the footer.
 */
#include <gtest/gtest.h>

#include "NoMac.h"
#include "Tessela/Sobre.h"

namespace tessela::testes {
namespace {

using namespace plataforma;

class SobreTest : public NoMac {
protected:
    void SetUp() override { abrir(); }
};

const Font Rodape = Font::monospacedSystem(Font::smallSystemFontSize, FontWeight::semibold);

TEST_F(SobreTest, withoutDetailsTheFooterStandsAloneAndTheCopyrightLineStays) {
    Sobre::mostrar("MAROVEL · MR-31", std::nullopt);
    ASSERT_EQ(mac().application()->aboutPanels().size(), 1u);
    const auto& painel = mac().application()->aboutPanels()[0];
    EXPECT_EQ(painel.copyright, std::nullopt);
    EXPECT_EQ(
        painel.credits,
        (AttributedString{{{"MAROVEL · MR-31", Rodape, SemanticColor::label}}, TextAlignment::center, 0}));
}

TEST_F(SobreTest, detailsGoBelowTheFooterAndBlankTheCopyrightLine) {
    const int ativacoes = mac().application()->activationCount();
    Sobre::mostrar("MAROVEL · MR-31", "Feito em Curitiba.");
    EXPECT_GT(mac().application()->activationCount(), ativacoes);
    const auto& painel = mac().application()->aboutPanels().at(0);
    EXPECT_EQ(painel.copyright, "");
    // With details, the line break belongs to the footer's run and keeps its font, and the last
    // field goes from 0 to 4.
    EXPECT_EQ(painel.credits,
              (AttributedString{{{"MAROVEL · MR-31\n", Rodape, SemanticColor::label},
                                 {"Feito em Curitiba.", Font::system(Font::smallSystemFontSize),
                                  SemanticColor::secondaryLabel}},
                                TextAlignment::center,
                                4}));
}

}  // namespace
}  // namespace tessela::testes
