/*
 * Two paths meet in relatar, which composes the support e-mail: the menu item calls it without a
 * report, and the check for an earlier crash calls it with a report's file URL once the person
 * accepts. The person's default mail app then decides the way out: the compose service with the
 * file attached, a mailto URL, or a choice between Gmail and the clipboard. Only the compose
 * service attaches the file; the other ways leave that to the person and show it in the Finder.
 * The check keeps its place between launches in one stored date.
 */
#include "Tessela/Suporte.h"

#include <array>
#include <vector>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Windows.h"
#include "Plataforma/Workspace.h"
#include "Tessela/Ambiente.h"
#include "Tessela/Consulta.h"
#include "Tessela/Diario.h"
#include "Tessela/Informacoes.h"
#include "Tessela/RelatoriosDeErro.h"

namespace tessela::Suporte {

using namespace plataforma;

namespace {

// Browsers that may be set up to take mailto links themselves.
constexpr std::array navegadores = {
    std::string_view("com.google.Chrome"),       std::string_view("com.apple.Safari"),
    std::string_view("org.mozilla.firefox"),     std::string_view("com.microsoft.edgemac"),
    std::string_view("com.brave.Browser"),       std::string_view("company.thebrowser.Browser"),
    std::string_view("com.operasoftware.Opera"), std::string_view("com.vivaldi.Vivaldi"),
};

std::optional<std::string> identificadorDoPadrao(std::string_view url) {
    auto app = sharedWorkspace().urlForApplicationToOpenURL(std::string(url));
    if (!app) return std::nullopt;
    return sharedWorkspace().bundleIdentifierOfBundleAtPath(*app);
}

void mostrarNoFinder(const std::optional<std::string>& anexo) {
    if (anexo) sharedWorkspace().activateFileViewerSelectingURLs({*anexo});
}

}  // namespace

void verificarQuedaAnterior(UserDefaults& defaults) {
    if (!mainBundle().bundlePath().ends_with(".app")) return;
    if (algumNomeContem(processInfo().environment(), "AUTOTEST")) return;
    auto executavel = mainBundle().objectForInfoDictionaryKey("CFBundleExecutable");
    // The name becomes the prefix of the report file names, so a missing, non-text or empty one
    // ends the check here.
    if (!executavel || !executavel->text() || executavel->text()->empty()) return;

    // Taken before the folder is read, so a report written during the search is still later than
    // this moment at the next look.
    const Date agora = now();
    auto vistoAte = defaults.objectForKey(chaveDoVisto);
    // A stored value that is not a date counts as no value, and the mark starts afresh.
    if (!vistoAte || !vistoAte->date()) {
        // The first look only sets where later looks start.
        defaults.setObject(chaveDoVisto, PropertyList(agora));
        return;
    }
    auto relatorios =
        relatoriosDeErro(defaultFileManager().homeDirectory() + "/Library/Logs/DiagnosticReports",
                         *executavel->text(), *vistoAte->date());
    // The mark stays where it was, so the next look covers the same stretch again.
    if (relatorios.empty()) return;

    // Seen from now on, whatever the person answers.
    const auto relatorio = relatorios.back();
    // The list runs oldest first, so back() is the newest. Moving the mark also retires the older
    // reports found with it: with three new ones, one is offered and the other two are not offered
    // later.
    defaults.setObject(chaveDoVisto, PropertyList(agora));
    diario().log("relatório de erro encontrado: %{public}s", ultimoComponente(relatorio));
    // The lambda holds its own copy of the path, since this function has returned by the time it
    // runs. The alert is modal, and deferring it keeps it from holding up the caller.
    mainRunLoop().async([relatorio] {
        const auto textos = Textos::atual();
        Alert alerta{textos.tituloDoAviso(Informacoes::doApp().nome),
                     textos.textoDoAviso(),
                     {textos.enviarRelatorio(), textos.agoraNao()},
                     modalPanelWindowLevel};
        sharedApplication().activate();
        if (alerta.runModal() == alertFirstButtonReturn) relatar(urlDeArquivo(relatorio));
    });
}

std::string urlDeArquivo(const std::string& caminho) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Works byte by byte, so a UTF-8 letter gives one escape per byte: "é" (C3 A9) becomes %C3%A9
    // and a space becomes %20. The unsigned type matters: a negative char would index outside hex
    // after the shift.
    for (unsigned char c : caminho) {
        const bool livre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (livre) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

std::shared_ptr<MenuItem> itemDeMenu() {
    return MenuItem::make(Textos::atual().itemDeMenu(), [](MenuItem&) { relatar(std::nullopt); });
}

// The order of the tests decides. No mail app at all counts as the browser, and Apple Mail is
// settled before the comparison with the web browser. The list then catches a browser that takes
// mail without being the default one: mail in com.google.Chrome with Safari for web pages still
// gives navegador.
Leitor leitor(const std::optional<std::string>& email, const std::optional<std::string>& navegador) {
    if (!email) return Leitor::navegador;
    if (*email == "com.apple.mail") return Leitor::mail;
    if (navegador && *navegador == *email) return Leitor::navegador;
    for (auto conhecido : navegadores)
        if (*email == conhecido) return Leitor::navegador;
    return Leitor::outro;
}

Leitor leitorDeEmail() {
    return leitor(identificadorDoPadrao("mailto:" + std::string(endereco)),
                  identificadorDoPadrao(paginaDoFabricante));
}

std::string urlDeEmail(const std::string& assunto, const std::string& corpo) {
    return "mailto:" + std::string(endereco) + "?" + consulta({{"subject", assunto}, {"body", corpo}});
}

std::string urlDoGmail(const std::string& assunto, const std::string& corpo) {
    return std::string(paginaDoGmail) + "?" +
           consulta({{"view", "cm"},
                     {"fs", "1"},
                     {"to", std::string(endereco)},
                     {"su", assunto},
                     {"body", corpo}});
}

// Having an attachment is what makes this a crash report, and it selects the wording of both
// subject and body.
void relatar(std::optional<std::string> anexo) {
    const auto textos = Textos::atual();
    const auto info = Informacoes::doApp();
    const bool erro = anexo.has_value();
    auto assunto = textos.assunto(info, erro);
    auto corpo = textos.corpo(info, erro);
    auto quem = leitorDeEmail();

    if (anexo && quem == Leitor::mail) {
        // Without a compose service control falls through, and Apple Mail gets the mailto URL
        // below like any other mail app.
        if (auto mail =
                Platform::current().sharingServices().sharingServiceNamed(sharingServiceNameComposeEmail)) {
            mail->setRecipients({std::string(endereco)});
            mail->setSubject(assunto);
            mail->performWithItems({{SharingItem::Kind::text, corpo}, {SharingItem::Kind::fileURL, *anexo}});
            return;
        }
    }
    // Added only after the compose branch, where the file is already attached and the request
    // would be wrong. A mailto URL carries text alone, so the person has to add the file.
    if (anexo) corpo += "\n\n" + textos.notaDoAnexo();
    if (quem == Leitor::navegador) {
        escolherNoNavegador(assunto, corpo, anexo, textos);
        return;
    }
    sharedWorkspace().openURL(urlDeEmail(assunto, corpo));
    mostrarNoFinder(anexo);
}

// The body arrives complete, with any note about the attachment already in it, and both the Gmail
// page and the copied text use it as it is.
void escolherNoNavegador(const std::string& assunto, const std::string& corpo,
                         const std::optional<std::string>& anexo, const Textos& textos) {
    Alert alerta{
        textos.tituloSemApp(endereco),
        textos.textoDoNavegador() + (anexo ? textos.notaDoAnexoNoNavegador() : ""),
        {textos.abrirNoGmail(), textos.copiarTexto(), textos.cancelar()},
        modalPanelWindowLevel,
    };
    sharedApplication().activate();
    switch (alerta.runModal()) {
        case alertFirstButtonReturn:
            sharedWorkspace().openURL(urlDoGmail(assunto, corpo));
            break;
        case alertSecondButtonReturn:
            generalPasteboard().clearContents();
            generalPasteboard().setString(textos.textoParaCopiar(endereco, assunto, corpo));
            break;
        // Cancelling leaves at once, so the Finder does not open for an e-mail that is not being
        // written.
        default:
            return;
    }
    mostrarNoFinder(anexo);
}

}  // namespace tessela::Suporte
