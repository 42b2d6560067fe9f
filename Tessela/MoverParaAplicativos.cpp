/*
 * Checks where the bundle runs from, asks the person, then replaces any copy in /Applications and
 * opens the new one. The steps run in a strict order, and a failure to trash or copy ends the move
 * with an alert. The outcome of the opening arrives later, in a callback that either quits this
 * process or lets it carry on through seFicar.
 */
#include "Tessela/MoverParaAplicativos.h"

#include <optional>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Windows.h"
#include "Tessela/Ambiente.h"
#include "Tessela/Diario.h"
#include "Tessela/Informacoes.h"
#include "Tessela/TextosDoMover.h"

namespace tessela::MoverParaAplicativos {

using namespace plataforma;

bool precisaMover(std::string_view caminho) {
    // The slashes matter: "/Volumes/Disk/X.app" matches, but a folder called "/VolumesOld" does
    // not. The translocation folder may stand anywhere in the path, the volume only at its start.
    return caminho.find("/AppTranslocation/") != std::string_view::npos || caminho.starts_with("/Volumes/");
}

std::string destino(std::string_view nomeDoApp) { return "/Applications/" + std::string(nomeDoApp); }

namespace {

void avisarDaFalha(const TextosDoMover& textos, const std::string& nome, const std::string& erro) {
    diario().log("mover para Aplicativos: %{public}s", erro);
    Alert alerta{textos.tituloDaFalha(), textos.explicacaoDaFalha(nome), {}, modalPanelWindowLevel};
    alerta.runModal();
}

}  // namespace

// False means the caller goes on with its launch, whether no move was needed, the person declined
// or a step failed. seFicar is kept for the one case where true was returned and this copy stays
// after all.
bool oferecerSePreciso(std::function<void()> seFicar) {
    const auto caminho = mainBundle().bundlePath();
    if (extensaoDoCaminho(caminho) != "app") return false;
    if (!precisaMover(caminho)) return false;
    const auto ambiente = processInfo().environment();
    // Checked before the app activates itself, so a run with such an environment is not held up by
    // a modal alert.
    if (algumNomeContem(ambiente, "AUTOTEST") || algumNomeE(ambiente, "VOSK_PROVA")) return false;

    const auto textos = TextosDoMover::atual();
    const auto nome = Informacoes::doApp().nome;
    sharedApplication().activateIgnoringOtherApps();
    Alert oferta{textos.titulo(nome), textos.explicacao(nome), {textos.botaoMover(), textos.botaoAgoraNao()}};
    if (oferta.runModal() != alertFirstButtonReturn) return false;

    auto& arquivos = defaultFileManager();
    const auto novo = destino(ultimoComponente(caminho));
    // The old copy is moved away before the new one is written, so the two bundles never mix. If
    // that fails, nothing has been copied yet.
    if (arquivos.fileExists(novo)) {
        if (auto erro = arquivos.trashItem(novo)) {
            avisarDaFalha(textos, nome, *erro);
            return false;
        }
    }
    if (auto erro = arquivos.copyItem(caminho, novo)) {
        avisarDaFalha(textos, nome, *erro);
        return false;
    }
    // Each path its own argument: no shell reads it, whatever characters the bundle's name has.
    if (auto erro = tasks().launchAndWaitUntilExit("/usr/bin/xattr", {"-dr", "com.apple.quarantine", novo}))
        diario().log("xattr não abriu: %{public}s", *erro);
    // A new instance is asked for because this one is still running, and the system could
    // otherwise bring it forward instead of starting the copy. The callback captures by value, as
    // it runs after this function's locals are gone.
    sharedWorkspace().openApplication(
        novo, {.createsNewApplicationInstance = true},
        [textos, nome, seFicar = std::move(seFicar)](const std::optional<std::string>& erro) {
            // Heard off the main thread; the app quits, or stays, from its own.
            mainRunLoop().async([textos, nome, seFicar, erro] {
                if (!erro) {
                    sharedApplication().terminate();
                    return;
                }
                // Quitting now would leave nothing running: this copy stays, and says why.
                diario().log("mover para Aplicativos: a cópia não abriu: %{public}s", *erro);
                Alert alerta{textos.tituloDaFalhaAoAbrir(nome),
                             textos.explicacaoDaFalhaAoAbrir(nome),
                             {},
                             modalPanelWindowLevel};
                alerta.runModal();
                if (seFicar) seFicar();
            });
        });
    // Returned before it is known whether the copy opened; the callback settles that.
    return true;
}

}  // namespace tessela::MoverParaAplicativos
