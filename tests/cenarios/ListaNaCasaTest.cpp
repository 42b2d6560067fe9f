// The Control Center file lives in the simulated Mac's home folder beside its preferences: a session
// that ends with SIGKILL halfway leaves the list as it was then, and the next session on that folder
// starts with it, as a Mac does after a crash.

#include <csignal>

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "tests/cenarios/NoMacOS27.h"
#include "tests/simulada/TemporaryFolder.h"

namespace cenarios {
namespace {

using plataforma::simulada::installBuiltInDesktop;
using plataforma::simulada::OpenPanelAnswer;
using plataforma::simulada::readTrackedApplications;

struct Sessao {
    Sessao(const std::filesystem::path& casa, const Maquina& maquina)
        : mac(opcoesNa(casa, maquina)), escopo(mac.platform()) {
        installBuiltInDesktop(mac);
        mac.privacyGrants().setAccessibilityTrusted(true);
    }
    static SimulatedMac::Options opcoesNa(const std::filesystem::path& casa, const Maquina& maquina) {
        auto opcoes = noMacOS27(maquina);
        opcoes.homeFolder = casa;
        return opcoes;
    }
    std::string barra() const { return mac.menuBarText(quandri_sim::legenda()); }
    void clicarNaSeta() {
        if (!mac.person().leftClick("Esconder ícones")) mac.person().leftClick("Mostrar ícones escondidos");
        mac.runUntilIdle();
        mac.advance(5);
    }
    SimulatedMac mac;
    plataforma::PlatformScope escopo;
};

std::filesystem::path noDisco(const std::filesystem::path& casa) {
    return casa / plataforma::simulada::controlCenterFile;
}

class ListaNaCasa : public ::testing::TestWithParam<Maquina> {};

TEST_P(ListaNaCasa, ASessionKilledCollapsedLeavesTheAppsHiddenAndTheNextSessionGivesThemBack) {
    plataforma::simulada::TemporaryFolder pasta;
    {
        Sessao primeira(pasta.path(), GetParam());
        auto& mac = primeira.mac;
        EXPECT_TRUE(std::filesystem::exists(noDisco(pasta.path()))) << "the desktop's list is on the disk";
        mac.launch(velarim::principal);
        mac.runUntilIdle();
        mac.advance(1);
        ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", xAntesDoSpotlight));
        mac.advance(1);
        mac.openPanels().answerNextPanel(
            {OpenPanelAnswer::How::click, plataforma::simulada::controlCenterFilePath()});
        mac.answerNextAlert(plataforma::alertFirstButtonReturn);
        primeira.clicarNaSeta();
        primeira.clicarNaSeta();
        ASSERT_EQ(primeira.barra(), barraRecolhida);
        // The simulator is killed: nothing of the app's runs after this.
        mac.sendSignal(SIGKILL);
    }
    {
        Sessao segunda(pasta.path(), GetParam());
        auto& mac = segunda.mac;
        // The system's list as the killed session left it: the apps are still off the bar.
        auto lida = readTrackedApplications(
            *mac.fileSystem().contentsAt(plataforma::simulada::controlCenterFilePath()));
        ASSERT_TRUE(lida);
        EXPECT_EQ(segunda.barra(), "Spotlight Wi-Fi Bateria Central 09:00");
        mac.launch(velarim::principal);
        mac.runUntilIdle();
        mac.advance(2);
        if (segunda.barra() != barraAberta) segunda.clicarNaSeta();
        EXPECT_EQ(segunda.barra(),
                  "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes ›› "
                  "Spotlight Wi-Fi Bateria Central 09:00");
    }
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, ListaNaCasa, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
