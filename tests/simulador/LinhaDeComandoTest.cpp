/*
 * Runs the simulator's command line with given arguments and input, and checks its exit code, its
 * output and its errors. The code is 0 for help and for finished sessions, 2 for a mistaken
 * argument and 1 for a desktop that cannot be opened. Tests of the arguments alone call rodar with
 * an empty Ambiente; the others use a MaquinaDaPessoa and put the --home folder under its raiz().
 * Interactive tests pass their commands as one text, a line each, so a later line depends on what
 * the earlier ones left open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/simulador/Sessao.h"

namespace quandri_sim::testes {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(LinhaDeComando, HelpGoesToStandardOutput) {
    // Help wins over the mode given before it: no session starts, and the usage text is the first
    // thing printed.
    for (auto ajuda : {"-h", "--help"}) {
        auto e = rodar({"--interactive", ajuda}, Ambiente{});
        EXPECT_EQ(e.codigo, 0);
        EXPECT_THAT(e.saida, StartsWith("Usage: quandri-sim [options]"));
        EXPECT_EQ(e.erros, "");
    }
}

TEST(LinhaDeComando, AMistakeIsOneLineAndAHintOnStandardError) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* mensagem;
    };
    // The cases cover unknown names, missing, empty and unwanted values, repeated options, and
    // options that need or exclude another. "--home=a" and "--home b" count as the same option, so
    // together they are a repetition.
    const Caso casos[] = {
        {{"-x"}, "unknown option \"-x\""},
        {{"--hme", "a"}, "unknown option \"--hme\""},
        {{"tour"}, "unexpected argument \"tour\""},
        {{"--home"}, "--home needs a value"},
        {{"--home", ""}, "--home needs a value, and it is empty"},
        {{"--home=a", "--home", "b"}, "--home is given twice"},
        {{"--fresh=yes"}, "--fresh takes no value"},
        {{"--dark=yes"}, "--dark takes no value"},
        {{"--language", "pt BR"}, "--language: \"pt BR\" is not a language tag"},
        {{"--language", "fr"}, "--language: Quandri has no \"fr\" localisation; it has en, pt-BR"},
        {{"--real-time"}, "--real-time needs --interactive"},
        {{"--from-download"}, "--from-download needs --interactive"},
        {{"--interactive", "--from-download=yes"}, "--from-download takes no value"},
        {{"--update-available=yes"}, "--update-available takes no value"},
        {{"--window", "--interactive"}, "--window and --interactive are two ways to drive the app"},
        {{"--window", "--real-time"}, "--real-time needs --interactive: the window always runs"},
        {{"--macos", "15"}, "--macos: \"15\" is not a version the simulator has (14 or 27)"},
        {{"--macos=27", "--macos=14"}, "--macos is given twice"},
        {{"--list-format", "xml"}, "--list-format needs --macos 27"},
        {{"--macos", "27", "--list-format", "json"}, "--list-format: \"json\" is neither binary nor xml"},
        {{"--agents-read-at-start"}, "--agents-read-at-start needs --macos 27"},
        {{"--macos", "27", "--agents-read-at-start=yes"}, "--agents-read-at-start takes no value"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        auto e = rodar(caso.argumentos, Ambiente{});
        EXPECT_EQ(e.codigo, 2);
        EXPECT_EQ(e.saida, "");
        // Only the start is compared, so a case may give just the first words of a longer message.
        EXPECT_THAT(e.erros, StartsWith(std::string("quandri-sim: ") + caso.mensagem));
        EXPECT_THAT(e.erros, EndsWith("\nTry 'quandri-sim --help' for more information.\n"));
        // The start and the end could both match with more lines between them; two line breaks
        // leave room for the message and the hint alone.
        EXPECT_EQ(std::count(e.erros.begin(), e.erros.end(), '\n'), 2);
    }
}

TEST(LinhaDeComando, TheWindowModeWithoutADisplaySaysSoAndPointsToTheTour) {
    MaquinaDaPessoa maquina;
    // Only named here, not created, so that its absence after the run shows that the simulator
    // wrote nothing.
    const auto casa = maquina.raiz() / "sim";
    struct Caso {
        std::optional<std::string> display;
        const char* mensagem;
    };
    // A display that cannot be reached: a socket path nobody listens on.
    const std::string ninguem = (maquina.raiz() / "nenhum-servidor").string() + ":0";
    const Caso casos[] = {
        {std::nullopt, "--window needs a desktop, and no X display is set"},
        {ninguem, "--window needs a desktop: cannot open the X display"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        // Taken afresh for each case, so that only the display differs between them.
        auto ambiente = maquina.ambiente();
        ambiente.display = caso.display;
        auto e = rodar({"--window", "--home", casa.string()}, ambiente);
        // The arguments are well formed, so this is a failure to run and not the 2 of a mistaken
        // command line.
        EXPECT_EQ(e.codigo, 1);
        EXPECT_THAT(e.erros, HasSubstr(caso.mensagem));
        EXPECT_THAT(e.erros, HasSubstr("\"bash scripts/simular.sh\" plays the tour"));
        EXPECT_FALSE(std::filesystem::exists(casa)) << "nothing is written before the desktop is known";
    }
}

TEST(LinhaDeComando, TheInteractiveModeReadsCommandsUntilTheEndOfInput) {
    MaquinaDaPessoa maquina;
    auto e = maquina.rodar({"--interactive", "--language=en", "--home", (maquina.raiz() / "sim").string()},
                           "click\nwait 10\n");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("Quandri on the simulated Mac"));
    EXPECT_THAT(e.saida, HasSubstr("menu bar: ‹‹"));
}

TEST(LinhaDeComando, OnMacOS27ThePersonGrantsTheListInThePanelAndStateShowsItsRows) {
    MaquinaDaPessoa maquina;
    // The "state" comes while the panel is up, so the panel's selection and buttons are in the
    // output. The missing file is then refused without closing the panel, and the message names it
    // by its full path: "~" stands for /Users/pessoa.
    auto e = maquina.rodar(
        {"--interactive", "--macos", "27", "--list-format=xml", "--home", (maquina.raiz() / "sim").string()},
        "wait 2\ndrag 1250\nright-click\nchoose Liberar a lista da barra de menus…\n"
        "state\ngo-to-file ~/Notas.txt\nright-click\n"
        "choose Liberar a lista da barra de menus…\ncancel-panel\nstate\n");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_THAT(e.saida, HasSubstr("open panel \"Liberar a lista da barra de menus\""));
    EXPECT_THAT(e.saida, HasSubstr("selected: group.com.apple.controlcenter.plist\n"));
    EXPECT_THAT(e.saida, HasSubstr("buttons: Cancel, Permitir (default)"));
    EXPECT_THAT(e.saida, HasSubstr("list of apps allowed in the menu bar (XML):"));
    EXPECT_THAT(e.saida, HasSubstr("Nuvem (com.exemplo.nuvem): allowed"));
    EXPECT_THAT(e.saida,
                HasSubstr("go-to-file: there is no file \"/Users/pessoa/Notas.txt\" on the simulated "
                          "Mac; the panel stays up."));
    EXPECT_THAT(e.saida, HasSubstr("cancelled the panel"));
}

// Where the agents apply a change only as they start, an expand still shows: Quandri sees the bar
// unchanged and ends the menu bar's agent, which applies the list as it starts again. (The first
// collapse's repair of a stale row restarts the agent anyway.)
TEST(LinhaDeComando, OnMacOS27WithAgentsThatReadOnlyAtTheirStartAnExpandStillShows) {
    MaquinaDaPessoa maquina;
    // The file is chosen by its path, then the first click collapses the bar and the second
    // expands it. The wait after each gives the app time to notice that the bar did not change.
    auto e = maquina.rodar({"--interactive", "--macos", "27", "--agents-read-at-start", "--home",
                            (maquina.raiz() / "sim").string()},
                           "wait 2\ndrag 1250\nright-click\nchoose Liberar a lista da barra de menus…\n"
                           "choose-file ~/Library/Group Containers/group.com.apple.controlcenter/Library/"
                           "Preferences/group.com.apple.controlcenter.plist\nclick\nwait 5\nclick\nwait 5\n");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    // The three searches each start where the last one matched, so the collapsed bar, the restart
    // and the expanded bar must come in that order. A failed one stops the test, because a later
    // search from npos could find nothing.
    const auto recolhida = e.saida.find("menu bar: ‹‹ Spotlight Wi-Fi Bateria Central");
    ASSERT_NE(recolhida, std::string::npos) << e.saida;
    const auto reinicio =
        e.saida.find("a barra não mudou depois da escrita: reiniciando MenuBarAgent", recolhida);
    ASSERT_NE(reinicio, std::string::npos) << e.saida;
    // The app icons are back on the left of the arrow, with Spotlight right after it.
    EXPECT_NE(
        e.saida.find("menu bar: Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas "
                     "Lembretes ›› Spotlight",
                     reinicio),
        std::string::npos)
        << e.saida;
}

}  // namespace
}  // namespace quandri_sim::testes
