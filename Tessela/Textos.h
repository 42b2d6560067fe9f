#pragma once

#include <string>
#include <string_view>

#include "Tessela/Informacoes.h"

namespace tessela {

// The support e-mail's texts, in Portuguese or English. They live in the kit, not in the app's
// tables, so every app of the maker gets them. `erro` says that a crash report goes with the e-mail.
struct Textos {
    bool portugues = true;

    // Portuguese when the app's first preferred localisation is one, English otherwise.
    static Textos atual();

    std::string tipoDoAssunto(bool erro) const;
    std::string pedidoDoCorpo(bool erro) const;
    std::string tituloDasInformacoes() const;
    std::string rotuloDoIdioma() const;
    // Appended to a mailto body when a report should go with it.
    std::string notaDoAnexo() const;
    std::string itemDeMenu() const;
    std::string tituloSemApp(std::string_view endereco) const;
    std::string textoDoNavegador() const;
    // Appended to textoDoNavegador when a report should go with it.
    std::string notaDoAnexoNoNavegador() const;
    std::string abrirNoGmail() const;
    std::string copiarTexto() const;
    std::string cancelar() const;
    std::string rotuloPara() const;
    std::string rotuloAssunto() const;
    // The offer to send the report of a crash of the previous run.
    std::string tituloDoAviso(std::string_view app) const;
    std::string textoDoAviso() const;
    std::string enviarRelatorio() const;
    std::string agoraNao() const;

    // "Quandri 1.0 (1) — problema".
    std::string assunto(const Informacoes& info, bool erro) const;
    // The prompt, room to write, then the facts of the app and the Mac.
    std::string corpo(const Informacoes& info, bool erro) const;
    // The whole e-mail as text, for pasting into any mail program.
    std::string textoParaCopiar(std::string_view endereco, std::string_view assunto,
                                std::string_view corpo) const;

private:
    std::string em(std::string_view pt, std::string_view en) const {
        return std::string(portugues ? pt : en);
    }
};

}  // namespace tessela
