/*
 * Holds the wording of the support e-mail and its alerts, choosing between two literals by the
 * single flag portugues. atual sets the flag from the app's localisations, and the short texts go
 * through em. The longer ones, assunto, corpo and textoParaCopiar, are assembled from the short
 * ones and the facts in Informacoes, so the language stays the same throughout one e-mail. Nothing
 * is cached: each call builds a new string.
 */
#include "Tessela/Textos.h"

#include "Plataforma/Platform.h"

namespace tessela {

namespace {
// Both are plain char pointers, so an expression that uses them must have a std::string to their
// left for + to join text.
constexpr auto travessao = "\xE2\x80\x94";  // —
constexpr auto ponto = "\xC2\xB7";          // ·
}  // namespace

Textos Textos::atual() {
    // Only the first entry counts, and the prefix test accepts regional forms: "pt-BR" and "pt-PT"
    // give Portuguese, while "en" followed by "pt" gives English. An empty list gives English too,
    // although the field's own default is Portuguese.
    auto idiomas = plataforma::mainBundle().preferredLocalizations();
    return {!idiomas.empty() && idiomas.front().starts_with("pt")};
}

std::string Textos::tipoDoAssunto(bool erro) const {
    return erro ? em("relatório de erro", "crash report") : em("problema", "problem");
}

std::string Textos::pedidoDoCorpo(bool erro) const {
    return erro ? em("Se lembrar, conte o que estava fazendo quando o app fechou:",
                     "If you remember, tell us what you were doing when the app quit:")
                : em("Conte o que aconteceu (e, se puder, como repetir):",
                     "Tell us what happened (and, if you can, how to make it happen again):");
}

std::string Textos::tituloDasInformacoes() const {
    return em("Informações do app e do Mac:", "App and Mac information:");
}

std::string Textos::rotuloDoIdioma() const { return em("Idioma", "Language"); }

std::string Textos::notaDoAnexo() const {
    return em("(Por favor, anexe a este e-mail o arquivo do relatório que o Finder mostrou.)",
              "(Please attach the report file shown in the Finder to this email.)");
}

std::string Textos::itemDeMenu() const { return em("Relatar um problema…", "Report a Problem…"); }

std::string Textos::tituloSemApp(std::string_view endereco) const {
    return em("Envie o relato para ", "Send your report to ") + std::string(endereco);
}

std::string Textos::textoDoNavegador() const {
    return em("O e-mail já está pronto. Abra no Gmail ou copie o texto para colar no seu e-mail.",
              "The email is ready. Open it in Gmail, or copy the text and paste it into your email.");
}

std::string Textos::notaDoAnexoNoNavegador() const {
    // The leading space is part of the text: the sentence is joined straight onto the end of
    // textoDoNavegador.
    return em(" Anexe também o arquivo do relatório que o Finder vai mostrar.",
              " Please also attach the report file that the Finder will show.");
}

std::string Textos::abrirNoGmail() const { return em("Abrir no Gmail", "Open in Gmail"); }
std::string Textos::copiarTexto() const { return em("Copiar texto", "Copy Text"); }
std::string Textos::cancelar() const { return em("Cancelar", "Cancel"); }
std::string Textos::rotuloPara() const { return em("Para", "To"); }
std::string Textos::rotuloAssunto() const { return em("Assunto", "Subject"); }

std::string Textos::tituloDoAviso(std::string_view app) const {
    // The name sits at a different place in each language, and Portuguese puts an article before
    // it, so whole sentences are built here instead of going through em.
    const std::string nome(app);
    return portugues ? "O " + nome + " fechou inesperadamente da última vez."
                     : nome + " quit unexpectedly last time.";
}

std::string Textos::textoDoAviso() const {
    return em(
        "O macOS guardou um relatório técnico do erro. Se você enviar, vamos usá-lo para corrigir o "
        "problema. Você verá o e-mail antes de enviar.",
        "macOS saved a technical report of the error. If you send it, we'll use it to fix the problem. "
        "You'll see the email before it's sent.");
}

std::string Textos::enviarRelatorio() const { return em("Enviar relatório", "Send Report"); }
std::string Textos::agoraNao() const { return em("Agora não", "Not Now"); }

std::string Textos::assunto(const Informacoes& info, bool erro) const {
    return info.nome + " " + info.versao + " (" + info.compilacao + ") " + travessao + " " +
           tipoDoAssunto(erro);
}

std::string Textos::corpo(const Informacoes& info, bool erro) const {
    // Four line breaks leave three empty lines to write in, and a dash on its own line sets the
    // facts apart. With made-up values the last lines read "Quandri 1.0 (1)", "macOS 15.0 · model
    // · processor" and "Idioma: pt".
    return pedidoDoCorpo(erro) + "\n\n\n\n" + travessao + "\n" + tituloDasInformacoes() + "\n" + info.nome +
           " " + info.versao + " (" + info.compilacao + ")\n" + "macOS " + info.macOS + " " + ponto + " " +
           info.modelo + " " + ponto + " " + info.processador + "\n" + rotuloDoIdioma() + ": " + info.idioma;
}

std::string Textos::textoParaCopiar(std::string_view endereco, std::string_view assunto,
                                    std::string_view corpo) const {
    // An empty line separates the two labelled lines from the body, as in "Para: address",
    // "Assunto: subject", then the text.
    return rotuloPara() + ": " + std::string(endereco) + "\n" + rotuloAssunto() + ": " +
           std::string(assunto) + "\n\n" + std::string(corpo);
}

}  // namespace tessela
