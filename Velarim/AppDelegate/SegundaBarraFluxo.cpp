// The second bar's flow: a rest on the arrow opens the strip of the hidden icons under it. Its
// pictures and the press of a clicked item arrive with their own work.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::fotografarVisiveis() {}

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
    auto itens = ItensDaBarra::escondidos(posicao(barrinha.get()));
    diario().log("segunda barra com %{public}ld ícones", static_cast<long>(itens.size()));
    segunda.mostrar(itens, janela->frame().maxX(), *tela);
}

void AppDelegate::clicouNaSegundaBarra(const std::string&) {}

}  // namespace velarim
