/*
 * Supplies the wording for offering to move the app to the Applications folder and for two
 * separate failures: the move itself, and opening the copy afterwards. The flag portugues, set by
 * atual, picks the language of every text. Fixed labels go through em; sentences that contain the
 * app's name are built whole in each language.
 */
#include "Tessela/TextosDoMover.h"

#include "Plataforma/Platform.h"

namespace tessela {

TextosDoMover TextosDoMover::atual() {
    // Matches by prefix on the first localisation alone, so "pt-BR" counts as Portuguese and an
    // empty list falls to English.
    auto idiomas = plataforma::mainBundle().preferredLocalizations();
    return {!idiomas.empty() && idiomas.front().starts_with("pt")};
}

std::string TextosDoMover::titulo(std::string_view nome) const {
    // Copied into a std::string because a string_view cannot be joined to a literal with +.
    const std::string n(nome);
    return portugues ? "Mover o " + n + " para Aplicativos?" : "Move " + n + " to Applications?";
}

std::string TextosDoMover::explicacao(std::string_view nome) const {
    const std::string n(nome);
    return portugues
               ? "O " + n +
                     " está abrindo direto do instalador. Na pasta Aplicativos ele fica instalado de vez e "
                     "recebe as atualizações."
               : n + " is running from the installer. In the Applications folder it stays installed and gets "
                     "updates.";
}

// Pairs with tituloDaFalha: the app is not in Applications yet, so the person is told to drag it
// there.
std::string TextosDoMover::explicacaoDaFalha(std::string_view nome) const {
    const std::string n(nome);
    return portugues
               ? "Arraste o " + n + " para a pasta Aplicativos na janela do instalador e abra de lá."
               : "Drag " + n + " to the Applications folder in the installer window and open it from there.";
}

std::string TextosDoMover::botaoMover() const { return em("Mover para Aplicativos", "Move to Applications"); }
std::string TextosDoMover::botaoAgoraNao() const { return em("Agora não", "Not Now"); }
std::string TextosDoMover::tituloDaFalha() const {
    return em("Não deu para mover sozinho", "Couldn't move it automatically");
}

std::string TextosDoMover::tituloDaFalhaAoAbrir(std::string_view nome) const {
    const std::string n(nome);
    return portugues ? "Não deu para abrir o " + n + " em Aplicativos"
                     : "Couldn't open " + n + " in Applications";
}

// Here the copy already exists, so the text asks for no dragging, only for opening it from there
// next time.
std::string TextosDoMover::explicacaoDaFalhaAoAbrir(std::string_view nome) const {
    const std::string n(nome);
    return portugues
               ? "O " + n +
                     " já está na pasta Aplicativos e continua aberto daqui por enquanto. Da próxima vez, "
                     "abra-o de lá."
               : n + " is in the Applications folder now and keeps running from here for the moment. Next "
                     "time, open it from there.";
}

}  // namespace tessela
