/*
 * Types commands into a simulated Mac session and checks the alerts, windows, panels and menus
 * that it prints, draws and closes. A test hands lines to conversando or depois, looks for exact
 * pieces in the text that comes back, and asks mac() whether the simulated state agrees. Alertas
 * adds a question put off by one second, so that it comes up while a "wait" is still running and
 * the lines after it are read as its answer. Steps within a test share one session, so their order
 * matters: a window must be up before its button is pressed.
 */
#include <cstdint>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Alert.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Text.h"
#include "tests/simulador/SessaoInterativa.h"

namespace quandri_sim::testes {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A PNG's height in pixels, from its header; 0 when there is no such picture.
std::uint32_t alturaDaFoto(const std::filesystem::path& arquivo) {
    std::ifstream png(arquivo, std::ios::binary);
    unsigned char cabecalho[24] = {};
    if (!png.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho)) return 0;
    // The height is a big-endian number in bytes 20 to 23, after the signature, the first chunk's
    // length and type, and the width: bytes 0, 0, 0, 48 give 48. The top byte is widened to
    // unsigned first, since a shift by 24 could reach the sign bit of an int.
    return (std::uint32_t{cabecalho[20]} << 24) | (cabecalho[21] << 16) | (cabecalho[22] << 8) |
           cabecalho[23];
}

// The bar alone is 24 points high, at two pixels a point.
constexpr std::uint32_t alturaDaBarra = 48;

class Alertas : public Sessao {
protected:
    // The app asks a question of two buttons a second from now.
    void perguntarDaquiAUmSegundo() {
        // The alert runs inside this callback, so the command that let the second pass is still
        // unfinished while the next lines are read.
        plataforma::mainRunLoop().after(1, [] {
            plataforma::Alert{
                .messageText = "Guardar?", .informativeText = "Antes de sair.", .buttons = {"Sim", "Não"}}
                .runModal();
        });
    }
};

TEST_F(Alertas, ThePersonAnswersByTitleOrNumberAndAMissListsTheButtons) {
    struct Caso {
        std::deque<std::string> linhas;
        long resposta;
        // Pieces of the output, in the order in which they must appear.
        std::vector<std::string> mensagens;
    };
    // The first button answers 1000 and the second 1001. A refused line leaves the alert up for
    // the next one. When the lines run out, or "quit" comes first, the default "Sim" is the
    // answer, so the "answer Não" after "quit" does not count.
    const Caso casos[] = {
        {{"answer Não"}, 1001, {"answered \"Não\" 1001"}},
        {{"answer 1000"}, 1000, {"answered \"Sim\" 1000"}},
        {{"answer"},
         1000,
         {"answer: needs a button of the alert, by its title or number: \"Sim\" 1000 (default), \"Não\" 1001",
          "No more input: the alert is answered with its default button \"Sim\" 1000."}},
        // As a person types it: in either case.
        {{"answer não"}, 1001, {"answered \"Não\" 1001"}},
        {{"answer talvez", "answer 1002", "answer 1e3", "answer Não"},
         1001,
         {"the alert has no button \"talvez\"; its buttons are: \"Sim\" 1000 (default), \"Não\" 1001",
          "no button \"1002\"", "no button \"1e3\"", "answered \"Não\" 1001"}},
        {{"click", "right-click", "quit-app", "answer Sim"},
         1000,
         {"click: an alert is up and waits for an answer; \"answer BUTTON\" answers it (\"Sim\" 1000 "
          "(default), "
          "\"Não\" 1001), and wait, state and picture work meanwhile.",
          "right-click: an alert is up", "quit-app: an alert is up", "answered \"Sim\" 1000"}},
        {{}, 1000, {"No more input: the alert is answered with its default button \"Sim\" 1000."}},
        {{"quit", "answer Não"}, 1000, {"The session ends: the alert is answered with its default button"}},
    };
    for (const auto& caso : casos) {
        // The check for an empty list comes first because front() on an empty deque is undefined.
        SCOPED_TRACE(caso.linhas.empty() ? "(end of input)" : caso.linhas.front());
        novaConversa();
        perguntarDaquiAUmSegundo();
        auto linhas = caso.linhas;
        // The question is due after one second, so this wait of two reaches it and the case's own
        // lines find the alert up.
        linhas.push_front("wait 2");
        auto saida = conversando(linhas);
        EXPECT_THAT(
            saida,
            HasSubstr(
                "  alert: Guardar?\n    Antes de sair.\n    buttons: [Sim] 1000 (default) | [Não] 1001\n"));
        // Each search starts where the last piece was found, which checks the order. A missing
        // piece leaves the start where it was, so the later ones are still looked for.
        std::size_t desde = 0;
        for (const auto& mensagem : caso.mensagens) {
            auto achada = saida.find(mensagem, desde);
            EXPECT_NE(achada, std::string::npos) << mensagem;
            if (achada != std::string::npos) desde = achada;
        }
        // back() needs an entry, so an empty list ends the test here.
        ASSERT_FALSE(mac().alertsShown().empty());
        EXPECT_EQ(mac().alertsShown().back().response, caso.resposta);
        EXPECT_TRUE(mac().isRunning());
        // The refused commands did not reach the app.
        EXPECT_EQ(mac().menusShown().size(), 0u);
    }
}

