#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "tests/simulador/SessaoInterativa.h"

namespace quandri_sim::testes {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

struct Caso {
    std::string linha;
    const char* mensagem;
};

TEST_F(Sessao, EveryBadCommandSaysWhatWasWrongAndChangesNothing) {
    const Caso casos[] = {
        {"drag", "drag: needs X, a number from 0 to 1440"},
        {"drag abc",
         "X must be a number from 0 to 1440, in points from the screen's left edge (the screen is "
         "1440 points wide); got \"abc\""},
        {"drag 1441", "got \"1441\""},
        {"drag -1", "got \"-1\""},
        {"drag inf", "got \"inf\""},
        {"drag 5px", "got \"5px\""},
        {"drag-item Nuvem", "drag-item: needs the text of an item and X after it"},
        {"drag-item Nuvem 1e308", "X must be a number from 0 to 1440"},
        {"drag-item Nada 10",
         "no item \"Nada\" shows on the screen; the items on it are: \"Barrinha do Quandri\", \"Esconder "
         "ícones\", \"Nuvem\""},
        {"wait", "wait: needs N, a number of seconds from 0 to 86400 (one day)"},
        {"wait -5", "N must be a number of seconds from 0 to 86400 (one day); got \"-5\""},
        {"wait 1e15", "got \"1e15\""},
        {"wait 1e308", "got \"1e308\""},
        {"wait nan", "got \"nan\""},
        {"wait 0x10", "got \"0x10\""},
        {"wait 1 2", "got \"1 2\""},
        {"choose Nada", "choose: no menu is open; \"right-click\" opens the status menu."},
        {"close-menu", "close-menu: no menu is open"},
        {"command-q", "command-q: no menu is open, and Command-Q goes to the open menu"},
        {"click-row Sair do Quandri", "click-row: no menu is open"},
        {"click now", "click: takes nothing after it (got \"now\")"},
        {"launch", "launch: Quandri is running already; \"quit-app\" quits it."},
        {"click-item", "click-item: needs the text of an item on the screen: \"Barrinha do Quandri\""},
        {"click-item Nada", "click-item: no item \"Nada\" shows on the screen"},
        {"picture ../../etc/x",
         "picture: the name \"../../etc/x\" cannot be used: it may hold only ASCII letters"},
        {"picture .escondida", "it may not start with '.'"},
        {"picture caf\xc3\xa9", "it may hold only ASCII letters"},
        {"picture a\xff\xfe", "the name \"a??\" cannot be used: it is not valid UTF-8"},
        {"picture " + std::string(41, 'a'), "it is longer than 40 characters"},
        {"frobnicate", "Unknown command \"frobnicate\"; \"help\" lists them."},
        {"clik", "Unknown command \"clik\"; did you mean \"click\"? \"help\" lists them."},
        {"rigth-click now", "did you mean \"right-click\"?"},
        {"\x1b[2J", "Unknown command \"?[2J\""},
        {std::string(100000, 'x'), "That line is longer than 4096 bytes; it was ignored."},
    };
    const auto barra = maquina_->barra();
    const auto agora = mac().clock().now();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha.substr(0, 40));
        auto saida = depois(caso.linha);
        EXPECT_THAT(saida, HasSubstr(caso.mensagem));
        // A refusal is one line, not the machine's state again.
        EXPECT_THAT(saida, Not(HasSubstr("menu bar:")));
        EXPECT_EQ(std::count(saida.begin(), saida.end(), '\n'), 1);
        EXPECT_EQ(maquina_->barra(), barra);
        EXPECT_EQ(mac().clock().now(), agora);
    }
    // The refused names wrote no picture.
    for (const auto& arquivo : std::filesystem::directory_iterator(fotos_->pasta()))
        EXPECT_NE(arquivo.path().extension(), ".png") << arquivo.path();
}

TEST_F(Sessao, EchoedInputIsCutToEightyCharacters) {
    auto saida = depois(std::string(200, 'z'));
    EXPECT_THAT(saida, HasSubstr("\"" + std::string(80, 'z') + "…\""));
    EXPECT_LT(saida.size(), 140u);
}

