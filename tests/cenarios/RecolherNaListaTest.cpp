// Collapsing on macOS 27, as a person does it: the first collapse asks for the Control Center file,
// then a click on the arrow hides the apps left of it through the system's list while the bar
// settles, and another gives exactly those back.

#include "Plataforma/Simulada/MenuBar/SystemAgents.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::simulada::OpenPanelAnswer;
using plataforma::simulada::SystemAgents;

class RecolherNaLista : public NoMacOS27 {};

constexpr auto falta = "Falta uma autorização para esconder os apps";
// The bar of the built-in desktop on macOS 27, where no divider exists.
constexpr auto barraAbertaNaLista =
    "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes ›› Spotlight Wi-Fi "
    "Bateria Central 09:00";

TEST_P(RecolherNaLista, TheFirstCollapseExplainsThenOpensThePanelAndAWrongFileGivesItemErrado) {
    primeiroUsoComASetaNoLugar();
    const auto antes = *mac.fileSystem().contentsAt(arquivo());

    // Not now: no panel, nothing hidden.
    mac.answerNextAlert(plataforma::alertSecondButtonReturn);
    clicarNaSeta();
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    const auto& explicacao = mac.alertsShown().back();
    EXPECT_EQ(explicacao.messageText, falta);
    EXPECT_NE(explicacao.informativeText.find("\"Permitir na barra de menus\""), std::string::npos);
    EXPECT_EQ(explicacao.buttons, (std::vector<std::string>{"Continuar", "Agora não"}));
    EXPECT_TRUE(mac.openPanels().shown().empty());

    // Go on, and type another file in the panel.
    const std::string outro = std::string(plataforma::simulada::SimulatedFileSystem::home) + "/Notas.txt";
    mac.fileSystem().writeFile(outro, plataforma::dataFromText("notas"));
    mac.answerNextAlert(plataforma::alertFirstButtonReturn);
    mac.openPanels().answerNextPanel({OpenPanelAnswer::How::typePath, outro});
    mac.answerNextAlert(plataforma::alertFirstButtonReturn);
    clicarNaSeta();
    ASSERT_EQ(mac.alertsShown().size(), 3u);
    EXPECT_EQ(mac.alertsShown().back().messageText, "Item errado");
    EXPECT_EQ(barra(), barraAbertaNaLista);

    // The right file: access, but the collapse waits for the next click.
    mac.answerNextAlert(plataforma::alertFirstButtonReturn);
    mac.openPanels().answerNextPanel({OpenPanelAnswer::How::click, arquivo()});
    clicarNaSeta();
    EXPECT_TRUE(temNoDiario("acesso à Central de Controle: liberado"));
    EXPECT_EQ(barra(), barraAbertaNaLista);
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), antes) << "nothing written before access";

    clicarNaSeta();
    esperarABarraMudar();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(mac.unexpectedAlerts().empty());
}

TEST_P(RecolherNaLista, HidesExactlyTheAppsLeftOfTheArrowAndGivesExactlyThoseBack) {
    comAcesso();
    // An app with an item on each side of the arrow, and one of the system's own left of it.
    outroAppComLinha("com.exemplo.dupla", "Dupla", {1000, 170});
    outroAppComLinha("com.apple.exemplo", "Sistema", {1010});
    // An app the person switched off in System Settings stays off and is not the app's to give.
    outroAppComLinha("com.exemplo.desligado", "Desligado", {1020});
    naListaEscondido("com.exemplo.desligado");
    esperar(1);
    ASSERT_EQ(barra(),
              "Sistema Dupla Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas "
              "Lembretes ›› Dupla Spotlight Wi-Fi Bateria Central 09:00");
    clicarNaSeta();
    esperar(5);
    EXPECT_EQ(barra(), "Sistema Dupla ‹‹ Dupla Spotlight Wi-Fi Bateria Central 09:00");
    EXPECT_EQ(guardados(), appsDaMesa);
    // The app switched off in System Settings has no slot: it is seen at the left edge.
    EXPECT_TRUE(
        temNoDiario("recolher no macOS 27: divisa x=1202.0, esconder com.exemplo.desligado, "
                    "com.exemplo.nuvem, com.exemplo.conversa, com.exemplo.musica, com.exemplo.notas, "
                    "com.exemplo.clima, com.exemplo.vpn, com.exemplo.copia, com.exemplo.tradutor, "
                    "com.exemplo.cores, com.exemplo.timer, com.exemplo.teclas, com.exemplo.lembretes"))
        << todoODiario();
    auto escondidos = appsDaMesa;
    escondidos.push_back("com.exemplo.desligado");
    EXPECT_TRUE(soEscondidos(escondidos));

    // The count in the menu: the hidden apps that run.
    EXPECT_EQ(linhaDoTopo(), "Escondendo 12 ícones");
    mac.quitOtherApp(mac.processes().withBundleIdentifier("com.exemplo.nuvem").front()->processIdentifier());
    EXPECT_EQ(linhaDoTopo(), "Escondendo 11 ícones");

    clicarNaSeta();
    esperarABarraMudar();
    EXPECT_TRUE(guardados().empty());
    EXPECT_TRUE(soEscondidos({"com.exemplo.desligado"}));
    EXPECT_EQ(barra().find("Desligado"), std::string::npos) << barra();
    EXPECT_NE(barra().find("Conversa"), std::string::npos) << barra();
}

