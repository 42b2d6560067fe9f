/*
 * Checks how the app finds out which of its two permissions are missing, asks for them and reopens
 * itself, all on a simulated Mac. A test opens the app, sets what is granted and which alert
 * button will be pressed, then calls pedir and reads what the Mac recorded: alerts, opened URLs,
 * system prompts and started tasks. The answer is queued before pedir because the alert comes up
 * during that call.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../tessela/NoMac.h"
#include "Velarim/Permissoes.h"

namespace velarim {
namespace {

using namespace plataforma;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Tipo = Permissoes::Tipo;

constexpr auto PainelDeAcessibilidade =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
constexpr auto PainelDeGravacao =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";

class PermissoesTest : public tessela::testes::NoMac {
protected:
    simulada::SimulatedPrivacy& concessoes() { return mac().privacyGrants(); }
    void pedir(Tipo tipo) {
        comoApp([tipo] { Permissoes::pedir(tipo); });
    }
    // Keeps just the text of each opened URL, in the order they were opened, so a test can compare
    // the whole list at once.
    std::vector<std::string> urlsAbertas() {
        std::vector<std::string> urls;
        for (const auto& u : mac().workspaceRecord().openedURLs()) urls.push_back(u.url);
        return urls;
    }
};

TEST_F(PermissoesTest, theMissingOnesComeAccessibilityFirst) {
    struct Case {
        bool acessibilidade;
        bool gravacao;
        std::vector<Tipo> faltando;
    };
    const auto Cases = std::array{
        Case{false, false, {Tipo::acessibilidade, Tipo::gravacao}},
        Case{true, false, {Tipo::gravacao}},
        Case{false, true, {Tipo::acessibilidade}},
        Case{true, true, {}},
    };
    // Opened once for all the cases: the grants change under a running app, so faltando has to
    // look them up on each call and not remember an earlier answer.
    abrir();
    for (const auto& c : Cases) {
        concessoes().setAccessibilityTrusted(c.acessibilidade);
        concessoes().setScreenCaptureAllowed(c.gravacao);
        EXPECT_EQ(Permissoes::faltando(), c.faltando);
    }
    // Finding out what is missing only looks. After four rounds, the system must not have been
    // made to ask the user for anything.
    EXPECT_EQ(concessoes().accessibilityPrompts(), 0);
    EXPECT_EQ(concessoes().screenCaptureRequests(), 0);
}

TEST_F(PermissoesTest, askingForAGrantedOneShowsNothing) {
    abrir();
    concessoes().setAccessibilityTrusted(true);
    concessoes().setScreenCaptureAllowed(true);
    // Counted after opening, which may itself activate the app, so that only what pedir adds is
    // measured.
    const int ativacoes = mac().application()->activationCount();
    pedir(Tipo::acessibilidade);
    pedir(Tipo::gravacao);
    EXPECT_THAT(mac().alertsShown(), IsEmpty());
    EXPECT_EQ(mac().application()->activationCount(), ativacoes);
}

TEST_F(PermissoesTest, theAlertExplainsAndOffersSettingsReopenOrNotNow) {
    struct Case {
        const char* idioma;
        Tipo tipo;
        const char* titulo;
        const char* inicio;
        std::array<const char*, 3> botoes;
    };
    static constexpr auto Cases = std::array{
        Case{"pt-BR",
             Tipo::acessibilidade,
             "Falta liberar a Acessibilidade",
             "O Quandri usa a Acessibilidade para descobrir",
             {"Abrir Ajustes", "Reabrir o Quandri", "Agora não"}},
        Case{"pt-BR",
             Tipo::gravacao,
             "Falta liberar a Gravação de Tela",
             "O Quandri usa a Gravação de Tela",
             {"Abrir Ajustes", "Reabrir o Quandri", "Agora não"}},
        Case{"en",
             Tipo::gravacao,
             "Quandri still needs Screen Recording",
             "Quandri uses Screen Recording",
             {"Open Settings", "Reopen Quandri", "Not Now"}},
        Case{"en",
             Tipo::acessibilidade,
             "Quandri still needs Accessibility",
             "Quandri uses Accessibility",
             {"Open Settings", "Reopen Quandri", "Not Now"}},
    };
    for (const auto& c : Cases) {
        simulada::SimulatedMacOptions opcoes;
        opcoes.systemLanguages = {c.idioma};
        // Opening again gives each case a fresh record; otherwise the second case would find two
        // alerts where one is expected.
        abrir(opcoes);
        // The third button is the last of the three listed, "Agora não" or "Not Now".
        mac().answerNextAlert(alertThirdButtonReturn);
        pedir(c.tipo);
        ASSERT_EQ(mac().alertsShown().size(), 1u) << c.titulo;
        const auto& alerta = mac().alertsShown()[0];
        EXPECT_EQ(alerta.messageText, c.titulo);
        EXPECT_EQ(alerta.informativeText, Permissoes::explicacao(c.tipo));
        // The check above only ties the alert to explicacao, whatever that returns. This one pins
        // the language and the permission it speaks of.
        EXPECT_THAT(alerta.informativeText, ::testing::StartsWith(c.inicio));
        EXPECT_THAT(alerta.buttons, ElementsAre(c.botoes[0], c.botoes[1], c.botoes[2]));
        // "Agora não" leaves everything as it was.
        EXPECT_TRUE(mac().isRunning());
        EXPECT_THAT(urlsAbertas(), IsEmpty());
        EXPECT_THAT(mac().tasksRecord().launches(), IsEmpty());
    }
}

TEST_F(PermissoesTest, openSettingsLetsTheSystemAskFirstAndOpensThePaneOnlyWhenThatDidNotGrantIt) {
    struct Case {
        Tipo tipo;
        bool sistemaConcede;
        std::vector<std::string> urls;
    };
    // When the system's own request grants the permission, no pane is opened. When it does not,
    // the pane that belongs to the permission asked for is the only URL.
    const auto Cases = std::array{
        Case{Tipo::acessibilidade, true, {}},
        Case{Tipo::acessibilidade, false, {PainelDeAcessibilidade}},
        Case{Tipo::gravacao, true, {}},
        Case{Tipo::gravacao, false, {PainelDeGravacao}},
    };
    for (const auto& c : Cases) {
        abrir();
        // Both are set whichever permission is asked for; the counts below then show that only the
        // right one was requested.
        concessoes().setPromptGrantsAccessibility(c.sistemaConcede);
        concessoes().setRequestGrantsScreenCapture(c.sistemaConcede);
        mac().answerNextAlert(alertFirstButtonReturn);
        pedir(c.tipo);
        EXPECT_EQ(urlsAbertas(), c.urls);
        // One request is expected even in the cases that end in the pane, so opening Settings does
        // not replace asking the system.
        EXPECT_EQ(concessoes().accessibilityPrompts(), c.tipo == Tipo::acessibilidade ? 1 : 0);
        EXPECT_EQ(concessoes().screenCaptureRequests(), c.tipo == Tipo::gravacao ? 1 : 0);
    }
}

// The spaces and double quotes would break the command if the path were pasted into the script's
// text.
constexpr auto CaminhoEstranho = R"(/Users/ana/Meus "apps" novos/Quandri 2.app)";

TEST_F(PermissoesTest, reopenStartsAShellThatWaitsForThisProcessThenQuits) {
    abrir(tessela::testes::NoMac::noCaminho(CaminhoEstranho));
    // Read before pedir, because the app has quit by the time the arguments are compared.
    const int pid = processInfo().processIdentifier();
    mac().answerNextAlert(alertSecondButtonReturn);
    pedir(Tipo::gravacao);

    ASSERT_EQ(mac().tasksRecord().launches().size(), 1u);
    const auto& tarefa = mac().tasksRecord().launches()[0];
    EXPECT_EQ(tarefa.executable, "/bin/sh");
    // With -c, the argument after the script becomes $0, so the path reaches open as one word,
    // quotes and all. kill -0 sends no signal and only tells whether the process still exists, so
    // the loop looks every 0.2 seconds until this one is gone. Calling open sooner would just
    // bring the running app forward.
    EXPECT_THAT(tarefa.arguments, ElementsAre("-c",
                                              "while kill -0 " + std::to_string(pid) +
                                                  " 2>/dev/null; do sleep 0.2; done; /usr/bin/open \"$0\"",
                                              CaminhoEstranho));
    EXPECT_FALSE(mac().isRunning());
    // The shell's wait needs time to pass before it sees the exit. The second run then has a
    // process number of its own.
    mac().advance(1);
    EXPECT_EQ(mac().runNumber(), 2);
    EXPECT_NE(processInfo().processIdentifier(), pid);
}

TEST_F(PermissoesTest, reopenQuitsEvenWhenTheShellCannotStart) {
    abrir();
    // Set before reabrir, so the shell's launch is refused when it is tried.
    mac().tasksRecord().setFailure("Launch refused");
    comoApp([] { Permissoes::reabrir(); });
    EXPECT_FALSE(mac().isRunning());
    mac().advance(5);
    // Still the first run after five seconds: the app has quit and nothing has started it again.
    EXPECT_EQ(mac().runNumber(), 1);
}

}  // namespace
}  // namespace velarim
