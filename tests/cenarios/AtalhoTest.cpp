// The shortcut that shows and hides the icons, as the person sets it in the status menu and uses
// it from anywhere: the recorder, a press in each way the bar shows hidden icons, a combination
// the machine already has taken, a cleared one, and what the next launch does with the kept one.

#include <gmock/gmock.h>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "tests/cenarios/Cenario.h"
#include "tests/cenarios/ComAtalho.h"

namespace cenarios {
namespace {

using ::testing::Contains;

// These scenarios set the shortcut the way the person does, through the recorder opened from the
// status menu, then press it and read back the bar, the strip, the row and the stored values. Each
// test starts from a bar collapsed after a launch; the segundaBarra default and the Accessibility
// grant decide whether a press expands the bar in place or opens the strip. The recorder, the row
// and the next launch meet in two defaults, atalhoTecla and atalhoModificadores. Whatever a launch
// must find, such as a default or a combination held by another app, is put in place before it.
class Atalho : public ComAtalho<Cenario> {
protected:
    // The bar collapsed, showing the hidden icons in place.
    void recolhidoSemSegundaBarra() {
        // Written before the launch; with the second bar on, a press would open the strip and
        // leave the bar collapsed.
        mac.appDefaults().setBool("segundaBarra", false);
        recolhidoNumaNovaAbertura();
    }
};

TEST_F(Atalho, IsOffUntilSetThenRecordedKeptAndShownWithTheMacsGlyphs) {
    recolhidoSemSegundaBarra();
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   Desligado");
    // The same keys before anything is recorded: they must do nothing, or the later presses would
    // prove little.
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraRecolhida) << "no shortcut yet";

    gravar("ctrl+alt+cmd+h");
    EXPECT_TRUE(gravador().empty()) << "the recorder closes once it has a combination";
    // 4 is the Mac's key code for H, as 38 is for J in the refusals below.
    EXPECT_EQ(guardado("atalhoTecla"), 4);
    EXPECT_EQ(guardado("atalhoModificadores"), controleOpcaoComando);
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘H");
}

TEST_F(Atalho, APressExpandsTheCollapsedBarWhichThenCollapsesByItselfAndASecondPressCollapses) {
    recolhidoSemSegundaBarra();
    gravar("⌃⌥⌘H");
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta);
    // No press in between, so only the automatic collapse can close the bar.
    esperar(11);
    EXPECT_EQ(barra(), barraRecolhida) << "the auto-collapse runs as after a click";

    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta);
    // Pressed right after the expand, without the 11 s wait, so this collapse is the press's own.
    apertar("⌃⌥⌘H");
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida);
}

TEST_F(Atalho, WithTheSecondBarAPressOpensItUnderTheArrowAndTheNextClosesIt) {
    recolhidoNumaNovaAbertura();
    gravar("⌃⌥⌘H");
    apertar("⌃⌥⌘H");
    umMomento();
    EXPECT_EQ(barra(), barraRecolhida) << "the icons show in the second bar, not in place";
    EXPECT_TRUE(faixaNaTela());
    apertar("⌃⌥⌘H");
    EXPECT_FALSE(faixaNaTela());
    // Closing the strip must not expand the bar as a side effect.
    EXPECT_EQ(barra(), barraRecolhida);
}

// The recorder brings the app forward to hear the keys; however it closes, the app the person was
// working in has the focus back, and a refusal keeps the recorder in front.
TEST_F(Atalho, HoweverTheRecorderClosesTheAppThatWasInFrontHasTheFocusBack) {
    recolhidoSemSegundaBarra();
    const int notas = processoDe("com.exemplo.notas");
    // The order matters: the first round stores the combination, Escape leaves it, Delete clears
    // it and the close button stores nothing, so no key is left after the loop.
    for (const char* fim : {"⌃⌥⌘H", "⎋", "⌫", "the close button"}) {
        SCOPED_TRACE(fim);
        // Notes comes forward anew in each round, so the focus checked at the end is the one this
        // round gave back.
        mac.activateOtherApp(notas);
        abrirOGravador();
        EXPECT_EQ(naFrente(), pidDoApp()) << "the recorder takes the keys";
        // Shift alone is not enough for a shortcut, so the recorder refuses it and stays up.
        apertar("⇧H");
        EXPECT_FALSE(gravador().empty());
        EXPECT_EQ(naFrente(), pidDoApp()) << "still recording";

        // Compares the text; == on the two plain pointers would compare addresses.
        if (std::string_view(fim) == "the close button")
            ASSERT_TRUE(mac.person().closeFrontWindow());
        else
            apertar(fim);
        mac.runUntilIdle();
        EXPECT_TRUE(gravador().empty());
        EXPECT_EQ(naFrente(), notas);
        // Hiding is for when there was no app to go back to.
        EXPECT_FALSE(mac.application()->isHidden());
    }
    EXPECT_FALSE(guardado("atalhoTecla"));
}

