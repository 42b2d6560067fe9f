// What the app finds at launch, set up by the person: an older copy still running, a crash report
// of an earlier run, and a start from the disk image.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "tests/simulador/Sessao.h"
#include "tests/simulador/SessaoInterativa.h"

namespace quandri_sim::testes {
namespace {

using Processos = plataforma::simulada::SimulatedRunningApplications;
using ::testing::HasSubstr;
using ::testing::Not;

// Goes by the kind alone and not by how a process ended, so a copy that has quit still counts
// while the record lists it.
std::size_t copias(plataforma::simulada::SimulatedMac& mac) {
    std::size_t n = 0;
    for (const auto& p : mac.processes().all()) n += p.kind == Processos::Kind::copy;
    return n;
}

// The app that SetUp opened runs through all the cases. A bad argument must therefore be reported
// as such even though the running app alone would be reason enough to refuse, as the first case
// shows.
TEST_F(Sessao, TheServicesCommandsRefuseWhatTheyCannotDoAndStartNothing) {
    struct Caso {
        const char* linha;
        const char* mensagem;
    };
    // Some cases give only the end of the message, since the check looks for a substring. The
    // values 61 and -1 lie just outside the range of 0 to 60, and \"1s\" begins with a number but
    // is not one as a whole.
    constexpr Caso casos[] = {
        {"second-copy",
         "second-copy: Quandri is running, and the older copy has to be there before it opens; "
         "\"quit-app\" first"},
        {"second-copy soon",
         "second-copy: unknown \"soon\"; write second-copy (it quits 0.5 s after it is asked)"},
        {"second-copy quits-afterwards", "second-copy: unknown \"quits-afterwards\""},
        {"second-copy quits-after", "second-copy: quits-after needs SECONDS, a number from 0 to 60"},
        {"second-copy quits-after 61", "SECONDS must be a number from 0 to 60; got \"61\""},
        {"second-copy quits-after -1", "got \"-1\""},
        {"second-copy quits-after 1s", "got \"1s\""},
        {"second-copy refuses now", "second-copy: unknown \"refuses now\""},
        {"crash-report now", "crash-report: takes nothing after it (got \"now\")"},
    };
    // Counted before the commands, so the check at the end holds whatever number of entries the
    // folder starts with.
    const auto pasta = mac().diagnosticReportsFolder();
    const auto relatorios = mac().fileSystem().listTree(pasta).size();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        EXPECT_THAT(depois(caso.linha), HasSubstr(caso.mensagem));
        EXPECT_EQ(copias(mac()), 0u);
        // The single run is the one SetUp started: a refused command must not open the app again.
        EXPECT_EQ(mac().runs().size(), 1u);
    }
    EXPECT_EQ(mac().fileSystem().listTree(pasta).size(), relatorios);
}

// Follows one older copy through the printed session: it starts, the app opens, the app asks it to
// quit, and it ends by itself or by force. The same ending is then checked in the machine's
// process record, so the text and the state have to agree.
TEST_F(Sessao, ASecondCopyStartsAnOlderOneThatTheAppAsksToQuitOrForces) {
    struct Caso {
        const char* linha;
        const char* copia;
        const char* fim;
        Processos::Ending como;
    };
    // Without an argument the delay is 0.5 s. Zero is a valid delay too, the lower end of the
    // range, and is announced as \"at once\".
    constexpr Caso casos[] = {
        {"second-copy", "quits 0.5 s later", "quit, 0.5 s after it was asked", Processos::Ending::quit},
        {"second-copy quits-after 1.5", "quits 1.5 s later", "quit, 1.5 s after it was asked",
         Processos::Ending::quit},
        {"second-copy quits-after 0", "quits at once", "quit, 0 s after it was asked",
         Processos::Ending::quit},
        // The app waits 3 s in slices of 0.1 s, so it sees the refusal on the slice after.
        {"second-copy refuses", "refuses", "did not quit and is forced to, 3.1 s after it was asked",
         Processos::Ending::forced},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        // The app runs at the start of each pass, from SetUp or from the pass before, and
        // second-copy is refused until it quits. The output of quit-app is dropped here; the next
        // call to depois clears the stream, so saida holds the text of second-copy alone.
        depois("quit-app");
        auto saida = depois(caso.linha);
        // The older copy started last, just before the app's new run.
        std::optional<Processos::Process> achada;
        // The loop has no break, so the last match wins. Copies of earlier passes may still be
        // listed, and the first match could be one of them.
        for (const auto& p : mac().processes().all())
            if (p.kind == Processos::Kind::copy) achada = p;
        // Stops the test before the empty optional would be read.
        ASSERT_TRUE(achada);
        const auto& copia = *achada;
        const auto nome =
            "The older copy of Quandri (process " + std::to_string(copia.processIdentifier) + ")";
        auto comeca =
            saida.find("An older copy of Quandri runs (process " + std::to_string(copia.processIdentifier) +
                       "); asked to quit, it " + caso.copia + ".");
        auto abre = saida.find("Quandri opened (run ");
        auto pedido = saida.find(nome + " is asked to quit");
        // A text that is missing gives npos, the largest value there is. The chain of EXPECT_LT
        // together with the last check against npos therefore proves that all four texts are there
        // as well as their order: if fim is a real position, each one before it must be real too.
        auto fim = saida.find(nome + " " + caso.fim);
        EXPECT_LT(comeca, abre) << saida;
        EXPECT_LT(abre, pedido) << saida;
        EXPECT_LT(pedido, fim) << saida;
        EXPECT_NE(fim, std::string::npos) << saida;
        EXPECT_EQ(copia.ending, caso.como);
        // The new copy goes on: its arrow is on the bar when the prompt comes back.
        EXPECT_TRUE(mac().isRunning());
        EXPECT_THAT(saida, HasSubstr("menu bar: │ ››")) << saida;
    }
}

// The report is left while run 1 is open, so the app has to quit and start again before it can
// offer it. The whole exchange goes through one conversation, and the positions in its output give
// the order: run 2 opens, the alert appears, the answer is taken, the mail is composed.
TEST_F(Sessao, ACrashReportLeftForTheNextLaunchIsOfferedAndSent) {
    auto saida = conversando({"crash-report", "quit-app", "launch", "answer Enviar relatório"});

    EXPECT_THAT(saida, HasSubstr("A crash report of Quandri is left in the diagnostic reports: " +
                                 mac().diagnosticReportsFolder() + "/Quandri-"));
    EXPECT_THAT(saida, HasSubstr("(the next launch offers to send it: \"quit-app\", then \"launch\")"));
    auto oferta = saida.find("alert: O Quandri fechou inesperadamente da última vez.");
    // AppKit's alerts return 1000 for their first button, 1001 for the second.
    auto resposta = saida.find("answered \"Enviar relatório\" 1000");
    auto email = saida.find("Mail opens a new message to ");
    EXPECT_LT(saida.find("Quandri opened (run 2"), oferta) << saida;
    EXPECT_LT(oferta, resposta) << saida;
    EXPECT_LT(resposta, email) << saida;
    EXPECT_NE(email, std::string::npos) << saida;
    // The printed line is not enough: the machine must have recorded exactly one message, neither
    // none nor a duplicate.
    ASSERT_EQ(mac().sharingRecord().composedEmails().size(), 1u);
}

// The same restart as above without the crash-report command. The check for run 2 matters, since a
// launch that never took place would print no alert either.
TEST_F(Sessao, WithNoReportLeftTheNextLaunchOffersNothing) {
    auto saida = conversando({"quit-app", "launch"});
    EXPECT_THAT(saida, HasSubstr("Quandri opened (run 2"));
    EXPECT_THAT(saida, Not(HasSubstr("alert:")));
}

// Three runs are expected from a script with one launch command. Run 1 starts on the disk image
// and ends when the move is accepted, the move itself opens run 2, and quit-app and launch then
// lead to run 3.
TEST(DoDownload, TheFirstLaunchOffersTheMoveAndTheAppOpensAgainFromApplications) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--interactive", "--from-download", "--home", (maquina.raiz() / "sim").string()},
                           "state\nanswer Mover para Aplicativos\nquit-app\nlaunch\n");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    const auto& saida = e.saida;

    auto primeira = saida.find("Quandri opened (run 1, process ");
    auto oferta = saida.find("alert: Mover o Quandri para Aplicativos?");
    auto resposta = saida.find("answered \"Mover para Aplicativos\" 1000");
    auto fim = saida.find("Quandri quit (run 1 ended)");
    auto segunda = saida.find("Quandri opened (run 2, process ");
    auto terceira = saida.find("Quandri opened (run 3, process ");
    EXPECT_LT(primeira, oferta) << saida;
    EXPECT_LT(oferta, resposta) << saida;
    EXPECT_LT(resposta, fim) << saida;
    EXPECT_LT(fim, segunda) << saida;
    EXPECT_LT(segunda, terceira) << saida;
    EXPECT_NE(terceira, std::string::npos) << saida;
    // The first \"from \" of the whole output has to be the one that names the disk image, so run
    // 1 started there. Were both texts missing, the two npos would be equal, but the next check
    // would then fail.
    EXPECT_EQ(saida.find("from /Volumes/Quandri/Quandri.app)"), saida.find("from ")) << saida;
    EXPECT_LT(saida.find("from /Volumes/Quandri/Quandri.app)"), oferta) << saida;
    // The moved app's runs, the one the move opened and the next, start from Applications.
    EXPECT_NE(saida.find("from /Applications/Quandri.app)", segunda), std::string::npos) << saida;
    // The search begins at run 3, so the path printed for run 2 cannot satisfy it.
    EXPECT_NE(saida.find("from /Applications/Quandri.app)", terceira), std::string::npos) << saida;
    EXPECT_THAT(saida, Not(HasSubstr("No more input")));
}

// The answer is given by its number here and not by its title; the output must still name the
// button it stands for. The script answers once for each of the two launches, and no run may start
// from Applications.
TEST(DoDownload, DeclinedTheMoveTheAppStaysOnTheDiskImage) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--interactive", "--from-download", "--home", (maquina.raiz() / "sim").string()},
                           "answer 1001\nquit-app\nlaunch\nanswer 1001\n");
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("answered \"Agora não\" 1001"));
    EXPECT_THAT(e.saida, HasSubstr("Quandri opened (run 2, process "));
    EXPECT_THAT(e.saida, Not(HasSubstr("from /Applications")));
}

}  // namespace
}  // namespace quandri_sim::testes
