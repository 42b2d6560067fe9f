// The second bar's flow, which each mode fills in: a rest on the arrow opens the strip of the
// hidden icons under it, and a click on one brings that one into use.

#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::mostrarSegundaBarra() { modo_->mostrarSegundaBarra(); }

void AppDelegate::clicouNaSegundaBarra(const std::string& chave) { modo_->clicouNaSegundaBarra(chave); }

std::optional<AppDelegate::OndeEstaASeta> AppDelegate::ondeEstaASeta() const {
    Window* janela = botao && botao->button() ? botao->button()->window() : nullptr;
    if (!janela) return std::nullopt;
    auto tela = janela->screen();
    if (!tela) tela = screens().mainScreen();
    if (!tela) return std::nullopt;
    return OndeEstaASeta{janela->frame(), *tela};
}

}  // namespace velarim
