// The shortcut that shows and hides the icons: what a press does, and the status menu's row that
// records it.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::apertouOAtalho() {
    diario().log("atalho apertado");
    // The second bar, opened by an earlier press or by the pointer, closes.
    if (segunda.painelVisivel()) {
        segunda.fechar();
        return;
    }
    if (recolhido && prefs.segundaBarra && privacy().accessibilityTrusted()) {
        // A leave the pointer made just before would close the strip as it opens.
        if (vigia) vigia->esquecerSaida();
        mostrarSegundaBarra();
        return;
    }
    alternar();
}

void AppDelegate::gravarAtalho() {
    auto self = shared_from_this();
    gravador.abrir(atalho.atual(),
                   GravadorDeAtalho::Acoes{
                       .escolher = weaklyOr(self, std::optional<std::string>(),
                                            [](AppDelegate& app, AtalhoDeMostrar::Combinacao c) {
                                                return app.atalho.trocar(c);
                                            }),
                       .apagar = weakly(self, [](AppDelegate& app) { app.atalho.apagar(); }),
                       .fechou = weakly(self, [](AppDelegate& app) { app.atalho.retomar(); }),
                   });
    // Pressing the current combination while recording records it rather than toggling the bar. Only
    // once the recorder is up: a recorder already up closes as the new one opens, and its end takes
    // the shortcut back.
    atalho.suspender();
}

std::shared_ptr<MenuItem> AppDelegate::itemDoAtalho() {
    const std::string titulo = texto("Atalho para mostrar e esconder");
    std::string valor = texto("Desligado");
    if (const auto& atual = atalho.atual()) {
        valor = AtalhoDeMostrar::glifos(*atual);
        if (!atalho.registrado()) valor += " — " + texto("em uso por outro app");
    }
    auto linha = MenuItem::make(
        titulo, weakly(shared_from_this(), [](AppDelegate& app, MenuItem&) { app.gravarAtalho(); }));
    linha->attributedTitle = AttributedString{
        .runs = {TextRun{titulo + "   ", Font::menu(Font::systemFontSize), SemanticColor::label},
                 TextRun{valor, Font::menu(Font::systemFontSize), SemanticColor::secondaryLabel}},
    };
    return linha;
}

}  // namespace velarim