// While the system settles, a round every 0.8 s hides what came left of the arrow since; a round
// that changed something schedules the next, up to round 4.
TEST_P(RecolherNaLista, FollowUpRoundsHideWhatArrivesLeftOfTheArrowUntilRoundFour) {
    comAcesso();
    clicarNaSeta();
    for (int i = 1; i <= 5; ++i) {
        esperar(0.4);
        outroAppComLinha("com.exemplo.novo" + std::to_string(i), "Novo" + std::to_string(i), {1000});
        esperar(0.4);
    }
    esperar(3);
    EXPECT_EQ(quantasComecam("recolher no macOS 27 vê: "), 5) << todoODiario();
    EXPECT_EQ(barra(), "Novo5 ‹‹ Spotlight Wi-Fi Bateria Central 09:00");
    EXPECT_EQ(guardados().back(), "com.exemplo.novo4");
}

TEST_P(RecolherNaLista, AnExpandDuringTheWaitStopsThePendingRound) {
    comAcesso();
    clicarNaSeta();
    esperar(0.4);
    outroAppComLinha("com.exemplo.novo", "Novo", {1000});
    clicarNaSeta();
    esperar(3);
    EXPECT_EQ(quantasComecam("recolher no macOS 27 vê: "), 1) << todoODiario();
    EXPECT_EQ(barra(), std::string("Novo ") + barraAbertaNaLista);
    EXPECT_TRUE(guardados().empty());
}

TEST_P(RecolherNaLista, AnAgentThatMissedTheChangeIsRestartedOnceAndTheBarThenCollapses) {
    comAcesso();
    auto& agentes = mac.systemAgents();
    const int antes = agentes.timesEnded(SystemAgents::menuBarAgent);
    // The wait outlasts the automatic collapse's delay.
    ASSERT_TRUE(escolherNoMenu("Recolher sozinho", "Nunca"));
    agentes.restartPreferencesDaemon();
    // Past the 10 s after the app's latest restart of an agent: the set-up's repair, and on a machine
    // whose agents read only as they start, its check of the expand.
    esperar(11);

    const auto central = agentes.pidOf(SystemAgents::controlCenter);
    clicarNaSeta();
    esperar(0.5);
    EXPECT_EQ(barra(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes ‹‹ "
              "Spotlight 09:00")
        << "the agent still lays the bar out by the list it read, and Control Center's items went with "
           "its process";
    esperar(5);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_NE(agentes.pidOf(SystemAgents::controlCenter), central);
    EXPECT_EQ(agentes.timesEnded(SystemAgents::menuBarAgent), antes + 1);
    EXPECT_EQ(quantasVezes("reconectando MenuBarAgent: aberto antes do cfprefsd reiniciar"), 1);
}

TEST_P(RecolherNaLista, AppsThatDoNotAnswerAreNamedInTheLog) {
    comAcesso();
    const int lento = outroAppComLinha("com.exemplo.lento", "Lento", {1000});
    mac.accessibility().app(lento).answerTime = plataforma::simulada::AppAccessibility::neverAnswers;
    clicarNaSeta();
    // The items are read off the main thread; the silent app holds that read for its timeout.
    esperar(0.5);
    bool achou = false;
    for (const auto& linha : diario())
        achou |= linha.starts_with("recolher no macOS 27 vê: ") &&
                 linha.ends_with("| sem resposta: com.exemplo.lento(-25204)");
    EXPECT_TRUE(achou) << todoODiario();
    EXPECT_EQ(barra().find("Lento"), 0u) << "an app the app cannot see is not hidden: " << barra();
}

// A Command-drag while collapsed can bring hidden items back: 0.6 s later the bar collapses again at
// the arrow's new place.
TEST_P(RecolherNaLista, ACommandDragWhileCollapsedCollapsesAgainAtTheNewPlace) {
    comAcesso();
    clicarNaSeta();
    esperar(5);
    mac.log().clear();
    auto& pessoa = mac.person();
    ASSERT_TRUE(pessoa.movePointerOnto("Mostrar ícones escondidos"));
    pessoa.holdCommand();
    pessoa.pressButton();
    pessoa.movePointer({1300, pessoa.pointerLocation().y}, 0.3);
    pessoa.releaseButton();
    pessoa.releaseCommand();
    esperar(0.5);
    EXPECT_EQ(quantasComecam("recolher no macOS 27 vê: "), 0);
    esperar(0.2);
    EXPECT_EQ(quantasComecam("recolher no macOS 27 vê: "), 1);
    EXPECT_TRUE(temNoDiario("sistema escondido: spotlight, wifi")) << todoODiario();
    esperar(2);
    EXPECT_EQ(barra(), "‹‹ Bateria Central 09:00");
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, RecolherNaLista, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
