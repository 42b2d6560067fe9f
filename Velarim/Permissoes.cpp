/*
 * Checks the two permissions and walks the person through granting a missing one. The check behind
 * faltando also guards pedir, whose modal alert leads to the system's prompt, the settings pane or
 * reabrir. Nothing is cached, and a relaunch passes through a helper shell that outlives this
 * process.
 */
#include "Velarim/Permissoes.h"

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Tasks.h"
#include "Plataforma/Valores/Format.h"
#include "Plataforma/Windows.h"
#include "Plataforma/Workspace.h"
#include "Velarim/Diario.h"

namespace velarim::Permissoes {

using namespace plataforma;

namespace {

// The silent check, unlike pedirAoSistema, which may put a prompt on screen.
bool concedida(Tipo tipo) {
    return tipo == Tipo::acessibilidade ? privacy().accessibilityTrusted()
                                        : privacy().screenCapturePreflight();
}

// The system's own prompt; true when the permission holds at once.
bool pedirAoSistema(Tipo tipo) {
    return tipo == Tipo::acessibilidade ? privacy().accessibilityTrustedWithPrompt()
                                        : privacy().requestScreenCaptureAccess();
}

std::string painel(Tipo tipo) {
    return tipo == Tipo::acessibilidade
               ? "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"
               : "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";
}

}  // namespace

std::string nome(Tipo tipo) {
    return texto(tipo == Tipo::acessibilidade ? "Acessibilidade" : "Gravação de Tela");
}

// The numbered steps quote the button titles of the alert in pedir, so a title changed there must
// change here too.
std::string explicacao(Tipo tipo) {
    if (tipo == Tipo::gravacao)
        return texto(
            "O Quandri usa a Gravação de Tela para fotografar os ícones escondidos e mostrá-los na segunda "
            "barra.\n\n1. Clique em Abrir Ajustes e ligue o Quandri em Gravação de Tela.\n2. Volte aqui e "
            "clique "
            "em Reabrir o Quandri. O Mac só aplica a permissão depois que o app reinicia.");
    return texto(
        "O Quandri usa a Acessibilidade para descobrir de qual app é cada ícone e clicar nele pela segunda "
        "barra.\n\n1. Clique em Abrir Ajustes e ligue o Quandri em Acessibilidade.\n2. Volte aqui e clique "
        "em "
        "Reabrir o Quandri. O Mac só aplica a permissão depois que o app reinicia.");
}

std::vector<Tipo> faltando() {
    std::vector<Tipo> lista;
    for (auto tipo : {Tipo::acessibilidade, Tipo::gravacao})
        if (!concedida(tipo)) lista.push_back(tipo);
    return lista;
}

void pedir(Tipo tipo) {
    if (concedida(tipo)) return;
    // The app runs under the accessory policy, so it is brought forward before runModal blocks for
    // an answer.
    sharedApplication().activateIgnoringOtherApps();
    Alert alerta{
        format(texto("Falta liberar a %@"), nome(tipo)),
        explicacao(tipo),
        {texto("Abrir Ajustes"), texto("Reabrir o Quandri"), texto("Agora não")},
        // Above the front app's windows even when the app's activation is declined.
        modalPanelWindowLevel,
    };
    // The codes follow the order of the titles above: first opens the settings, second relaunches,
    // and the third falls to default and does nothing. Reordering the titles means reordering
    // these cases.
    switch (alerta.runModal()) {
        case alertFirstButtonReturn:
            // The settings pane opens only when the system's request reports the permission as
            // still not held.
            if (!pedirAoSistema(tipo)) sharedWorkspace().openURL(painel(tipo));
            break;
        case alertSecondButtonReturn:
            reabrir();
            break;
        default:
            break;
    }
}

void reabrir() {
    // The path goes in as the shell's $0, never into the script's text.
    auto roteiro = "while kill -0 " + std::to_string(processInfo().processIdentifier()) +
                   " 2>/dev/null; do sleep 0.2; done; /usr/bin/open \"$0\"";
    // A shell that does not start is not reported: the person can open the app by hand.
    tasks().launch("/bin/sh", {"-c", roteiro, mainBundle().bundlePath()});
    // Comes after the launch, since the waiting shell must already exist when this process ends,
    // and its loop finishes only then.
    sharedApplication().terminate();
}

}  // namespace velarim::Permissoes