TEST_F(Alertas, WhileAnAlertWaitsTimePassesAndItIsShownAndPictured) {
    // The first launch's welcome window is closed first, so that the pictures show the alert alone.
    mac().advance(1);
    ASSERT_TRUE(mac().person().pressWindowButton("Começar"));
    mac().runUntilIdle();
    perguntarDaquiAUmSegundo();
    // Read before any command. The alert is due at antes + 1 and the "wait 5" typed under it ends
    // at antes + 6, past the first wait's own end at antes + 2.
    const auto antes = mac().clock().now().secondsSince1970;
    auto saida =
        conversando({"wait 2", "wait 5", "state", "picture com-alerta", "answer Sim", "picture sem-alerta"});
    // The alert went up a second into the first wait, whose two seconds were over once it was answered.
    EXPECT_EQ(mac().clock().now().secondsSince1970, antes + 6);
    // "state" shows it again.
    auto primeira = saida.find("alert: Guardar?");
    // Had the first search failed, npos + 1 would wrap to 0 and this search would fail as well, so
    // one check covers both showings.
    EXPECT_NE(saida.find("alert: Guardar?", primeira + 1), std::string::npos);
    // The file numbers follow the order in which the pictures were taken. A height over 192 pixels
    // means that more than the bar is drawn; exactly 48 means the bar alone.
    EXPECT_GT(alturaDaFoto(fotos_->pasta() / "01-com-alerta.png"), 4 * alturaDaBarra);
    EXPECT_EQ(alturaDaFoto(fotos_->pasta() / "02-sem-alerta.png"), alturaDaBarra);
}

TEST_F(Alertas, ComoUsarFromTheMenuIsAnsweredInsideTheCommandThatRaisedIt) {
    auto saida = conversando({"right-click", "choose Como usar…", "answer OK", "state"});
    EXPECT_THAT(saida, HasSubstr("alert: Como usar o Quandri\n    1. Deixe a seta perto do relógio."));
    // The line break ties the menu-bar line directly to the answer, with nothing printed between
    // them.
    EXPECT_THAT(saida, HasSubstr("answered \"OK\" 1000\n  menu bar: "));
    ASSERT_EQ(mac().alertsShown().size(), 1u);
    EXPECT_TRUE(mac().alertsShown().back().expected);
    EXPECT_THAT(depois("answer OK"), HasSubstr("answer: no alert is up"));
}

// The first launch's welcome window is said as it goes up, listed by "state", and closed by its
// button; "press" refuses what is not there.
TEST_F(Sessao, TheWelcomeWindowIsPrintedAsItGoesUpAndItsButtonIsPressedByTitle) {
    EXPECT_THAT(depois("press Começar"), HasSubstr("press: none of Quandri's windows is on the screen."));
    auto saida = depois("wait 1.5");
    EXPECT_THAT(saida, HasSubstr("  Window: Bem-vindo ao Quandri\n"));
    EXPECT_THAT(saida, HasSubstr("[Começar] (Return)"));
    EXPECT_THAT(saida, HasSubstr("(\"press TITLE\" presses one of its buttons)"));
    EXPECT_THAT(depois("state"), HasSubstr("Window: Bem-vindo ao Quandri"));
    EXPECT_THAT(depois("press"), HasSubstr("press: say which button, by its title"));
    EXPECT_THAT(depois("press Sair"), HasSubstr("press: the front window has no button \"Sair\""));
    EXPECT_THAT(depois("press Começar"), HasSubstr("pressed \"Começar\""));
    EXPECT_TRUE(mac().appWindows()->shownWindows().empty());
    EXPECT_THAT(depois("state"), Not(HasSubstr("Window: Bem-vindo")));
}

