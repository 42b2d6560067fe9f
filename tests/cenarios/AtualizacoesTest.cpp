// "Procurar atualizações…" as a person meets it: the update framework answers from its feed, and
// every text it shows is in the app's language.

#include "Plataforma/Simulada/Windows/UpdateWindow.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::simulada::BuiltInDesktopOptions;

// Each scenario opens the app in one language, chooses the update item from the arrow's menu and
// compares what appears with that language's texts. An Idioma value is the test parameter: its
// code goes through noIdioma into the machine's options before the machine is built, and its texts
// serve the checks afterwards. On the default desktop the answer is an alert; the derived fixture
// puts a newer version on offer, and a window opens instead.
SimulatedMac::Options noIdioma(const std::string& idioma) {
    SimulatedMac::Options opcoes;
    opcoes.systemLanguages = {idioma};
    return opcoes;
}

struct Idioma {
    const char* idioma;
    // The arrow of the expanded bar, and the status menu's item, as the app names them.
    const char* seta;
    const char* item;
    const char* emDia;
    const char* versaoEmDia;
    // Compared whole with what describe() returns, so the order of the lines and their leading
    // spaces count too.
    std::vector<std::string> janela;
};

const Idioma portugues{
    "pt-BR",
    "Esconder ícones",
    "Procurar atualizações…",
    "Você está com a versão mais recente!",
    "O Quandri 1.0 é a versão mais recente disponível.",
    {"update window: Há uma nova versão do Quandri!",
     "  O Quandri 1.1 já está disponível — você tem a 1.0. Quer baixar agora?", "  Notas da versão:",
     "    A segunda barra abre mais depressa.", "", "    A seta fica à vista em telas com entalhe.",
     "  buttons: [Pular esta versão] | [Lembrar mais tarde] | [Instalar atualização] (default)"}};
const Idioma ingles{"en",
                    "Hide icons",
                    "Check for Updates…",
                    "You’re up to date!",
                    "Quandri 1.0 is currently the newest version available.",
                    {"update window: A new version of Quandri is available!",
                     "  Quandri 1.1 is now available—you have 1.0. Would you like to download it now?",
                     "  Release Notes:", "    The second bar opens faster.", "",
                     "    The arrow stays in sight on notched screens.",
                     "  buttons: [Skip This Version] | [Remind Me Later] | [Install Update] (default)"}};

class ProcurarAtualizacoes : public Cenario, public ::testing::WithParamInterface<Idioma> {
protected:
    ProcurarAtualizacoes() : Cenario(noIdioma(GetParam().idioma)) {}
    // Lets a derived fixture pick the desktop as well, which must be known here because Cenario
    // installs it while being constructed.
    ProcurarAtualizacoes(const std::string& idioma, BuiltInDesktopOptions mesa)
        : Cenario(noIdioma(idioma), mesa) {}

    // A right click on the arrow, and the item chosen in the status menu.
    void procurar() {
        // The choice is lined up first: the right click returns once the menu has closed, too late
        // to choose anything.
        mac.person().inNextMenu().choose(GetParam().item);
        ASSERT_TRUE(mac.person().rightClick(GetParam().seta));
        mac.runUntilIdle();
        ASSERT_EQ(mac.menusShown().back().closedBy, std::string("choose ") + GetParam().item);
    }
};

TEST_P(ProcurarAtualizacoes, OnTheDefaultDesktopTheAppIsUpToDate) {
    abrirOApp();
    // The welcome window of a first launch comes about one second in, so two seconds put the
    // search after it.
    esperar(2);
    procurar();
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].messageText, GetParam().emDia);
    EXPECT_EQ(mac.alertsShown()[0].informativeText, GetParam().versaoEmDia);
    EXPECT_FALSE(mac.updates()->openUpdateWindow());
}

class AtualizacaoOferecida : public ProcurarAtualizacoes {
protected:
    // GetParam() is static and gtest sets the parameter before it builds the fixture, so it can be
    // read before the bases exist.
    AtualizacaoOferecida()
        : ProcurarAtualizacoes(GetParam().idioma, BuiltInDesktopOptions{.updateAvailable = true}) {}
};

TEST_P(AtualizacaoOferecida, ANewerVersionOnTheFeedOpensTheUpdateWindow) {
    abrirOApp();
    esperar(2);
    procurar();
    EXPECT_TRUE(mac.alertsShown().empty());
    ASSERT_TRUE(mac.updates()->openUpdateWindow());
    EXPECT_EQ(plataforma::simulada::describe(*mac.updates()->openUpdateWindow()), GetParam().janela);
}

// gtest allows no hyphen in these names, so "pt-BR" cannot serve as one. A third language needs
// its own branch: it would come out as a second "Portugues", and names must be unique.
auto nomeDoIdioma = [](const auto& caso) {
    return std::string(caso.param.idioma) == "en" ? std::string("English") : std::string("Portugues");
};
INSTANTIATE_TEST_SUITE_P(Cenario, ProcurarAtualizacoes, ::testing::Values(portugues, ingles), nomeDoIdioma);
INSTANTIATE_TEST_SUITE_P(Cenario, AtualizacaoOferecida, ::testing::Values(portugues, ingles), nomeDoIdioma);

}  // namespace
}  // namespace cenarios
