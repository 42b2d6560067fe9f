// The list mode's flows on both machines a Mac may be: the system's agents apply a write of the list
// or of the icons' settings at the synchronize, or only when they start; and a failed synchronize
// leaves the daemon serving the file, or the values it could not write. A collapse and an expand are
// never silently nothing: where an agent missed the write, the app ends it once and it applies the
// write as it starts again.

#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

class AgentesNaLista : public NoMacOS27 {
protected:
    // A left click on the arrow and the bar let settle; how many times the agent was ended meanwhile.
    int reiniciosAoClicar(const char* agente) {
        const int antes = mac.systemAgents().timesEnded(agente);
        clicarNaSeta();
        esperar(5);
        return mac.systemAgents().timesEnded(agente) - antes;
    }
};

constexpr auto barraAbertaNaLista =
    "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes ›› Spotlight Wi-Fi "
    "Bateria Central 09:00";

TEST_P(AgentesNaLista, ACollapseAndAnExpandChangeTheBarAndAMissedWriteRestartsTheAgentOnce) {
    comAcesso();
    EXPECT_EQ(reiniciosAoClicar("MenuBarAgent"), agentesSoAoIniciar() ? 1 : 0) << todoODiario();
    EXPECT_EQ(barra(), barraRecolhida);

    EXPECT_EQ(reiniciosAoClicar("MenuBarAgent"), agentesSoAoIniciar() ? 1 : 0) << todoODiario();
    EXPECT_EQ(barra(), barraAbertaNaLista);
    EXPECT_TRUE(guardados().empty());
    EXPECT_TRUE(soEscondidos({}));
}

TEST_P(AgentesNaLista, TheSystemsIconsLeftOfTheArrowAreHiddenAndGivenBack) {
    comAcesso();
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1360));
    esperar(1);
    EXPECT_EQ(reiniciosAoClicar("ControlCenter"), agentesSoAoIniciar() ? 1 : 0) << todoODiario();
    EXPECT_EQ(barra(), "‹‹ Central 09:00");

    EXPECT_EQ(reiniciosAoClicar("ControlCenter"), agentesSoAoIniciar() ? 1 : 0) << todoODiario();
    EXPECT_EQ(barra(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
              "Wi-Fi Bateria ›› Central 09:00");
}

TEST_P(AgentesNaLista, AQuitWhileCollapsedGivesTheAppsAndTheIconsBackToTheBar) {
    comAcesso();
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 1360));
    esperar(1);
    clicarNaSeta();
    esperarABarraMudar();
    ASSERT_EQ(barra(), "‹‹ Central 09:00");

    // The app's end waits for its give-back to show, and where it does not, ends the agents.
    auto& agentes = mac.systemAgents();
    const int barraAntes = agentes.timesEnded("MenuBarAgent");
    const int centralAntes = agentes.timesEnded("ControlCenter");
    usarOMenu([](auto& sessao) { sessao.pressKey("q", plataforma::ModifierFlags::command); });
    ASSERT_FALSE(mac.isRunning());
    EXPECT_EQ(agentes.timesEnded("MenuBarAgent") - barraAntes, agentesSoAoIniciar() ? 1 : 0) << todoODiario();
    EXPECT_EQ(agentes.timesEnded("ControlCenter") - centralAntes, agentesSoAoIniciar() ? 1 : 0)
        << todoODiario();
    esperarABarraMudar();
    EXPECT_EQ(barra(),
              "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes Spotlight "
              "Wi-Fi Bateria Central 09:00");
    EXPECT_TRUE(soEscondidos({}));
}

// Without the second bar a rest on the collapsed arrow expands in place, and the pointer leaving
// the bar collapses again: the bar shows each, though the agent may have to be ended for it.
TEST_P(AgentesNaLista, ARestOnTheArrowExpandsInPlaceAndLeavingTheBarCollapsesAgain) {
    comAcesso();
    ASSERT_TRUE(escolherNoMenu("Usar a segunda barra"));
    clicarNaSeta();
    esperarABarraMudar();
    ASSERT_EQ(barra(), barraRecolhida);

    ASSERT_TRUE(mac.person().movePointerOnto("Mostrar ícones escondidos", 0.3));
    mac.person().rest(0.5);
    esperarABarraMudar();
    EXPECT_EQ(barra(), barraAbertaNaLista);

    mac.person().movePointer({700, 400}, 0.3);
    esperarABarraMudar();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(soEscondidos(appsDaMesa));
}

// Another language ends this process, which gives everything back first, and a new one opens and
// collapses through the list again once the bar has settled.
TEST_P(AgentesNaLista, ChoosingAnotherLanguageGivesTheAppsBackAndTheNewProcessHidesThemAgain) {
    comAcesso();
    clicarNaSeta();
    esperarABarraMudar();
    ASSERT_EQ(barra(), barraRecolhida);

    ASSERT_TRUE(escolherNoMenu("Idioma", "English"));
    EXPECT_TRUE(soEscondidos({})) << "given back by the process that ended";
    ASSERT_TRUE(esperarAte([&] { return mac.runs().size() == 2 && mac.isRunning(); }, 2));
    esperar(2);
    EXPECT_TRUE(soEscondidos(appsDaMesa));
    esperarABarraMudar();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(mac.findItem("Show hidden icons"));
}

// The daemon fails to write the expand's list: the rows stay off on the disk, whatever it serves
// from memory, so the apps stay on record and the next expand gives them back.
TEST_P(AgentesNaLista, AnExpandWhoseWriteFailsKeepsTheAppsWhoseRowsAreOffOnTheDisk) {
    comAcesso();
    clicarNaSeta();
    esperar(5);
    mac.preferences().failNextSynchronize();
    clicarNaSeta();
    esperar(5);
    EXPECT_EQ(guardados(), appsDaMesa);
    EXPECT_TRUE(soEscondidos(appsDaMesa));

    clicarNaSeta();
    esperar(5);
    clicarNaSeta();
    esperar(5);
    EXPECT_TRUE(guardados().empty());
    EXPECT_TRUE(soEscondidos({}));
    EXPECT_EQ(barra(), barraAbertaNaLista);
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, AgentesNaLista, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
