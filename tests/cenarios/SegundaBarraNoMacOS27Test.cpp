// The second bar on macOS 27, as the person meets it: the apps hidden through the system's list and
// the system icons hidden through their settings show in a strip under the arrow, by their icons
// and symbols, and a click on one gives that one back to the menu bar and presses its item.

#include <algorithm>

#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Plataforma/Simulada/Windows/SystemSymbolImage.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/IconesDoSistema.h"
#include "VelarimCore/SistemaControlavel.h"
#include "tests/cenarios/BotoesDaFaixa.h"
#include "tests/cenarios/NoMacOS27.h"

namespace cenarios {
namespace {

using plataforma::PreferencesHost;
using plataforma::PreferencesUser;
using plataforma::PropertyList;
using plataforma::Rect;
using plataforma::simulada::SimulatedWindow;

// Between Wi-Fi and Bateria: Spotlight and Wi-Fi stand left of the arrow.
constexpr double xEntreWiFiEBateria = 1320;
namespace central = velarim::CentralDeControle;

// Drives the strip as a person would, by resting on the arrow and clicking a button, then compares
// the three places that must agree: the app's record of hidden apps, the system's list and the
// bar.
class SegundaBarraNoMacOS27 : public NoMacOS27 {
protected:
    SegundaBarraNoMacOS27() = default;
    // Lets a derived fixture choose another desktop, such as one with a second screen, before the
    // machine is built.
    explicit SegundaBarraNoMacOS27(plataforma::simulada::BuiltInDesktopOptions mesa) : NoMacOS27(mesa) {}

