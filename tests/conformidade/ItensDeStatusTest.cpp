// Status items: laid out a little after they are made, placed by their stored positions, and the
// position forgotten when the item is removed.

#include <gtest/gtest.h>

#include "Plataforma/Platform.h"
#include "tests/conformidade/Apoio.h"

namespace conformidade {
namespace {

using namespace plataforma;

// The item's autosave name is appended to this, trailing space included, to form the key in the
// user defaults.
constexpr std::string_view posicao = "NSStatusItem Preferred Position ";

TEST(ItensDeStatus, aNewItemIsLaidOutOnTheBarAtItsLengthALittleLater) {
    auto item = novoItem("Conformidade", 24);
    // Read before the run loop has had a turn, which is why a missing window is accepted as well
    // as one at the origin.
    ASSERT_TRUE(item->button()->window() == nullptr || item->button()->window()->frame().minX() == 0)
        << "a new item's window sits at the origin until the bar lays it out";
    ASSERT_TRUE(esperarQueSeAssente(*item));
    const Rect quadro = item->button()->window()->frame();
    EXPECT_EQ(quadro.width(), 24);
    EXPECT_EQ(quadro.height(), systemStatusBar().thickness());
    EXPECT_EQ(item->length(), 24);
}

TEST(ItensDeStatus, storedPositionsOrderTheItemsFromTheRightAndRemovingAnItemForgetsItsPosition) {
    auto& padroes = standardUserDefaults();
    // Both positions are stored before the items exist, because an item takes up its stored
    // position through the autosave name it is given below. The distances 8 and 100000 lie so far
    // apart that other items on the bar cannot blur the order.
    padroes.setObject(std::string(posicao) + "conformidade.direita", 8.0);
    padroes.setObject(std::string(posicao) + "conformidade.esquerda", 100000.0);
    auto direita = novoItem("Conformidade à direita", 22);
    direita->setAutosaveName("conformidade.direita");
    auto esquerda = novoItem("Conformidade à esquerda", 26);
    esquerda->setAutosaveName("conformidade.esquerda");
    ASSERT_TRUE(esperarQueSeAssente(*direita));
    ASSERT_TRUE(esperarQueSeAssente(*esquerda));
    EXPECT_EQ(direita->autosaveName(), "conformidade.direita");
    EXPECT_GT(direita->button()->window()->frame().minX(), esquerda->button()->window()->frame().minX())
        << "the smaller distance from the bar's right end sits further right";

    int mudancas = 0;
    // Added only now, so that changes made while the items were set up are not counted, and held
    // in a local so that it is still in place during the removal.
    auto observacao =
        defaultCenter().addObserver(std::string(userDefaultsDidChangeNotification), [&] { ++mudancas; });
    systemStatusBar().removeStatusItem(*direita);
    // No turn of the run loop comes between the removal and this check, so a later announcement
    // would fail it.
    EXPECT_GE(mudancas, 1) << "the defaults change is announced before removeStatusItem returns";
    EXPECT_FALSE(padroes.objectForKey(std::string(posicao) + "conformidade.direita"));
    // Removing one item leaves the other's stored position alone.
    EXPECT_TRUE(padroes.objectForKey(std::string(posicao) + "conformidade.esquerda"));
    systemStatusBar().removeStatusItem(*esquerda);
}

TEST(ItensDeStatus, everyItemOfTheBarIsDrawnInTheBarsOneAppearance) {
    auto um = novoItem("Conformidade um", 22);
    auto outro = novoItem("Conformidade outro", 22);
    // Both items are on the bar before their appearance is read, since it depends on the bar they
    // are drawn in.
    ASSERT_TRUE(esperarQueSeAssente(*um));
    ASSERT_TRUE(esperarQueSeAssente(*outro));
    // Dark or light as the wallpaper behind the bar makes it, but one for the whole bar.
    EXPECT_EQ(um->button()->effectiveAppearance(), outro->button()->effectiveAppearance());
    systemStatusBar().removeStatusItem(*um);
    systemStatusBar().removeStatusItem(*outro);
}

}  // namespace
}  // namespace conformidade
