// Collapsing on macOS 27, as a person does it: the first collapse asks for the Control Center file,
// then a click on the arrow hides the apps left of it through the system's list while the bar
// settles, and another gives exactly those back.

#include "Plataforma/Simulada/SystemAgents.h"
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

TEST_F(RecolherNaLista, TheFirstCollapseExplainsThenOpensThePanelAndAWrongFileGivesItemErrado) {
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
    esperar(1);
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(mac.unexpectedAlerts().empty());
}

TEST_F(RecolherNaLista, HidesExactlyTheAppsLeftOfTheArrowAndGivesExactlyThoseBack) {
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
    esperar(1);
    EXPECT_TRUE(guardados().empty());
    EXPECT_TRUE(soEscondidos({"com.exemplo.desligado"}));
    EXPECT_EQ(barra().find("Desligado"), std::string::npos) << barra();
    EXPECT_NE(barra().find("Conversa"), std::string::npos) << barra();
}

}  // namespace
}  // namespace cenarios
