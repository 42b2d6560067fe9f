// The shortcut's recorder while the Mac declines the app's activation (macOS 14's cooperative
// activation may, the person working in another app): the recorder is up but has not the keys
// until the person clicks it, as a person clicks a window to type in it.

#include <gmock/gmock.h>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "tests/cenarios/Cenario.h"
#include "tests/cenarios/ComAtalho.h"

namespace cenarios {
namespace {

using ::testing::Contains;

class AtalhoComAtivacaoRecusada : public ComAtalho<Cenario> {
protected:
    AtalhoComAtivacaoRecusada() : ComAtalho(recusando()) {}
    static SimulatedMac::Options recusando() {
        SimulatedMac::Options opcoes;
        opcoes.activationMayBeDeclined = true;
        return opcoes;
    }

    // The recorder up while the person works in the notes app, whose request to come forward the
    // Mac declined.
    int gravadorSemOFoco() {
        mac.appDefaults().setBool("segundaBarra", false);
        recolhidoNumaNovaAbertura();
        const int notas = processoDe("com.exemplo.notas");
        mac.activateOtherApp(notas);
        abrirOGravador();
        return notas;
    }
    plataforma::simulada::SimulatedWindow* janelaDoGravador() {
        for (auto* j : mac.appWindows()->shownWindows())
            if (j->title == linhaDoAtalho) return j;
        return nullptr;
    }
    void clicarNoGravador() {
        auto* janela = janelaDoGravador();
        ASSERT_TRUE(janela);
        const auto f = janela->placedFrame();
        mac.person().movePointer({f.midX(), f.midY()}, 0.3);
        mac.person().clickButton();
        mac.runUntilIdle();
    }
};

TEST_F(AtalhoComAtivacaoRecusada, TheRecorderTakesTheKeysOnceClickedAndTheFocusGoesBackAfter) {
    const int notas = gravadorSemOFoco();
    EXPECT_GT(mac.application()->declinedActivations(), 0);
    // Up over the notes app, which keeps the keyboard: the recorder's keys go nowhere.
    EXPECT_THAT(gravador(), Contains("  Aperte a combinação que quiser."));
    EXPECT_EQ(naFrente(), notas);
    EXPECT_FALSE(janelaDoGravador()->isKeyWindow());
    apertar("⌃⌥⌘H");
    EXPECT_THAT(gravador(), Contains("  Agora: nenhum")) << "the keys went to the notes app";
    EXPECT_FALSE(guardado("atalhoTecla"));

    clicarNoGravador();
    EXPECT_EQ(naFrente(), pidDoApp()) << "the person's click brings the app forward";
    EXPECT_TRUE(janelaDoGravador()->isKeyWindow());
    apertar("⌃⌥⌘H");
    EXPECT_TRUE(gravador().empty());
    EXPECT_EQ(guardado("atalhoTecla"), 4);
    EXPECT_EQ(guardado("atalhoModificadores"), controleOpcaoComando);
    mac.runUntilIdle();
    EXPECT_EQ(naFrente(), notas) << "the person is back in the app they were in";
    EXPECT_FALSE(mac.application()->isHidden());

    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta);
    EXPECT_EQ(naFrente(), notas) << "the shortcut works without taking the focus";
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘H");
}

TEST_F(AtalhoComAtivacaoRecusada, EscapeAfterTheClickLeavesNoShortcutAndGivesTheFocusBack) {
    const int notas = gravadorSemOFoco();
    clicarNoGravador();
    apertar("⎋");
    mac.runUntilIdle();
    EXPECT_TRUE(gravador().empty());
    EXPECT_FALSE(guardado("atalhoTecla"));
    EXPECT_EQ(naFrente(), notas);
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   Desligado");
}

}  // namespace
}  // namespace cenarios