    // Runs the block on the app's main run loop and returns only once that is idle, so a block may
    // capture the caller's locals by reference and its results are ready afterwards.
    void naApp(const std::function<void()>& bloco) {
        plataforma::mainRunLoop().async(bloco);
        mac.runUntilIdle();
    }
    // The person has granted the file and collapses; the bar settles.
    void recolher() {
        comAcesso();
        clicarNaSeta();
        // Leaves time for the follow-up rounds of the collapse. The log is cleared only then, so
        // that later counts cover the strip alone.
        esperar(5);
        mac.log().clear();
    }
    Rect seta() const {
        // The arrow is looked up by its title while collapsed. With the bar expanded nothing
        // matches, and the frame is that of a default-built item.
        return mac.findItem("Mostrar ícones escondidos")
            .value_or(plataforma::simulada::StatusItemInfo{})
            .frame;
    }
    void repousarEm(plataforma::Point p) {
        mac.person().movePointer(p, 0.2);
        mac.person().rest(0.5);
    }
    std::vector<BotaoVisto> botoes() { return botoesDa(faixa()); }
    std::vector<std::string> nomes() {
        std::vector<std::string> lista;
        for (const auto& b : botoes()) lista.push_back(b.nome);
        return lista;
    }
    void clicarEm(const std::string& nome) {
        // A failed ASSERT leaves only this helper, not the test that called it; the name in the
        // message tells which button was missing.
        ASSERT_TRUE(mac.person().movePointerOntoWindowButton([&](const plataforma::Button& b) {
            return b.accessibilityLabel == nome;
        })) << nome;
        mac.person().clickButton();
    }
    std::string estadoNaLista(const std::string& id) {
        std::string estado;
        // Read from disk rather than from the app's memory, so it shows what was really written.
        // The list must be readable, since the result is dereferenced unchecked.
        naApp([&] { estado = central::nome(central::estado(central::lerListaNoDisco()->lista, id)); });
        return estado;
    }
    int pidDe(const std::string& id) {
        for (const auto& outro : mac.otherApps())
            if (outro.owner == id) return outro.processIdentifier;
        // 0 means that no running app owns the identifier, so ask for the pid while the app still
        // runs.
        return 0;
    }
};

TEST_P(SegundaBarraNoMacOS27,
       TheStripShowsTheRunningHiddenAppsInRecordedOrderThenTheSystemIconsInTableOrder) {
    // Running and in the list, but installed nowhere Launch Services knows.
    mac.addApp("com.exemplo.solto", plataforma::simulada::ProcessDescription{
                                        "com.exemplo.solto", "/Users/pessoa/Downloads/Solto.app",
                                        plataforma::ActivationPolicy::regular, "Solto"});
    mac.addStatusItem({"com.exemplo.solto", "Solto", 28, "Item-0", 1000, "Solto"});
    acrescentarLinha("com.exemplo.solto");
    comAcesso();
    // The arrow has to move before the collapse, because its place then decides what is hidden:
    // here also Spotlight and Wi-Fi.
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", xEntreWiFiEBateria));
    esperar(1);
    clicarNaSeta();
    esperar(5);
    ASSERT_EQ(barra(), "‹‹ Bateria Central 09:00") << "Spotlight and Wi-Fi hidden by their settings";
    // Recorded, but no longer running.
    mac.quitOtherApp(pidDe("com.exemplo.nuvem"));
    // The record follows the bar from left to right, and Solto's item stands before those of the
    // desktop's apps.
    ASSERT_EQ(guardados().front(), "com.exemplo.solto");

    repousarNaSeta();

    // Thirteen apps are recorded, Solto and the desktop's twelve. Without Nuvem, which has quit,
    // twelve remain, and the two system icons make 14. Wi-Fi comes before Spotlight, although the
    // bar has them the other way round. Solto goes by its identifier, as no installed app gives it
    // a name.
    EXPECT_EQ(nomes(), (std::vector<std::string>{"com.exemplo.solto", "Conversa", "Música", "Notas", "Clima",
                                                 "VPN", "Cópia", "Tradutor", "Cores", "Timer", "Teclas",
                                                 "Lembretes", "Wi-Fi", "Spotlight"}));
    EXPECT_EQ(quantasVezes("segunda barra no macOS 27 com 14 ícones"), 1);
    ASSERT_NE(faixa(), nullptr);
    EXPECT_EQ(faixa()->placedFrame().maxX(), seta().maxX());
    const auto vistos = botoes();
    ASSERT_EQ(vistos.size(), 14u);
    for (const auto& b : vistos) {
        EXPECT_EQ(b.quadro.width(), 24) << b.nome;
        ASSERT_TRUE(b.imagem) << b.nome;
    }
    using plataforma::simulada::systemSymbolNameOf;
    // Index 0 is Solto, which has no icon to load and gets the generic symbol. Indexes 12 and 13
    // are the system icons that follow the twelve apps.
    EXPECT_EQ(systemSymbolNameOf(*vistos[0].imagem), "app");
    EXPECT_FALSE(systemSymbolNameOf(*vistos[1].imagem)) << "an installed app shows its own icon";
    EXPECT_EQ(vistos[1].imagem->size(), (plataforma::Size{22, 22}));
    EXPECT_EQ(systemSymbolNameOf(*vistos[12].imagem), "wifi");
    EXPECT_EQ(vistos[12].imagem->accessibilityDescription(), "Wi-Fi");
    EXPECT_EQ(systemSymbolNameOf(*vistos[13].imagem), "magnifyingglass");
}

TEST_P(SegundaBarraNoMacOS27, WithNothingHiddenTheStripSaysSoAndCountsNone) {
    comAcesso();
    // Left of everything: nothing to hide.
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", 0));
    esperar(1);
    clicarNaSeta();
    esperar(5);
    repousarNaSeta();
    // An empty strip still opens; the pointer resting on the arrow must not seem to do nothing.
    ASSERT_NE(faixa(), nullptr);
    EXPECT_TRUE(botoes().empty());
    EXPECT_EQ(quantasVezes("segunda barra no macOS 27 com 0 ícones"), 1);
}

// A fixture of its own, because the desktop is fixed when the machine is built.
class SegundaBarraNoMacOS27EmDuasTelas : public SegundaBarraNoMacOS27 {
protected:
    SegundaBarraNoMacOS27EmDuasTelas() : SegundaBarraNoMacOS27({.secondScreen = true}) {}
};

TEST_P(SegundaBarraNoMacOS27EmDuasTelas, TheStripOpensOnThePointersScreenUnderTheArrowsPlaceThere) {
    recolher();
    const Rect segunda = mac.screens().screens()[1].frame;
    // As far from the second bar's right end as the arrow stands from the first one's; the two
    // screens' tops are level.
    const double daDireita = 1440 - seta().maxX();
    // The arrow's right edge would stand at segunda.maxX() - daDireita on this screen; half its
    // width less is its middle, where the pointer rests.
    repousarEm({segunda.maxX() - daDireita - seta().width() / 2, seta().midY()});

    ASSERT_NE(faixa(), nullptr);
    ASSERT_TRUE(faixa()->screen());
    EXPECT_EQ(faixa()->screen()->frame, segunda);
    EXPECT_EQ(faixa()->placedFrame().maxX(), segunda.maxX() - daDireita);
    EXPECT_EQ(botoes().size(), appsDaMesa.size());
}

TEST_P(SegundaBarraNoMacOS27, AClickGivesBackThatOneAppPressesItOnceItShowsAndCollapsesWhenItsMenuCloses) {
    recolher();
    // Timer's menu stays open for 2 s after the press, long enough to check the bar before the app
    // may collapse again.
    mac.accessibility().app(pidDe("com.exemplo.timer")).press.menuOpenFor = 2;
    repousarNaSeta();
    clicarEm("Timer");

    EXPECT_EQ(faixa(), nullptr);
    auto semOTimer = appsDaMesa;
    std::erase(semOTimer, "com.exemplo.timer");
    // Checked with no wait after the click: the record and the system's list both change at once,
    // while the bar follows only when its agent applies the write.
    EXPECT_EQ(guardados(), semOTimer);
    EXPECT_TRUE(soEscondidos(semOTimer));

    // Pressed once its item shows, which is once the menu bar's agent has applied the write.
    ASSERT_TRUE(esperarAte([&] { return !mac.accessibility().presses().empty(); }, 4));
    EXPECT_EQ(barra(), "Timer ‹‹ Spotlight Wi-Fi Bateria Central 09:00");
    ASSERT_EQ(mac.accessibility().presses().size(), 1u);
    EXPECT_EQ(mac.accessibility().presses()[0].processIdentifier, pidDe("com.exemplo.timer"));
    EXPECT_EQ(quantasVezes("segunda barra apertou app:com.exemplo.timer: ok"), 1);
    EXPECT_EQ(barra(), "Timer ‹‹ Spotlight Wi-Fi Bateria Central 09:00") << "while its menu is open";

    // Outlasts the 2 s of the open menu, so the app has seen it close and has begun to collapse.
    esperar(2.5);
    EXPECT_EQ(quantasVezes("recolhendo depois do clique: menu visto"), 1);
    esperarABarraMudar();
    EXPECT_EQ(barra(), barraRecolhida);
    EXPECT_TRUE(soEscondidos(appsDaMesa));
    EXPECT_EQ(mac.accessibility().presses().size(), 1u) << "pressed once";
}

TEST_P(SegundaBarraNoMacOS27, AClickOnASystemIconGivesBackOnlyItsSettingAndPressesIt) {
    comAcesso();
    ASSERT_TRUE(mac.person().commandDrag("Esconder ícones", xEntreWiFiEBateria));
    esperar(1);
    clicarNaSeta();
    esperar(5);
    repousarNaSeta();
    clicarEm("Wi-Fi");

    // Wi-Fi's entry has gone and Spotlight's is untouched, so a later expand still knows what to
    // give back.
    EXPECT_EQ(mac.appDefaults().dictionaryForKey("sistemaEscondido"),
              (plataforma::PropertyList::Dictionary{{"spotlight", PropertyList(std::int64_t{-1})}}));
    // Wi-Fi's item belongs to Control Center's process, so the open menu is looked for there.
    ASSERT_TRUE(esperarAte([&] { return menuDoAppAberto(pidDe("com.apple.controlcenter")); }, 4))
        << "Wi-Fi's menu opens";
    EXPECT_EQ(barra(), "Wi-Fi ‹‹ Bateria Central 09:00");
    esperar(6);
    EXPECT_EQ(barra(), "‹‹ Bateria Central 09:00") << "hidden again once its menu closed";
}

TEST_P(SegundaBarraNoMacOS27, AnAppWhoseRowCouldNotBeSetIsForgottenAndPressedAllTheSame) {
    recolher();
    // The system dropped Timer's row meanwhile: its item shows again, and the app still has it.
    auto lista = listaNoDisco().list;
    // The list alternates, each row's location standing at an odd index with its partner just
    // before it. Both must go or the pairs shift: a match at i = 5 erases indexes 4 and 5.
    for (std::size_t i = 1; i < lista.size(); i += 2)
        if (*lista[i].find("location")->find("bundle")->find("_0")->text() == "com.exemplo.timer")
            lista.erase(lista.begin() + static_cast<long>(i) - 1, lista.begin() + static_cast<long>(i) + 1);
    plataforma::simulada::installControlCenterList(mac, lista);
    repousarNaSeta();
    clicarEm("Timer");

    EXPECT_EQ(estadoNaLista("com.exemplo.timer"), "não está na lista");
    auto semOTimer = appsDaMesa;
    std::erase(semOTimer, "com.exemplo.timer");
    // With no row left to switch on, keeping Timer on record would serve no expand.
    EXPECT_EQ(guardados(), semOTimer) << "forgotten all the same";
    // Enough for the first look, 0.4 s after the click, because Timer's item is already in the
    // bar.
    esperar(0.5);
    EXPECT_TRUE(menuDoAppAberto(pidDe("com.exemplo.timer")));
}

TEST_P(SegundaBarraNoMacOS27, AnAppWhoseRowStaysOffAfterAFailedWriteStaysOnRecordForTheExpand) {
    recolher();
    // Set just before the strip is opened, so that the failure falls on the write made by the
    // click.
    mac.preferences().failNextSynchronize();
    repousarNaSeta();
    clicarEm("Timer");

    EXPECT_EQ(estadoNaLista("com.exemplo.timer"), "escondido");
    // The expand gives back what is on record. Had Timer been forgotten here, its row would stay
    // off after the arrow is clicked below.
    EXPECT_EQ(guardados(), appsDaMesa) << "still hidden, so still on record";
    // Its item never shows; the press gives up and the bar stays collapsed.
    esperar(10);
    EXPECT_EQ(barra(), barraRecolhida);
    clicarNaSeta();
    esperar(2);
    EXPECT_EQ(estadoNaLista("com.exemplo.timer"), "permitido");
    EXPECT_TRUE(soEscondidos({}));
    EXPECT_TRUE(guardados().empty());
}

TEST_P(SegundaBarraNoMacOS27, AnItemThatShowsOnlyOnceItsAgentIsBackIsFoundAndOneThatNeverShowsIsGivenUp) {
    recolher();
    // The menu bar's agent missed the daemon's restart: the app ends it, and it is back a second later.
    mac.systemAgents().restartPreferencesDaemon();
    // Past the 10 s that must separate two restarts of an agent by the app, so the click may end
    // the agent at once.
    esperar(11);
    repousarNaSeta();
    clicarEm("Timer");
    EXPECT_EQ(barra().find("Timer"), std::string::npos) << barra();
    esperar(2);
    EXPECT_NE(barra().find("Timer"), std::string::npos) << barra();
    EXPECT_TRUE(menuDoAppAberto(pidDe("com.exemplo.timer")));
    // This prefix, with its colon, begins the line logged on giving up; the lines on opening the
    // strip and on pressing an item do not match it.
    EXPECT_EQ(quantasComecam("segunda barra: "), 0);

    // Cores takes its item off the bar while hidden: there is nothing to press when it is given back.
    esperar(10);
    mac.menuBar().takeOff(*mac.menuBar().item(mac.findItem("Cores")->id));
    repousarNaSeta();
    clicarEm("Cores");
    // Looked for 0.4 s after the click and every 0.4 s after each look, each look reading the bar.
    esperar(3.2);
    EXPECT_EQ(quantasComecam("segunda barra: "), 0) << "not before the ninth look";
    esperar(10);
    EXPECT_EQ(quantasVezes("segunda barra: app:com.exemplo.cores sumiu da barra"), 1);
    // The single press is Timer's; none was made for Cores.
    EXPECT_EQ(mac.accessibility().presses().size(), 1u);
}

TEST_P(SegundaBarraNoMacOS27, SystemIconsAreNamedInTheAppsLanguageAndPicturedByTheirOwnSymbols) {
    struct Caso {
        const char* nome;
        const char* portugues;
        const char* ingles;
    };
    // Wi-Fi and FaceTime read the same in both languages, and a name outside the table comes back
    // unchanged.
    constexpr Caso casos[] = {
        {"bateria", "Bateria", "Battery"},
        {"musica", "Reconhecer música", "Music Recognition"},
        {"wifi", "Wi-Fi", "Wi-Fi"},
        {"facetime", "FaceTime", "FaceTime"},
        {"desconhecido", "desconhecido", "desconhecido"},
    };
    for (const char* idioma : {"pt-BR", "en"}) {
        // Set while the app is closed, since a process takes its language preferences as it
        // starts. The loop therefore opens and closes the app once per language.
        mac.appDefaults().setObject("AppleLanguages", PropertyList::Array{PropertyList(idioma)});
        abrirOApp();
        naApp([&] {
            for (const auto& caso : casos)
                EXPECT_EQ(velarim::IconesDoSistema::nome(caso.nome),
                          std::string(idioma) == "en" ? caso.ingles : caso.portugues)
                    << idioma << " " << caso.nome;
        });
        fecharOApp();
    }

    abrirOApp();
    naApp([] {
        using plataforma::simulada::systemSymbolNameOf;
        // Goes through the app's own table, so an icon added there is checked without a change to
        // this test.
        for (const auto& icone : velarim::Barra::sistemaControlavel) {
            auto imagem = velarim::IconesDoSistema::icone(icone.nome);
            ASSERT_TRUE(imagem) << icone.nome;
            EXPECT_EQ(systemSymbolNameOf(*imagem), icone.simbolo);
            EXPECT_EQ(imagem->accessibilityDescription(), velarim::IconesDoSistema::nome(icone.nome));
            // An icon with no display name would fall back to its key, as "desconhecido" does, and
            // this comparison catches it.
            EXPECT_NE(imagem->accessibilityDescription(), icone.nome) << "every icon has a display name";
        }
        auto outro = velarim::IconesDoSistema::icone("desconhecido");
        EXPECT_EQ(systemSymbolNameOf(*outro), "questionmark");
        EXPECT_EQ(outro->accessibilityDescription(), "desconhecido");
    });
}

INSTANTIATE_TEST_SUITE_P(DuasMaquinas, SegundaBarraNoMacOS27, duasMaquinas(), nomeDaMaquina);
// The derived fixture is a suite of its own to GoogleTest, and its tests run only if it is
// instantiated too.
INSTANTIATE_TEST_SUITE_P(DuasMaquinas, SegundaBarraNoMacOS27EmDuasTelas, duasMaquinas(), nomeDaMaquina);

}  // namespace
}  // namespace cenarios