TEST_F(Sessao, TheAboutPanelAndTheUpdateWindowArePrintedDrawnAndClosed) {
    EXPECT_THAT(depois("close-about"), HasSubstr("close-about: no About panel is open."));
    EXPECT_THAT(depois("remind-later"), HasSubstr("remind-later: no update window is open"));

    // Opened on the application itself and not by a command, so the next command's output is where
    // the panel is first seen.
    mac().application()->orderFrontStandardAboutPanel(plataforma::AttributedString{}, std::nullopt);
    // Said once, as it is seen; "state" lists it again.
    auto saida = depois("wait 1");
    EXPECT_THAT(saida, HasSubstr("  About panel: Quandri\n    Version "));
    EXPECT_THAT(saida, HasSubstr("(\"close-about\" closes it)"));
    // Equal first and last positions mean a single occurrence, as the check for the panel's text
    // has already ruled out none.
    EXPECT_EQ(saida.find("About panel:"), saida.rfind("About panel:"));
    EXPECT_THAT(depois("wait 1"), Not(HasSubstr("About panel:")));
    EXPECT_THAT(depois("state"), HasSubstr("About panel: Quandri"));
    depois("picture sobre");
    EXPECT_GT(alturaDaFoto(fotos_->pasta() / "01-sobre.png"), 4 * alturaDaBarra);
    EXPECT_THAT(depois("close-about"), HasSubstr("About panel closed"));
    EXPECT_FALSE(mac().application()->openAboutPanel());

    auto feed = pasta_.path() / "feed.plist";
    // The unnamed stream is destroyed at the end of this statement, so the feed is written out and
    // closed before the Mac is pointed to it.
    std::ofstream(feed) << plataforma::simulada::SimulatedUpdateFramework::feedFor("9.0", "Mais rápido.");
    mac().setUpdateFeed(feed);
    saida = conversando({"right-click", "choose Procurar atualizações…"});
    EXPECT_THAT(saida, HasSubstr("  update window: Há uma nova versão do Quandri!\n"));
    EXPECT_THAT(saida, HasSubstr("      Mais rápido.\n"));
    EXPECT_THAT(saida, HasSubstr("(\"remind-later\" closes it, as its \"Lembrar mais tarde\" button does)"));
    depois("picture atualizacao");
    // Pictures are counted through the whole session, so the second one is 02 although the first
    // showed another window.
    EXPECT_GT(alturaDaFoto(fotos_->pasta() / "02-atualizacao.png"), 4 * alturaDaBarra);
    EXPECT_THAT(depois("remind-later"), HasSubstr("update window closed (Lembrar mais tarde)"));
    EXPECT_FALSE(mac().updates()->openUpdateWindow());
    EXPECT_THAT(depois("remind-later"), HasSubstr("no update window is open"));
}

TEST_F(Sessao, TheMenuListsItsSubmenusUnderTheirItems) {
    auto saida = conversando({"right-click", "close-menu"});
    // The spaces count: a submenu's titles stand four columns deeper than their item's, and a
    // check mark with its space takes up two of those columns, so checked and unchecked titles
    // line up.
    EXPECT_THAT(
        saida,
        HasSubstr(
            "      Recolher sozinho  ›\n          Nunca\n          Depois de 5 s\n        ✓ Depois "
            "de 10 s\n          Depois de 30 s\n          Depois de 1 min\n    ✓ Usar a segunda barra\n"));
    EXPECT_THAT(
        saida,
        HasSubstr(
            "      Idioma  ›\n        ✓ Automático (segue o Mac)\n          Português\n          English\n"));
}

}  // namespace
}  // namespace quandri_sim::testes