TEST_F(Atalho, ChoosingTheRowAgainWhileRecordingKeepsTheRecorderInFrontAndTheFocusForLater) {
    recolhidoSemSegundaBarra();
    const int notas = processoDe("com.exemplo.notas");
    mac.activateOtherApp(notas);
    abrirOGravador();
    // At this second opening the app itself is in front; if it were remembered as the app to
    // return to, Notes would not get the focus back.
    abrirOGravador();
    EXPECT_EQ(naFrente(), pidDoApp());
    apertar("⌃⌥⌘H");
    EXPECT_EQ(guardado("atalhoTecla"), 4) << "the recorder heard the keys";
    mac.runUntilIdle();
    EXPECT_EQ(naFrente(), notas);
}

// The recorder opened again over itself still hears the combination already set, which the
// shortcut would otherwise take.
TEST_F(Atalho, TheRecorderOpenedAgainOverItselfHearsTheCurrentCombination) {
    recolhidoSemSegundaBarra();
    gravar("⌃⌥⌘H");
    abrirOGravador();
    abrirOGravador();
    apertar("⌃⌥⌘H");
    EXPECT_TRUE(gravador().empty()) << "the recorder took the keys";
    EXPECT_EQ(barra(), barraRecolhida) << "the shortcut stayed silent while recording";
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta) << "and works again once the recorder closed";
}

TEST_F(Atalho, WithNoAppInFrontBeforeTheRecorderTheAppHidesOnceItCloses) {
    recolhidoSemSegundaBarra();
    // No other app was activated first, so the closing recorder has none to give the focus to.
    gravar("⌃⌥⌘H");
    mac.runUntilIdle();
    EXPECT_TRUE(mac.application()->isHidden());
    EXPECT_EQ(naFrente(), std::nullopt);
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta) << "a hidden app's shortcut still works";
}

