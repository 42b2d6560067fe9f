// The second bar's flow: the pictures of the items the next collapse hides, a rest on the arrow
// that opens the strip of the hidden icons under it, and a click on one that presses the real item.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"
#include "Velarim/ItensDaBarra.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::fotografarVisiveis() {
    if (recolhido || !privacy().screenCapturePreflight() || !privacy().accessibilityTrusted()) return;
    if (!posicao(barrinha.get())) return;
    ItensDaBarra::descobrir(
        ItensDaBarra::Para::fotos,
        weakly(shared_from_this(),
               [](AppDelegate& app, const std::vector<ItemDaBarra>& itens) { app.fotografarEntre(itens); }));
}

void AppDelegate::fotografarEntre(std::vector<ItemDaBarra> itens) {
    // The bar may have collapsed while the items were read.
    auto divisa = posicao(barrinha.get());
    if (recolhido || !divisa) return;
    // On screen, in the stretch the next collapse hides.
    std::erase_if(itens, [&](const ItemDaBarra& item) {
        return !(item.quadro.width() > 0) || item.quadro.minX() < 0 || item.quadro.maxX() > *divisa + 1;
    });
    segunda.guardarFotos(itens);
}

void AppDelegate::mostrarSegundaBarra() {
    if (macOS27) {
        mostrarSegundaBarraAgora();
        return;
    }
    // The hidden stretch is measured from the divider, so the strip waits for it to be glued.
    depoisDeColar(weakly(shared_from_this(), [](AppDelegate& app) { app.mostrarSegundaBarraAgora(); }));
}

void AppDelegate::mostrarSegundaBarraAgora() {
    Window* janela = botao && botao->button() ? botao->button()->window() : nullptr;
    if (!janela) {
        abrir();
        return;
    }
    auto tela = janela->screen();
    if (!tela) tela = screens().mainScreen();
    if (!tela) {
        abrir();
        return;
    }
    if (macOS27) {
        mostrarSegundaBarraNoMacOS27(telaDoMouse().value_or(*tela), janela->frame().maxX());
        return;
    }
    const long pedido = pedidoDeMostrar;
    ItensDaBarra::descobrir(
        ItensDaBarra::Para::segundaBarra,
        weakly(shared_from_this(), [pedido](AppDelegate& app, const std::vector<ItemDaBarra>& itens) {
            // An expand meanwhile took the place of the strip.
            if (pedido != app.pedidoDeMostrar || !app.recolhido) return;
            app.mostrarSegundaBarraCom(itens);
        }));
}

void AppDelegate::mostrarSegundaBarraCom(const std::vector<ItemDaBarra>& todos) {
    Window* janela = botao && botao->button() ? botao->button()->window() : nullptr;
    if (!janela) return;
    auto tela = janela->screen();
    if (!tela) tela = screens().mainScreen();
    if (!tela) return;
    auto itens = ItensDaBarra::escondidos(todos, posicao(barrinha.get()));
    diario().log("segunda barra com %{public}ld ícones", static_cast<long>(itens.size()));
    segunda.mostrar(itens, janela->frame().maxX(), *tela);
}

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
