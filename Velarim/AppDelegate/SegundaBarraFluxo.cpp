// The second bar's flow: the pictures of the items the next collapse hides, and a click on one
// that presses the real item.

#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::fotografarVisiveis() {
    if (recolhido || !privacy().screenCapturePreflight() || !privacy().accessibilityTrusted()) return;
    auto divisa = posicao(barrinha.get());
    if (!divisa) return;
    const int eu = processInfo().processIdentifier();
    // On screen, in the stretch the next collapse hides.
    auto itens = ItensDaBarra::todos();
    std::erase_if(itens, [&](const ItemDaBarra& item) {
        return item.app->processIdentifier() == eu || !(item.quadro.width() > 0) || item.quadro.minX() < 0 ||
               item.quadro.maxX() > *divisa + 1;
    });
    segunda.guardarFotos(itens);
}

void AppDelegate::mostrarSegundaBarra() {}

void AppDelegate::clicouNaSegundaBarra(const std::string& chave) {
    if (macOS27) {
        mostrarSoUmNoMacOS27(chave);
        return;
    }
    abrir();
    // The press collapses the bar again once the item's menu has closed, not the timer.
    if (timer) timer->invalidate();
    apertarQuandoAparecer(chave, 0, false, pedidoDeMostrar);
}

}  // namespace velarim
