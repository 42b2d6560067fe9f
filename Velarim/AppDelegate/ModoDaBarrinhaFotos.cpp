// The second bar in the divider's mode: the pictures of the items the next collapse hides, taken
// while they show; the strip of the hidden ones under the arrow; and a click on one, which expands
// the bar and presses the real item.

#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/AppDelegate/ModoDaBarrinha.h"
#include "Velarim/Diario.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

using namespace plataforma;

void ModoDaBarrinha::fotografarVisiveis() {
    if (app_.recolhido || !privacy().screenCapturePreflight() || !privacy().accessibilityTrusted()) return;
    if (!AppDelegate::posicao(barrinha_.get())) return;
    ItensDaBarra::descobrir(
        ItensDaBarra::Para::fotos,
        enquantoOAppViver(app_, [this](const std::vector<ItemDaBarra>& itens) { fotografarEntre(itens); }));
}

void ModoDaBarrinha::fotografarEntre(std::vector<ItemDaBarra> itens) {
    // The bar may have collapsed while the items were read.
    auto divisa = AppDelegate::posicao(barrinha_.get());
    if (app_.recolhido || !divisa) return;
    // On screen, in the stretch the next collapse hides.
    std::erase_if(itens, [&](const ItemDaBarra& item) {
        return !(item.quadro.width() > 0) || item.quadro.minX() < 0 || item.quadro.maxX() > *divisa + 1;
    });
    app_.segunda.guardarFotos(itens);
}

void ModoDaBarrinha::mostrarSegundaBarra() {
    // The hidden stretch is measured from the divider, so the strip waits for it to be glued.
    depoisDeColar(enquantoOAppViver(app_, [this] { mostrarSegundaBarraAgora(); }));
}

void ModoDaBarrinha::mostrarSegundaBarraAgora() {
    if (!app_.ondeEstaASeta()) {
        app_.abrir();
        return;
    }
    const long pedido = app_.pedidoDeMostrar;
    ItensDaBarra::descobrir(ItensDaBarra::Para::segundaBarra,
                            enquantoOAppViver(app_, [this, pedido](const std::vector<ItemDaBarra>& itens) {
                                // An expand meanwhile took the place of the strip.
                                if (pedido != app_.pedidoDeMostrar || !app_.recolhido) return;
                                mostrarSegundaBarraCom(itens);
                            }));
}

void ModoDaBarrinha::mostrarSegundaBarraCom(const std::vector<ItemDaBarra>& todos) {
    auto seta = app_.ondeEstaASeta();
    if (!seta) return;
    auto itens = ItensDaBarra::escondidos(todos, AppDelegate::posicao(barrinha_.get()));
    diario().log("segunda barra com %{public}ld ícones", static_cast<long>(itens.size()));
    app_.segunda.mostrar(itens, seta->quadro.maxX(), seta->tela);
}

void ModoDaBarrinha::clicouNaSegundaBarra(const std::string& chave) {
    app_.abrir();
    // The press collapses the bar again once the item's menu has closed, not the timer.
    if (app_.timer) app_.timer->invalidate();
    app_.apertarQuandoAparecer(chave, 0, false, app_.pedidoDeMostrar);
}

}  // namespace velarim
