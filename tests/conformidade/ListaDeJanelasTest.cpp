// The window list: a status item's window at the status level, owned by this process, in the
// window server's space (y 0, the bar's height); the list runs front to back, so an open menu's
// window comes before the item it dropped from.

#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "Plataforma/Platform.h"
#include "tests/conformidade/Apoio.h"
#include "tests/conformidade/Bancada.h"

namespace conformidade {
namespace {

using namespace plataforma;

// The width 23 given to novoItem is also the one passed to the lookup, so the two numbers must
// change together.
TEST(ListaDeJanelas, aStatusItemsWindowIsListedAtTheStatusLevelAtTheTopOfTheScreen) {
    auto item = novoItem("Conformidade", 23);
    ASSERT_TRUE(esperarQueSeAssente(*item));
    for (bool soNaTela : {false, true}) {
        auto janela = janelaNaLista(soNaTela, windowList().statusWindowLevel(), 23);
        ASSERT_TRUE(janela) << (soNaTela ? "on-screen list" : "full list");
        auto caixa = limites(*janela);
        EXPECT_EQ(caixa->minY(), 0);
        EXPECT_EQ(caixa->height(), systemStatusBar().thickness());
        EXPECT_EQ(caixa->minX(), item->button()->window()->frame().minX())
            << "the window server's x is AppKit's x; only y is flipped";
    }
    systemStatusBar().removeStatusItem(*item);
}

TEST(ListaDeJanelas, theListRunsFrontToBackWithAnOpenMenuBeforeTheItemBelowIt) {
    auto item = novoItem("Conformidade", 23);
    ASSERT_TRUE(esperarQueSeAssente(*item));
    auto menu = std::make_shared<Menu>();
    menu->addItem(MenuItem::make("Um"));
    menu->addItem(MenuItem::make("Dois"));
    item->setMenu(menu);

    std::optional<std::size_t> posicaoDoMenu, posicaoDoItem;
    // Scheduled before the click, because performClick does not return while the menu is open. It
    // has to be a common-mode timer: one in the default mode would wait until the menu had closed,
    // and nothing would have read the list or called cancelTracking.
    auto noMenu = mainRunLoop().scheduledTimerInCommonModes(0.3, false, [&](Timer&) {
        auto lista = windowList().copyWindowInfo(true);
        const int eu = processInfo().processIdentifier();
        // An absent list skips the loop and leaves both positions empty, so the assertions after
        // the click fail before either is dereferenced.
        for (std::size_t i = 0; lista && i < lista->size(); ++i) {
            const PropertyList& entrada = (*lista)[i];
            const PropertyList* dono = entrada.find("kCGWindowOwnerPID");
            const PropertyList* camada = entrada.find("kCGWindowLayer");
            // Other processes can have windows at the same levels, so an entry counts only if it
            // names this process as owner and carries a layer.
            if (!dono || dono->integer() != eu || !camada) continue;
            // Only the first index at each level is kept, the frontmost one: a menu at 2 and an
            // item at 5 pass as 2 < 5.
            if (camada->integer() == windowList().popUpMenuWindowLevel() && !posicaoDoMenu) posicaoDoMenu = i;
            if (camada->integer() == windowList().statusWindowLevel() && !posicaoDoItem) posicaoDoItem = i;
        }
        menu->cancelTracking();
    });
    // Must come before the click, since it prepares the next menu to open. Its 2.3 seconds outlast
    // the timer's 0.3 by two, so the menu is still up when the list is read.
    manterOProximoMenuAberto(2.3);
    item->button()->performClick();
    ASSERT_TRUE(posicaoDoMenu) << "the open menu is a window of this process at the pop-up menu level";
    ASSERT_TRUE(posicaoDoItem);
    EXPECT_LT(*posicaoDoMenu, *posicaoDoItem);
    systemStatusBar().removeStatusItem(*item);
}

}  // namespace
}  // namespace conformidade