// The menu stays open until the person closes it: they act in it with their next lines.
TEST_F(Sessao, AMissedChoiceListsWhatTheMenuHoldsAndLeavesItOpen) {
    const Caso casos[] = {
        {"choose",
         "choose: needs the title of an item of the open menu: \"Recolher sozinho\", \"Usar a segunda "
         "barra\""},
        {"choose Nada", "the open menu has no item \"Nada\"; its items are: \"Recolher sozinho\""},
        {"choose Recolher sozinho",
         "\"Recolher sozinho\" opens a submenu; name one of its items after \">\": \"Nunca\", "
         "\"Depois de 5 s\""},
        {"choose Recolher sozinho > Nada",
         "the submenu \"Recolher sozinho\" has no item \"Nada\"; its items are: "
         "\"Nunca\""},
        {"choose Usar a segunda barra > Nada", "\"Usar a segunda barra\" has no submenu"},
        {"choose Idioma >", "choose: an empty title in \"Idioma >\""},
        {"click-row", "click-row: needs the label of a control in the menu's rows: \"Esconder os ícones\""},
        {"click-row Nada",
         "the open menu has no control labelled \"Nada\"; its controls are: \"Esconder os ícones\", "
         "\"Sobre o Quandri\", \"Sair do Quandri\""},
    };
    std::deque<std::string> linhas{"right-click"};
    for (const auto& caso : casos) linhas.push_back(caso.linha);
    linhas.push_back("choose Recolher sozinho > Depois de 5 s");
    Linhas fonte(linhas);
    saida_.str("");
    EXPECT_FALSE(interativo_->conversar(fonte));
    auto saida = saida_.str();
    EXPECT_THAT(saida, HasSubstr("open menu:\n"));
    std::size_t desde = 0;
    for (const auto& caso : casos) {
        auto achada = saida.find(caso.mensagem, desde);
        EXPECT_NE(achada, std::string::npos) << caso.linha;
        if (achada != std::string::npos) desde = achada;
    }
    EXPECT_FALSE(mac().person().openMenu());
    EXPECT_EQ(mac().appDefaults().integerForKey("recolherDepois"), 5);
    EXPECT_EQ(mac().menuTracking().shown().back().closedBy, "choose Recolher sozinho > Depois de 5 s");
}

TEST_F(Sessao, TheLongestWaitKeepsTheClockExact) {
    const auto antes = mac().clock().now().secondsSince1970;
    auto saida = depois("wait 86400");
    EXPECT_THAT(saida, HasSubstr("09:00"));
    depois("wait 0.25");
    EXPECT_EQ(mac().clock().now().secondsSince1970, antes + 86400.25);
}

TEST_F(Sessao, AppCommandsWaitForALaunch) {
    depois("quit-app");
    ASSERT_FALSE(mac().isRunning());
    for (auto linha : {"click", "drag 10", "choose A", "term", "reopen"})
        EXPECT_THAT(depois(linha), HasSubstr("Quandri is not running; \"launch\" opens it.")) << linha;
    EXPECT_THAT(depois("launch"), HasSubstr("menu bar:"));
    EXPECT_TRUE(mac().isRunning());
}

TEST_F(Sessao, PicturesKeepTheirNameAndNumber) {
    EXPECT_THAT(depois("picture barra-1"),
                HasSubstr("picture: " + (fotos_->pasta() / "01-barra-1.png").string()));
    EXPECT_THAT(depois("picture"), HasSubstr("02-foto.png"));
    // A name typed as a file's is that file's name.
    EXPECT_THAT(depois("picture ok.png"), HasSubstr("picture: " + (fotos_->pasta() / "03-ok.png").string()));
    EXPECT_THAT(depois("picture Ok.PNG"), HasSubstr("04-Ok.png"));
}

// What a gesture does shows a moment later on a Mac; the state printed after it is that result, once.
TEST_F(Sessao, TheStateAfterAGestureIsItsSettledResult) {
    depois("wait 1.5");
    depois("press Começar");
    depois("drag 1250");
    auto clique = depois("click");
    EXPECT_THAT(clique, HasSubstr("recolheu"));
    EXPECT_THAT(clique, HasSubstr("menu bar: ‹‹ Spotlight Wi-Fi Bateria Central"));
    EXPECT_EQ(clique.find("menu bar:"), clique.rfind("menu bar:")) << clique;

    depois("quit-app");
    depois("launch");
    depois("wait 3");
    depois("point-arrow");
    depois("rest 0.5");
    // The bar expands, the item is pressed once it is laid out, and its menu opens: all of it shows.
    auto faixa = depois("click-strip clima");
    EXPECT_THAT(faixa, HasSubstr("segunda barra apertou com.exemplo.clima#Clima#0: ok"));
    EXPECT_THAT(faixa, HasSubstr("menu of \"Clima\" open below its item"));
}

