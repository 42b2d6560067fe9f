/*
 * Checks the path of a problem report from the user's default apps to a finished email. Suporte
 * first decides who reads mail, and that choice leads to Mail's compose service, a mailto link, or
 * an alert offering Gmail and the pasteboard. The fixture sets up the default apps on a simulated
 * Mac, runs relatar as the app, and reads back what was opened, copied, composed or revealed.
 * Expected subjects and bodies come from Textos and Informacoes for the Mac open at that moment,
 * so a test that needs other options must call abrir before asking for them.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <list>
#include <map>

#include "NoMac.h"
#include "RecursosDeTeste.h"
#include "Tessela/Suporte.h"

namespace tessela::testes {
namespace {

using namespace plataforma;
using simulada::SimulatedWorkspace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Leitor = Suporte::Leitor;

constexpr auto Anexo = "file:///Users/ana/Library/Logs/DiagnosticReports/Quandri-2026-01-05.ips";
constexpr auto Endereco = "suporte@velarim.com.br";

// The items of a URL's query, decoded.
std::map<std::string, std::string> itensDa(const std::string& url) {
    std::map<std::string, std::string> itens;
    auto inicio = url.find('?');
    if (inicio == std::string::npos) return itens;
    auto decodificar = [](std::string_view t) {
        std::string s;
        // Turns "%2B" into "+" by reading the two digits after the percent sign as hexadecimal. A
        // percent sign with fewer than two characters after it is kept as it stands.
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '%' && i + 2 < t.size()) {
                s += static_cast<char>(std::stoi(std::string(t.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                // A raw "+" is not turned into a space here, so decoding alone cannot reveal one
                // that was left unescaped. The test on plus signs searches the URL itself for
                // that.
                s += t[i];
            }
        }
        return s;
    };
    std::string_view resto(url);
    resto.remove_prefix(inicio + 1);
    while (!resto.empty()) {
        // Without a further "&", find returns npos, and min turns that into the length of what is
        // left, so the last pair is taken whole.
        auto fim = std::min(resto.find('&'), resto.size());
        auto par = resto.substr(0, fim);
        auto igual = par.find('=');
        itens[decodificar(par.substr(0, igual))] = decodificar(par.substr(igual + 1));
        // Steps over the pair and its "&", but never past the end, which remove_prefix does not
        // allow. For "a=1&b=2" the first step removes 4 characters; the second would also remove 4
        // but is held to the 3 that remain, and the loop ends.
        resto.remove_prefix(std::min(fim + 1, resto.size()));
    }
    return itens;
}

TEST(SuporteLeitor, whoReadsMailFollowsFromTheDefaultApps) {
    struct Case {
        std::optional<std::string> email;
        std::optional<std::string> navegador;
        Leitor leitor;
    };
    // A browser is recognised in two ways: by a known identifier, as with Chrome when no default
    // browser is given, or by being the default browser itself, as with org.example.NewBrowser.
    // With no mail app at all the answer is also navegador. What is neither Mail nor a browser
    // becomes outro.
    const auto Cases = std::array{
        Case{std::nullopt, "com.apple.Safari", Leitor::navegador},
        Case{"com.apple.mail", "com.apple.Safari", Leitor::mail},
        Case{"com.apple.Safari", "com.google.Chrome", Leitor::navegador},
        Case{"com.google.Chrome", std::nullopt, Leitor::navegador},
        Case{"com.vivaldi.Vivaldi", "com.apple.Safari", Leitor::navegador},
        Case{"org.example.NewBrowser", "org.example.NewBrowser", Leitor::navegador},
        Case{"com.microsoft.Outlook", "com.apple.Safari", Leitor::outro},
        Case{"com.microsoft.Outlook", std::nullopt, Leitor::outro},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(Suporte::leitor(c.email, c.navegador), c.leitor) << c.email.value_or("none");
}

TEST(SuporteTextos, theSubjectAndBodyCarryTheFactsInTheirPlaces) {
    // Made by hand, without a Mac, so that the literal wording is pinned here once. The later
    // tests build their expected texts through Textos and would follow a change of wording without
    // noticing it.
    const Informacoes info{"Quandri", "1.2", "34", "14.5.0", "Mac14,2", "Intel", "pt-BR"};
    const Textos pt{true}, en{false};
    EXPECT_EQ(pt.assunto(info, false), "Quandri 1.2 (34) — problema");
    EXPECT_EQ(pt.assunto(info, true), "Quandri 1.2 (34) — relatório de erro");
    EXPECT_EQ(en.assunto(info, false), "Quandri 1.2 (34) — problem");
    EXPECT_EQ(en.assunto(info, true), "Quandri 1.2 (34) — crash report");
    // The run of line breaks after the request leaves the user room to write above the dash; the
    // facts about the app and the Mac stay below it.
    EXPECT_EQ(pt.corpo(info, false),
              "Conte o que aconteceu (e, se puder, como repetir):\n\n\n\n—\nInformações do app e do Mac:\n"
              "Quandri 1.2 (34)\nmacOS 14.5.0 · Mac14,2 · Intel\nIdioma: pt-BR");
    EXPECT_THAT(en.corpo(info, true),
                StartsWith("If you remember, tell us what you were doing when the app quit:\n\n\n\n—\n"
                           "App and Mac information:\n"));
    EXPECT_EQ(en.textoParaCopiar("a@b.c", "S", "B"), "To: a@b.c\nSubject: S\n\nB");
}

class SuporteTest : public NoMac {
protected:
    void SetUp() override { abrir(); }
    // A mail app, or a browser, set up as the default for mailto links.
    void lerCom(const std::optional<std::string>& identificador) {
        // Each call uses the same path, so a later call changes who the reader is by changing the
        // identifier found there. Call it after abrir, because a newly opened Mac does not keep
        // these settings.
        workspace().setDefaultApplication("mailto", "/Applications/Leitor.app");
        workspace().setBundleIdentifier("/Applications/Leitor.app", identificador);
    }
    SimulatedWorkspace& workspace() { return mac().workspaceRecord(); }
    std::string assunto(bool erro) { return Textos::atual().assunto(Informacoes::doApp(), erro); }
    std::string corpo(bool erro) { return Textos::atual().corpo(Informacoes::doApp(), erro); }
    // The blank line is part of the expected body: the note is added after the facts, not joined
    // to their last line.
    std::string notaDoAnexo() { return "\n\n" + Textos::atual().notaDoAnexo(); }
    void relatar(std::optional<std::string> anexo = std::nullopt) {
        comoApp([anexo] { Suporte::relatar(anexo); });
    }
    // Kept by the fixture for the whole test, because the options carry nothing but a path into
    // these resources.
    std::list<RecursosDeTeste> pastas;
};

TEST_F(SuporteTest, theReaderIsFoundThroughTheDefaultAppsOfMailtoAndTheMakersPage) {
    struct Case {
        const char* nome;
        std::optional<std::string> mailto;
        std::optional<std::string> identificador;
        Leitor leitor;
    };
    const auto Cases = std::array{
        Case{"Mail", SimulatedWorkspace::mailPath, "com.apple.mail", Leitor::mail},
        Case{"Chrome", "/Applications/Chrome.app", "com.google.Chrome", Leitor::navegador},
        Case{"no identifier", "/Applications/Bare.app", std::nullopt, Leitor::navegador},
        Case{"no mail app", std::nullopt, std::nullopt, Leitor::navegador},
        Case{"Outlook", "/Applications/Outlook.app", "com.microsoft.Outlook", Leitor::outro},
        Case{"the default browser", SimulatedWorkspace::safariPath, "org.example.Browser", Leitor::navegador},
    };
    for (const auto& c : Cases) {
        workspace().setDefaultApplication("mailto", c.mailto);
        // A row without a mail app has no path to give an identifier to.
        if (c.mailto) workspace().setBundleIdentifier(*c.mailto, c.identificador);
        EXPECT_EQ(Suporte::leitorDeEmail(), c.leitor) << c.nome;
    }
}

TEST_F(SuporteTest, withABrowserTheAlertOffersGmailCopyOrCancelAndCancelDoesNothingElse) {
    lerCom("com.apple.Safari");
    // Taken before the report so that the later comparison shows the app came to the front with
    // its alert.
    const int ativacoes = mac().application()->activationCount();
    mac().answerNextAlert(alertThirdButtonReturn);
    relatar();

    ASSERT_EQ(mac().alertsShown().size(), 1u);
    const auto& alerta = mac().alertsShown()[0];
    EXPECT_EQ(alerta.messageText, "Envie o relato para suporte@velarim.com.br");
    EXPECT_EQ(alerta.informativeText,
              "O e-mail já está pronto. Abra no Gmail ou copie o texto para colar no seu e-mail.");
    EXPECT_THAT(alerta.buttons, ElementsAre("Abrir no Gmail", "Copiar texto", "Cancelar"));
    EXPECT_GT(mac().application()->activationCount(), ativacoes);
    EXPECT_THAT(workspace().openedURLs(), IsEmpty());
    // A count of 0 means that nothing was written to the pasteboard, which is stricter than
    // finding no text on it.
    EXPECT_EQ(mac().pasteboardRecord().changeCount(), 0);
    EXPECT_THAT(workspace().finderSelections(), IsEmpty());
}

TEST_F(SuporteTest, copyingPutsTheWholeEmailOnThePasteboard) {
    lerCom("com.google.Chrome");
    // Older contents are put there first, so the comparison shows that they are replaced and not
    // added to.
    mac().pasteboardRecord().copyFromOtherApp("older");
    mac().answerNextAlert(alertSecondButtonReturn);
    relatar();
    EXPECT_EQ(mac().pasteboardRecord().string(),
              "Para: suporte@velarim.com.br\nAssunto: " + assunto(false) + "\n\n" + corpo(false));
    EXPECT_THAT(workspace().openedURLs(), IsEmpty());
}

// "+" is read as a space by web forms and some mail programs; it must reach them as %2B.
TEST_F(SuporteTest, aPlusInTheSubjectAndBodySurvivesInTheMailtoAndGmailAddresses) {
    simulada::SimulatedMacOptions opcoes;
    // The name also holds "&", which separates items in a query. Left unescaped, it would end the
    // subject at "Quandri+ " and turn the rest into another item.
    opcoes.resources =
        pastas.emplace_back([](PropertyList::Dictionary& i) { i["CFBundleDisplayName"] = "Quandri+ & Co"; })
            .path();
    abrir(opcoes);
    ASSERT_THAT(assunto(false), StartsWith("Quandri+ & Co 1.0"));

    struct Case {
        const char* leitor;
        const char* inicio;
        const char* assunto;
        const char* para;
    };
    static constexpr auto Cases = std::array{
        Case{"com.microsoft.Outlook", "mailto:suporte@velarim.com.br?subject=", "subject", nullptr},
        Case{"com.apple.Safari",
             "https://mail.google.com/mail/?view=cm&fs=1&to=suporte@velarim.com.br&su=", "su", "to"},
    };
    for (const auto& c : Cases) {
        lerCom(c.leitor);
        // Used by the Safari row, where the first button opens Gmail.
        mac().answerNextAlert(alertFirstButtonReturn);
        relatar();
        ASSERT_FALSE(workspace().openedURLs().empty()) << c.leitor;
        // The Mac is not reopened between rows, so the opened URLs add up and the latest is the
        // one to read.
        const auto& url = workspace().openedURLs().back().url;
        EXPECT_THAT(url, StartsWith(c.inicio));
        EXPECT_EQ(url.find('+'), std::string::npos) << url;
        auto itens = itensDa(url);
        // Looking up a missing item yields an empty string, so an absent subject shows as a
        // mismatch and not as a crash.
        EXPECT_EQ(itens[c.assunto], assunto(false)) << c.leitor;
        EXPECT_EQ(itens["body"], corpo(false)) << c.leitor;
        // In a mailto link the address stands before the "?" and is no item of the query; in
        // Gmail's it is the item "to".
        if (c.para) {
            EXPECT_EQ(itens[c.para], Endereco);
        }
    }
    // The last row was Gmail, whose items are view, fs, to, su and body. A sixth would mean that a
    // stray "&" had split one of the texts.
    EXPECT_EQ(itensDa(workspace().openedURLs().back().url).size(), 5u);
}

TEST_F(SuporteTest, aCrashReportGoesToMailAsAnAttachmentWhenItCanCompose) {
    relatar(Anexo);
    using Email = simulada::SimulatedSharingServices::ComposedEmail;
    EXPECT_THAT(
        mac().sharingRecord().composedEmails(),
        ElementsAre(Email{{Endereco},
                          assunto(true),
                          {{SharingItem::Kind::text, corpo(true)}, {SharingItem::Kind::fileURL, Anexo}}}));
    EXPECT_THAT(assunto(true), ::testing::EndsWith("— relatório de erro"));
    EXPECT_THAT(workspace().openedURLs(), IsEmpty());
    EXPECT_THAT(workspace().finderSelections(), IsEmpty());
}

TEST_F(SuporteTest, otherwiseTheMailtoAsksForTheFileAndTheFinderShowsIt) {
    struct Case {
        const char* nome;
        std::optional<std::string> leitor;
        bool comServico;
    };
    // Composing with an attachment takes both Mail as the reader and a service that is available;
    // each row lacks one of the two. A mailto link has no standard way to carry a file, so the
    // body asks the user to attach it.
    const auto Cases = std::array{
        Case{"Mail that cannot compose", "com.apple.mail", false},
        Case{"another mail app", "com.microsoft.Outlook", true},
    };
    for (const auto& c : Cases) {
        abrir();
        lerCom(c.leitor);
        mac().sharingRecord().setMailComposeAvailable(c.comServico);
        relatar(Anexo);
        ASSERT_EQ(workspace().openedURLs().size(), 1u) << c.nome;
        auto itens = itensDa(workspace().openedURLs()[0].url);
        EXPECT_EQ(itens["subject"], assunto(true)) << c.nome;
        EXPECT_EQ(itens["body"], corpo(true) + notaDoAnexo()) << c.nome;
        // The outer matcher counts requests to the Finder and the inner one the files in each: one
        // request, one file.
        EXPECT_THAT(workspace().finderSelections(), ElementsAre(ElementsAre(Anexo))) << c.nome;
        EXPECT_THAT(mac().sharingRecord().composedEmails(), IsEmpty()) << c.nome;
    }
}

TEST_F(SuporteTest, withoutAReportMailGetsAPlainMailtoAndNothingIsRevealed) {
    relatar();
    ASSERT_EQ(workspace().openedURLs().size(), 1u);
    // The link is opened with the mail app named outright.
    EXPECT_EQ(workspace().openedURLs()[0].application, SimulatedWorkspace::mailPath);
    EXPECT_EQ(itensDa(workspace().openedURLs()[0].url)["body"], corpo(false));
    EXPECT_THAT(assunto(false), ::testing::EndsWith("— problema"));
    EXPECT_THAT(mac().sharingRecord().composedEmails(), IsEmpty());
    EXPECT_THAT(workspace().finderSelections(), IsEmpty());
}

TEST_F(SuporteTest, inABrowserAReportIsMentionedAndRevealedOnlyAfterGmailOrCopy) {
    struct Case {
        long resposta;
        bool revela;
    };
    static constexpr auto Cases = std::array{
        Case{alertFirstButtonReturn, true},
        Case{alertSecondButtonReturn, true},
        Case{alertThirdButtonReturn, false},
    };
    for (const auto& c : Cases) {
        abrir();
        lerCom("com.apple.Safari");
        mac().answerNextAlert(c.resposta);
        relatar(Anexo);
        // The alert's text is set before the user chooses, so it promises the Finder window in all
        // three rows, Cancel included.
        EXPECT_EQ(
            mac().alertsShown().back().informativeText,
            "O e-mail já está pronto. Abra no Gmail ou copie o texto para colar no seu e-mail. Anexe também "
            "o arquivo do relatório que o Finder vai mostrar.");
        EXPECT_EQ(workspace().finderSelections().size(), c.revela ? 1u : 0u) << c.resposta;
    }
    // Holds for the last row alone, where the answer was Cancel: the text copied in the row before
    // went away with its Mac.
    EXPECT_THAT(mac().pasteboardRecord().string(), std::nullopt);
}

TEST_F(SuporteTest, inEnglishTheMenuItemAndTheSubjectAreEnglish) {
    simulada::SimulatedMacOptions opcoes;
    opcoes.systemLanguages = {"en-US"};
    abrir(opcoes);
    auto item = Suporte::itemDeMenu();
    EXPECT_EQ(item->title, "Report a Problem…");
    EXPECT_THAT(assunto(false), ::testing::EndsWith("— problem"));
    EXPECT_THAT(assunto(true), ::testing::EndsWith("— crash report"));

    // Running the item's own action shows that the menu leads to the same report, without an
    // attachment, as calling relatar with none.
    comoApp([item] { item->action(*item); });
    ASSERT_EQ(workspace().openedURLs().size(), 1u);
    EXPECT_EQ(itensDa(workspace().openedURLs()[0].url)["subject"], assunto(false));
}

}  // namespace
}  // namespace tessela::testes