TEST_F(Atalho, WithoutAccessibilityAPressShowsTheIconsInPlaceEvenWithTheSecondBarOn) {
    recolhidoNumaNovaAbertura();
    gravar("⌃⌥⌘H");
    // Taken away after the launch and the recording, with the second bar still on: the way to show
    // the icons is chosen at the press.
    mac.privacyGrants().setAccessibilityTrusted(false);
    apertar("⌃⌥⌘H");
    EXPECT_FALSE(faixaNaTela());
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(Atalho, InEnglishTheRowAndTheRecorderSpeakEnglish) {
    mac.hotKeysRecord().holdForOtherApp(4, controleOpcaoComando, "com.exemplo.outro");
    recolhidoSemSegundaBarra();
    mac.appDefaults().setObject("AppleLanguages",
                                plataforma::PropertyList::Array{plataforma::PropertyList("en")});
    // The language is changed with the app already running, so it is launched again to start in
    // English.
    fecharOApp();
    abrirOApp();
    esperar(2);
    constexpr auto linha = "Shortcut to Show and Hide";
    auto menu = [&](const std::function<void(plataforma::simulada::MenuSession&)>& plano) {
        // The plan is handed over before the right click, since it is carried out in the menu that
        // click opens.
        plano(mac.person().inNextMenu());
        EXPECT_TRUE(mac.person().rightClick("Show hidden icons"));
        mac.runUntilIdle();
        return mac.menusShown().back().menu;
    };
    // Finds the recorder by its English title; an empty list means it is not up.
    auto noGravador = [&] {
        for (auto* j : mac.appWindows()->shownWindows())
            if (j->title == linha) return plataforma::simulada::describeWindow(*j);
        return std::vector<std::string>{};
    };
    menu([&](auto& sessao) { sessao.choose(linha); });
    EXPECT_THAT(noGravador(), Contains("  Press the combination you want."));
    apertar("⌃⌥⌘H");
    EXPECT_THAT(noGravador(),
                Contains("  That combination is already used by another app or by the Mac. Choose another."));
    apertar("⎋");
    std::string visto;
    // The row's text is split into styled runs, joined here to compare the title and the state as
    // one line.
    for (const auto& item : menu([](auto& sessao) { sessao.dismiss(); })->items())
        if (item->title == linha && item->attributedTitle)
            for (const auto& trecho : item->attributedTitle->runs) visto += trecho.text;
    EXPECT_EQ(visto, "Shortcut to Show and Hide   Off");
}

// The pointer's points are the Mac's global ones, y up: the bar is at the top of the screen.
TEST_F(Atalho, AStripThePressOpensStaysThoughThePointerHadJustLeftTheBar) {
    recolhidoNumaNovaAbertura();
    gravar("⌃⌥⌘H");
    mac.person().movePointer({400, 888}, 0.2);
    esperar(0.3);
    mac.person().movePointer({720, 450}, 0.2);
    // Pressed straight after the pointer left the bar, so a close still due from that leave would
    // fall on the new strip.
    apertar("⌃⌥⌘H");
    esperar(2);
    EXPECT_TRUE(faixaNaTela()) << "the leave was before the strip";
    // A visit of the pointer to the bar, then a leave, closes it as it closes one the pointer opened.
    mac.person().movePointer({400, 888}, 0.2);
    esperar(0.3);
    mac.person().movePointer({720, 450}, 0.2);
    // The same 2 s that the strip outlived above are enough to close it here.
    esperar(2);
    EXPECT_FALSE(faixaNaTela());
}

// The recorder refuses what is no shortcut or what the machine holds, keeping the earlier one.
struct Recusa {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* nome;
    const char* combinacao;
    // Without the two spaces that the recorder's description puts before the line; the test adds
    // them.
    const char* aviso;
};

class AtalhoRecusado : public Atalho, public ::testing::WithParamInterface<Recusa> {};

TEST_P(AtalhoRecusado, StaysUpWithTheReasonAndTheEarlierShortcutStillWorks) {
    // Matters only to the H case; ⇧H is refused for its modifiers, whoever holds H.
    mac.hotKeysRecord().holdForOtherApp(4, controleOpcaoComando, "com.exemplo.outro");
    recolhidoSemSegundaBarra();
    gravar("⌃⌥⌘J");
    gravar(GetParam().combinacao);
    EXPECT_THAT(gravador(), Contains(std::string("  ") + GetParam().aviso));
    // A refusal leaves the recorder up, so it has to be closed before the earlier shortcut is
    // tried.
    apertar("⎋");
    EXPECT_TRUE(gravador().empty());
    // Still J's code: the refused H, 4, was not stored over it.
    EXPECT_EQ(guardado("atalhoTecla"), 38);
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘J");
    apertar("⌃⌥⌘J");
    EXPECT_EQ(barra(), barraAberta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AtalhoRecusado,
    ::testing::Values(Recusa{"HeldByAnotherApp", "⌃⌥⌘H",
                             "Essa combinação já é usada por outro app ou pelo Mac. Escolha outra."},
                      Recusa{"WithoutCommandOptionOrControl", "⇧H", "Use ⌘, ⌥ ou ⌃ com uma tecla."}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(Atalho, DeleteClearsItAndEscapeLeavesItAsItWas) {
    recolhidoSemSegundaBarra();
    gravar("⌃⌥⌘H");
    gravar("⎋");
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘H");
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta) << "cancelling gives the shortcut back";
    // Collapses the bar again; left expanded, it would spoil the last check, that the cleared
    // shortcut no longer expands it.
    apertar("⌃⌥⌘H");
    umMomento();

    gravar("⌫");
    EXPECT_FALSE(guardado("atalhoTecla"));
    EXPECT_FALSE(guardado("atalhoModificadores"));
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   Desligado");
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraRecolhida);
    // The Mac's registration is gone too, not just the stored values.
    EXPECT_TRUE(mac.hotKeysRecord().registrations().empty());
}

TEST_F(Atalho, TheNextLaunchRegistersTheKeptOneAndQuittingLetsItGo) {
    recolhidoSemSegundaBarra();
    gravar("⌃⌥⌘H");
    fecharOApp();
    abrirOApp();
    esperar(2);
    // Exactly one: a registration left over from the first run would make two.
    EXPECT_EQ(mac.hotKeysRecord().registrations().size(), 1u);
    apertar("⌃⌥⌘H");
    EXPECT_EQ(barra(), barraAberta);
}

TEST_F(Atalho, AKeptOneTheMacRefusesAtLaunchIsLoggedAndSaidInTheRow) {
    // Stored directly, without the recorder, which would have refused a combination already held.
    mac.appDefaults().setInteger("atalhoTecla", 4);
    mac.appDefaults().setInteger("atalhoModificadores", controleOpcaoComando);
    mac.hotKeysRecord().holdForOtherApp(4, controleOpcaoComando, "com.exemplo.outro");
    recolhidoSemSegundaBarra();
    esperar(11);
    EXPECT_THAT(diarioDoKit(), Contains("atalho mostrar e esconder: não registrou (-9878)"));
    EXPECT_THAT(diario(), Contains("atalho ⌃⌥⌘H: o Mac recusou ao abrir (-9878), tentando de novo"));
    // The row still names the combination, with the reason, instead of showing it as off.
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   ⌃⌥⌘H — em uso por outro app");
    EXPECT_EQ(guardado("atalhoTecla"), 4) << "kept for the next launch";
}

TEST_F(Atalho, StoredValuesThatAreNoShortcutAreIgnored) {
    // Text where a number belongs; the modifiers are valid, so the key's type alone makes the pair
    // no shortcut.
    mac.appDefaults().setString("atalhoTecla", "4");
    mac.appDefaults().setInteger("atalhoModificadores", controleOpcaoComando);
    recolhidoSemSegundaBarra();
    EXPECT_EQ(linhaDoMenu(), "Atalho para mostrar e esconder   Desligado");
    EXPECT_TRUE(mac.hotKeysRecord().registrations().empty());
}

}  // namespace
}  // namespace cenarios