// Names are matched as a person types them: in either case, "..." for the ellipsis.
TEST_F(Sessao, NamesMatchAsAPersonTypesThem) {
    depois("wait 1.5");
    EXPECT_THAT(depois("press COMEÇAR"), HasSubstr("pressed \"Começar\""));
    auto saida = conversando({"right-click", "choose recolher SOZINHO > depois de 5 s", "right-click",
                              "choose como usar...", "answer ok", "right-click",
                              "click-row esconder os ícones", "point-item nuvem", "state"});
    EXPECT_EQ(mac().appDefaults().integerForKey("recolherDepois"), 5);
    EXPECT_THAT(saida, HasSubstr("alert: Como usar o Quandri"));
    EXPECT_THAT(saida, HasSubstr("answered \"OK\" 1000"));
    // The header's switch collapsed the bar.
    EXPECT_THAT(saida, HasSubstr("recolheu"));
    EXPECT_THAT(saida, HasSubstr("over the item \"Nuvem\""));
}

// A command that waits for the person (a menu up until they answer) reads their next lines from
// inside itself, until it is done; the rest stays for the prompt.
TEST_F(Sessao, AMenuReadsThePersonsNextLinesUntilItCloses) {
    Linhas linhas({"right-click", "state", "close-menu", "state"});
    int lidas = 0;
    saida_.str("");
    EXPECT_TRUE(interativo_->conversar(linhas, [&] { return ++lidas > 1 && !mac().person().openMenu(); }));
    EXPECT_EQ(linhas.restantes(), 1u);
    EXPECT_EQ(interativo_->fonte(), nullptr);
    EXPECT_EQ(mac().menuTracking().shown().back().closedBy, "dismiss");
    // "state" inside the menu shows it open.
    auto saida = saida_.str();
    auto primeiro = saida.find("open menu:");
    EXPECT_NE(saida.find("open menu:", primeiro + 1), std::string::npos);

    // Quitting from inside a menu ends the session; so does the end of the input.
    Linhas fim({"right-click", "quit", "state"});
    EXPECT_FALSE(interativo_->conversar(fim));
    EXPECT_TRUE(interativo_->terminou());
    EXPECT_EQ(fim.restantes(), 1u);
    EXPECT_FALSE(mac().person().openMenu());
}

// The app's process ends while the person's lines run inside its menu: the machine unwinds to where
// it called the app, and the interpreter reads on at the prompt.
TEST_F(Sessao, QuittingFromInsideTheMenuLeavesThePromptReading) {
    Linhas linhas({"right-click", "quit-app", "state", "launch"});
    EXPECT_FALSE(interativo_->conversar(linhas));
    EXPECT_EQ(interativo_->fonte(), nullptr);
    EXPECT_TRUE(mac().isRunning());
    EXPECT_EQ(mac().runs().size(), 2u);
}

// The machine keeps only its last runs; a session longer than that still says each run's end and
// the next one's start.
TEST_F(Sessao, ALongSessionSaysEveryRunPastTheMachinesRecordOfThem) {
    const int ciclos = static_cast<int>(plataforma::simulada::SimulatedMac::runsKept) + 5;
    for (int vez = 0; vez < ciclos; ++vez) {
        depois("quit-app");
        depois("launch");
    }
    const auto fim = depois("quit-app");
    EXPECT_THAT(fim, HasSubstr("Quandri quit (run " + std::to_string(ciclos + 1) + " ended)"));
    const auto inicio = depois("launch");
    EXPECT_THAT(inicio, HasSubstr("Quandri opened (run " + std::to_string(ciclos + 2) + ", process "));
    EXPECT_THAT(inicio, Not(HasSubstr("Quandri quit")));
    EXPECT_EQ(mac().runs().size(), plataforma::simulada::SimulatedMac::runsKept);
}

TEST_F(Sessao, WhatTheAppPrintsWhileThePromptWaitsComesWithAFreshMenuBarAndPrompt) {
    // The first launch's welcome window goes up on its own a second in; it is closed first.
    depois("wait 1.5");
    depois("press Começar");
    depois("click");  // collapses
    depois("click");  // expands, to collapse again by itself after 10 s
    saida_.str("");
    maquina_->prompt();
    interativo_->tempoPassou(1);
    EXPECT_EQ(saida_.str(), "> ");
    interativo_->tempoPassou(10);
    auto saida = saida_.str();
    EXPECT_THAT(saida, ::testing::StartsWith("> \n  "));
    EXPECT_THAT(saida, HasSubstr("recolheu"));
    EXPECT_THAT(saida, HasSubstr("recolheu\n  menu bar: ‹‹ Nuvem"));
    EXPECT_THAT(saida, EndsWith("09:00\n> "));
}

}  // namespace
}  // namespace quandri_sim::testes
