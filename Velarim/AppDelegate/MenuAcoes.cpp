// What the status menu's items do. Each action saves the settings at once: the menu is not updated
// while open, because the chosen item closes it, and the next one is built afresh.

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Windows.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"
#include "Velarim/Permissoes.h"

namespace velarim {

using namespace plataforma;

namespace {

void avisar(std::string mensagem, std::string explicacao) {
    sharedApplication().activateIgnoringOtherApps();
    Alert{.messageText = std::move(mensagem),
          .informativeText = std::move(explicacao),
          .buttons = {},
          // Above the front app's windows even when the app's activation is declined.
          .level = modalPanelWindowLevel}
        .runModal();
}

}  // namespace

void AppDelegate::escolheuTempo(MenuItem& item) {
    prefs.recolherDepois = item.tag > 0 ? std::optional<long>(item.tag) : std::nullopt;
    prefs.save(standardUserDefaults());
    // Restarts the timer with the new delay, or only cancels it for never.
    if (!recolhido) programarRecolher();
}

void AppDelegate::alternarSegunda() {
    prefs.segundaBarra = !prefs.segundaBarra;
    prefs.save(standardUserDefaults());
    // The second bar presses items through Accessibility.
    if (prefs.segundaBarra && !privacy().accessibilityTrusted())
        Permissoes::pedir(Permissoes::Tipo::acessibilidade);
}

// The mouse handlers read these flags at each event.
void AppDelegate::alternarPassar() {
    prefs.mostrarAoPassar = !prefs.mostrarAoPassar;
    prefs.save(standardUserDefaults());
}

void AppDelegate::alternarRolar() {
    prefs.mostrarAoRolar = !prefs.mostrarAoRolar;
    prefs.save(standardUserDefaults());
}

void AppDelegate::alternarIniciar() {
    auto& servico = mainAppService();
    auto erro = servico.status() == LoginItemStatus::enabled ? servico.unregisterService()
                                                             : servico.registerService();
    if (!erro) return;
    avisar(texto("Não deu para mudar a abertura automática"), erro->localizedDescription);
}

void AppDelegate::trocarIdioma(tessela::Idioma idioma) {
    if (tessela::Idioma::atual(standardUserDefaults(), dominioDoApp()) == idioma) return;
    // Without a relaunch the app goes on in the old language.
    modo_->aoReabrir([&idioma] {
        idioma.gravar(standardUserDefaults());
        return tessela::Idioma::reabrirApp();
    });
}

void AppDelegate::explicar() {
    // The person sees the whole bar while reading.
    if (recolhido) abrir();
    avisar(
        texto("Como usar o Quandri"),
        texto(
            "1. Deixe a seta perto do relógio. Tudo à ESQUERDA da seta some ao recolher. Para mudar a seta "
            "ou "
            "um ícone de lugar, segure a tecla ⌘ (Command) e arraste.\n2. Clique na seta (ou deixe o mouse "
            "parado sobre os ícones da barra) para ver os escondidos na segunda barra, logo abaixo. Clique "
            "num deles para usá-lo. Rolar o mouse sobre os ícones mostra os escondidos na própria barra.\n3. "
            "Clique com o botão direito na seta para ver as opções.\n\nOs ícones à direita da seta ficam "
            "sempre à mostra. A barrinha │ marca a divisa e acompanha a seta sozinha."));
    // The delay did not run while the person read.
    restartarRecolherPendente();
}

void AppDelegate::liberarPermissao(MenuItem& item) {
    const std::string* codigo = item.representedObject ? item.representedObject->text() : nullptr;
    // Anything but Accessibility's code, a missing one included, asks for Screen Recording.
    Permissoes::pedir(codigo && *codigo == "acessibilidade" ? Permissoes::Tipo::acessibilidade
                                                            : Permissoes::Tipo::gravacao);
}

void AppDelegate::liberarCentral() { CentralDeControle::pedirAcesso(); }

}  // namespace velarim
