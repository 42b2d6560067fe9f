// The open panel the app runs, answered by the person's lines from inside its modal loop.

#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"
#include "Simulador/Interativo.h"
#include "Simulador/Restaurar.h"
#include "Simulador/Textos.h"

namespace quandri_sim {

using plataforma::simulada::OpenPanelAnswer;

// Returns an answer on every path. The nested conversation goes on until responderPainel fills the
// local answer or the input stops; with no source, or a conversation already ended, nobody is
// asked and the panel is cancelled.
std::optional<OpenPanelAnswer> Interativo::noPainel(const plataforma::OpenPanel&) {
    std::optional<OpenPanelAnswer> resposta;
    if (fonte_ && !terminou_) {
        maquina_.diz(
            "(\"choose-file PATH\" clicks a file in the panel, \"go-to-file PATH\" types its path in Go to "
            "Folder, \"cancel-panel\" cancels; ~ is the home folder; wait, state and picture work "
            "meanwhile)");
        // responderPainel writes the answer through this pointer, and takes a null one to mean
        // that no panel is up.
        Restaurar<std::optional<OpenPanelAnswer>*> esperando(painel_, &resposta);
        conversar(*fonte_, [&resposta] { return resposta.has_value(); });
    }
    if (!resposta) {
        maquina_.diz(std::string(saiu_ ? "The session ends" : "No more input") + ": the panel is cancelled.");
        // The same empty answer that cancel-panel gives.
        resposta = OpenPanelAnswer{};
    }
    return resposta;
}

Interativo::Resultado Interativo::painelEspera() {
    return recusar(std::string(comando_) +
                   ": an open panel is up and waits for the person; choose-file PATH, go-to-file PATH or "
                   "cancel-panel answers it, and wait, state and picture work meanwhile.");
}

// Shared by the three commands. Each refusal returns before the answer is written, so the
// conversation in noPainel keeps waiting and the person can try again.
Interativo::Resultado Interativo::responderPainel(OpenPanelAnswer::How como, std::string_view argumentos) {
    if (!painel_) return recusar(std::string(comando_) + ": no open panel is up.");
    if (como == OpenPanelAnswer::How::cancel) {
        // cancel-panel takes no arguments; with some, the panel stays up.
        if (auto r = semArgumentos(argumentos)) return *r;
        *painel_ = OpenPanelAnswer{};
        maquina_.diz("cancelled the panel");
        return Resultado::nadaMais;
    }
    if (argumentos.empty())
        return recusar(std::string(comando_) + ": needs a file's path, such as ~/Notas.txt.");
    std::string caminho(argumentos);
    // Only a lone ~ or a leading ~/ stands for the home folder: substr(1) drops the tilde and
    // keeps the slash, so ~/Notas.txt becomes the home path followed by /Notas.txt. A path such as
    // ~ana/x is left as typed and refused by the next test.
    if (caminho == "~" || caminho.starts_with("~/"))
        caminho = plataforma::simulada::SimulatedFileSystem::home + caminho.substr(1);
    if (!caminho.starts_with("/"))
        return recusar(std::string(comando_) + ": " + citar(caminho) + " is not a path from / or ~.");
    // A person can only click a file the panel shows, and Go to Folder refuses a path to nothing.
    if (!maquina_.mac().fileSystem().fileExists(caminho))
        return recusar(std::string(comando_) + ": there is no file " + citar(caminho) +
                       " on the simulated Mac; the panel stays up.");
    *painel_ = OpenPanelAnswer{como, caminho, 0};
    // The words follow the command used, while the path shown is the expanded one.
    maquina_.diz(std::string(como == OpenPanelAnswer::How::click ? "clicked " : "went to ") + citar(caminho));
    return Resultado::nadaMais;
}

Interativo::Resultado Interativo::escolherArquivo(std::string_view argumentos) {
    return responderPainel(OpenPanelAnswer::How::click, argumentos);
}
Interativo::Resultado Interativo::irParaArquivo(std::string_view argumentos) {
    return responderPainel(OpenPanelAnswer::How::typePath, argumentos);
}
Interativo::Resultado Interativo::cancelarPainel(std::string_view argumentos) {
    return responderPainel(OpenPanelAnswer::How::cancel, argumentos);
}

}  // namespace quandri_sim
