// The order of an app's items among its extras bar's children is not documented: the order the app
// made them, or their order on the bar. The items' keys, their pictures and the second bar's
// look-ups hold under both, a drag that swaps two items of one app included.

#include <cmath>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::Point;
using plataforma::Rect;

constexpr auto gemeos = "com.exemplo.gemeos";

class OrdemDosFilhos : public Cenario, public ::testing::WithParamInterface<bool> {
protected:
    OrdemDosFilhos() : Cenario(porPosicao(GetParam())) {
        // Twins: two items of one app with the same title, a narrow one left of a wide one, left of
        // the desktop's apps.
        estreito = mac.addStatusItem({gemeos, "Olho", 20, "Item-a", 700, "Olho"});
        largo = mac.addStatusItem({gemeos, "Olho", 44, "Item-b", 660, "Olho"});
    }
    static SimulatedMac::Options porPosicao(bool sim) {
        SimulatedMac::Options opcoes;
        opcoes.extrasMenuBarChildrenByPosition = sim;
        return opcoes;
    }
    velarim::AppDelegate& app() {
        return *std::dynamic_pointer_cast<velarim::AppDelegate>(mac.application()->delegate());
    }
    Rect quadro(std::uint64_t id) { return mac.menuBar().item(id)->frame; }
    // The person Command-drags the item with the pointer to x.
    void arrastar(std::uint64_t id, double x) {
        const Rect r = quadro(id);
        mac.person().movePointer({r.midX(), r.midY()}, 0.2);
        mac.person().holdCommand();
        mac.person().pressButton();
        mac.person().movePointer({x, r.midY()}, 0.3);
        mac.person().releaseButton();
        mac.person().releaseCommand();
    }

    std::uint64_t estreito = 0;
    std::uint64_t largo = 0;
};

TEST_P(OrdemDosFilhos, TheTwinsPicturesAndPressesFollowThemAfterADragSwapsThem) {
    primeiroUsoComASetaNoLugar();
    mac.appDefaults().setBool("segundaBarra", true);
    mac.person().leftClick("Esconder ícones");
    umMomento();
    mac.person().leftClick("Mostrar ícones escondidos");
    esperar(1.5);
    ASSERT_LT(quadro(estreito).minX(), quadro(largo).minX());

    arrastar(estreito, quadro(largo).maxX() + 2);
    esperar(1.5);
    ASSERT_GT(quadro(estreito).minX(), quadro(largo).minX()) << "swapped";

    mac.person().leftClick("Esconder ícones");
    umMomento();
    const Rect seta = mac.findItem("Mostrar ícones escondidos")->frame;
    mac.person().movePointer({720, 450}, 0.2);
    mac.person().movePointer({seta.midX(), seta.midY()}, 0.2);
    mac.person().rest(1);

    // Each twin's button shows that twin's picture: twice as many pixels as the item is wide.
    int vistos = 0;
    for (const auto& mostrado : app().segunda.itens) {
        if (!mostrado.nome.ends_with("Olho")) continue;
        ++vistos;
        std::optional<velarim::ItemDaBarra> item;
        plataforma::mainRunLoop().async([&] { item = velarim::AppDelegate::acharNaBarra(mostrado.chave); });
        mac.runUntilIdle();
        ASSERT_TRUE(item) << mostrado.chave;
        ASSERT_TRUE(mostrado.imagem);
        const auto* foto = dynamic_cast<const plataforma::simulada::SimulatedBitmap*>(
            mostrado.imagem->platformImage().get());
        ASSERT_NE(foto, nullptr) << mostrado.chave;
        EXPECT_EQ(foto->width(), std::lround(2 * item->quadro.width())) << mostrado.chave;
    }
    EXPECT_EQ(vistos, 2);

    // A click on the wide one's picture presses the wide one.
    ASSERT_TRUE(mac.person().movePointerOntoWindowButton([&](const plataforma::Button& b) {
        const auto* foto =
            b.image
                ? dynamic_cast<const plataforma::simulada::SimulatedBitmap*>(b.image->platformImage().get())
                : nullptr;
        return b.accessibilityLabel && b.accessibilityLabel->ends_with("Olho") && foto && foto->width() == 88;
    }));
    mac.person().clickButton();
    esperar(1);
    ASSERT_FALSE(mac.accessibility().presses().empty());
    EXPECT_EQ(mac.accessibility().presses().back().itemId, largo);
}

INSTANTIATE_TEST_SUITE_P(Cenario, OrdemDosFilhos, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& caso) {
                             return caso.param ? std::string("PelaPosicao") : std::string("PelaCriacao");
                         });

}  // namespace
}  // namespace cenarios
