#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Menu.h"
#include "Plataforma/UserDefaults.h"
#include "Tessela/Textos.h"

// The kit's problem reports: a support e-mail that already says which app, which version and which
// Mac, handed to whatever the person reads mail with.
namespace tessela::Suporte {

// The maker's settings.
inline constexpr std::string_view endereco = "suporte@velarim.com.br";
// Any page of the maker's: its default app is the person's web browser.
inline constexpr std::string_view paginaDoFabricante = "https://velarim.com.br";
inline constexpr std::string_view paginaDoGmail = "https://mail.google.com/mail/";

// How the person reads mail: Apple Mail, another mail app, or a web browser.
enum class Leitor { mail, outro, navegador };

// Where the moment up to which crash reports count as seen is kept.
inline constexpr std::string_view chaveDoVisto = "tessela.relatorioDeErroVistoAte";

// Looks for a crash report of the app written since the last look; the newest one found is offered
// for sending on a later turn of the main queue. The first look only records the moment.
void verificarQuedaAnterior(plataforma::UserDefaults& defaults);
// The file URL of a path, percent-encoded.
std::string urlDeArquivo(const std::string& caminho);

// "Relatar um problema…" (in the kit's language): a report without attachment.
std::shared_ptr<plataforma::MenuItem> itemDeMenu();

// Composes the e-mail and hands it over; anexo is the file URL of a crash report to send with it.
void relatar(std::optional<std::string> anexo);

// The reader, from the default apps for a mailto URL and for the maker's web page.
Leitor leitorDeEmail();
// The rule behind it, from those apps' bundle identifiers.
Leitor leitor(const std::optional<std::string>& email, const std::optional<std::string>& navegador);

// Mail read in a browser: the choice between Gmail's compose page and copying the text.
void escolherNoNavegador(const std::string& assunto, const std::string& corpo,
                         const std::optional<std::string>& anexo, const Textos& textos);

// The addresses that open a new e-mail to the support address.
std::string urlDeEmail(const std::string& assunto, const std::string& corpo);
std::string urlDoGmail(const std::string& assunto, const std::string& corpo);

}  // namespace tessela::Suporte
