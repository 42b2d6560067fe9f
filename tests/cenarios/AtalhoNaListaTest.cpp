// The shortcut on macOS 27, where the bar hides the apps through the system's list: a press
// collapses through it and the next gives exactly those apps back, the automatic re-collapse runs
// as after a click, the second bar opens and closes under the arrow, a launch registers the kept
// one, and before the list is granted a press asks for it as a click does.

#include <gmock/gmock.h>

#include "tests/cenarios/ComAtalho.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The bar of the built-in desktop on macOS 27, where no divider exists.
constexpr auto barraAbertaNaLista =
    "Nuvem Conversa Música Notas Clima VPN Cópia Tradutor Cores Timer Teclas Lembretes ›› Spotlight Wi-Fi "
    "Bateria Central 09:00";
// The collapse's follow-up rounds and the system's agents take this long to settle.
constexpr double assentar = 5;

class AtalhoNaLista : public ComAtalho<NoMacOS27> {
protected:
    // The list granted, the first launch's welcome closed, and the bar expanded.
    void pronto() {
        comAcesso();
        ASSERT_TRUE(mac.person().pressWindowButton("Começar"));
        mac.runUntilIdle();
    }
    // The person then switches the second bar off.
    void semSegundaBarra() {
        pronto();
        ASSERT_TRUE(escolherNoMenu("Usar a segunda barra"));
        ASSERT_EQ(barra(), barraAbertaNaLista);
    }
    // The person works in Notes: the shortcut is pressed from anywhere.
    void emNotas() { mac.activateOtherApp(processoDe("com.exemplo.notas")); }
    void recolhidoPelaLista() {
        EXPECT_EQ(barra(), barraRecolhida);
        EXPECT_EQ(guardados(), appsDaMesa);
        EXPECT_TRUE(soEscondidos(appsDaMesa));
    }
    void abertoPelaLista() {
        EXPECT_EQ(barra(), barraAbertaNaLista);
        EXPECT_TRUE(guardados().empty());
        EXPECT_TRUE(soEscondidos({}));
    }
};

TEST_P(AtalhoNaLista, APressCollapsesThroughTheListTheNextGivesTheAppsBackAndTheBarCollapsesAgainLater) {
    semSegundaBarra();
    emNotas();
    gravar("⌃⌥⌘H");
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘H");

    apertar("⌃⌥⌘H");
    esperar(assentar);
    recolhidoPelaLista();

    apertar("⌃⌥⌘H");
    esperarABarraMudar();
    abertoPelaLista();
    EXPECT_EQ(naFrente(), processoDe("com.exemplo.notas")) << "the person stays in Notes";

    esperar(10 + assentar);
    recolhidoPelaLista();
}

TEST_P(AtalhoNaLista, WithTheSecondBarAPressOpensTheStripOfHiddenAppsAndTheNextClosesIt) {
    pronto();
    emNotas();
    gravar("⌃⌥⌘H");
    apertar("⌃⌥⌘H");
    esperar(assentar);
    recolhidoPelaLista();

    apertar("⌃⌥⌘H");
    EXPECT_THAT(linhasDaFaixa(), Contains(HasSubstr("\"Timer\" at ")));
    recolhidoPelaLista();
    esperar(3);
    EXPECT_TRUE(faixaNaTela()) << "up until the next press";

    apertar("⌃⌥⌘H");
    EXPECT_FALSE(faixaNaTela());
    recolhidoPelaLista();
}

TEST_P(AtalhoNaLista, TheNextLaunchRegistersTheKeptOneAndAPressGivesBackWhatTheLaunchHid) {
    semSegundaBarra();
    gravar("⌃⌥⌘H");
    fecharOApp();
    abrirOApp();
    esperar(1 + assentar);
    recolhidoPelaLista();

    apertar("⌃⌥⌘H");
    esperarABarraMudar();
    abertoPelaLista();
}

TEST_P(AtalhoNaLista, ACombinationAnotherAppHoldsIsRefusedAndTheEarlierOneStillCollapses) {
    mac.hotKeysRecord().holdForOtherApp(4, controleOpcaoComando, "com.exemplo.outro");
    semSegundaBarra();
    gravar("⌃⌥⌘J");
    gravar("⌃⌥⌘H");
    EXPECT_THAT(gravador(),
                Contains("  Essa combinação já é usada por outro app ou pelo Mac. Escolha outra."));
    apertar("⎋");
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘J");

    apertar("⌃⌥⌘J");
    esperar(assentar);
    recolhidoPelaLista();
}

TEST_P(AtalhoNaLista, BeforeTheListIsGrantedAPressExplainsWhatIsMissingAsAClickDoes) {
    primeiroUsoComASetaNoLugar();
    const auto antes = *mac.fileSystem().contentsAt(arquivo());
    gravar("⌃⌥⌘H");
    mac.answerNextAlert(plataforma::alertSecondButtonReturn);
    apertar("⌃⌥⌘H");
    ASSERT_FALSE(mac.alertsShown().empty());
    EXPECT_EQ(mac.alertsShown().back().messageText, "Falta uma autorização para esconder os apps");
    EXPECT_TRUE(mac.unexpectedAlerts().empty());
    EXPECT_EQ(barra(), barraAbertaNaLista);
    EXPECT_EQ(*mac.fileSystem().contentsAt(arquivo()), antes) << "nothing hidden";
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, AtalhoNaLista, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
