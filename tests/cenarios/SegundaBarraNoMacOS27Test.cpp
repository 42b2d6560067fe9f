// The second bar on macOS 27, as the person meets it: the apps hidden through the system's list and
// the system icons hidden through their settings show in a strip under the arrow, by their icons
// and symbols, and a click on one gives that one back to the menu bar and presses its item.

#include <algorithm>

#include "Plataforma/Simulada/ControlCenterList.h"
#include "Plataforma/Simulada/SimulatedApplication.h"
#include "Plataforma/Simulada/SystemSymbolImage.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/IconesDoSistema.h"
#include "VelarimCore/SistemaControlavel.h"
#include "tests/cenarios/Cenario.h"

namespace cenarios {
namespace {

using plataforma::PreferencesHost;
using plataforma::PreferencesUser;
using plataforma::PropertyList;
using plataforma::Rect;
using plataforma::simulada::OpenPanelAnswer;
using plataforma::simulada::SimulatedWindow;
namespace central = velarim::CentralDeControle;

SimulatedMac::Options noMacOS27() {
    SimulatedMac::Options opcoes;
    opcoes.systemVersion = {27, 0, 0};
    return opcoes;
}

// A button of the strip as the person sees it.
struct BotaoVisto {
    std::string nome;
    Rect quadro;
    std::shared_ptr<plataforma::Image> imagem;
};

void coletar(const plataforma::View& v, plataforma::Point origem, std::vector<BotaoVisto>& lista) {
    const plataforma::Point aqui{origem.x + v.frame.minX(), origem.y + v.frame.minY()};
    if (const auto* b = dynamic_cast<const plataforma::Button*>(&v))
        lista.push_back({b->accessibilityLabel.value_or(""), Rect{aqui, v.frame.size}, b->image});
    for (const auto& filho : v.subviews()) coletar(*filho, aqui, lista);
}

class SegundaBarraNoMacOS27 : public Cenario {
protected:
    explicit SegundaBarraNoMacOS27(plataforma::simulada::BuiltInDesktopOptions mesa = {})
        : Cenario(noMacOS27(), mesa) {}

    velarim::AppDelegate& app() {
        return *std::dynamic_pointer_cast<velarim::AppDelegate>(mac.application()->delegate());
    }
    void naApp(const std::function<void()>& bloco) {
        plataforma::mainRunLoop().async(bloco);
        mac.runUntilIdle();
    }

    // The bar as an earlier collapse left it: the apps switched off in the list, the system icons
    // switched off in their settings, and both remembered. The person has granted the file.
    void recolhidoPelaLista(const std::vector<std::string>& apps,
                            const std::map<std::string, long>& sistema) {
        mac.appDefaults().setBool("segundaBarra", true);
        primeiroUsoComASetaNoLugar();
        mac.openPanels().answerNextPanel(
            {OpenPanelAnswer::How::click, plataforma::simulada::controlCenterFilePath()});
        ASSERT_TRUE(escolherNoMenu("Liberar a lista da barra de menus…"));
        std::map<std::string, bool> pedidos;
        PropertyList::Array guardados;
        for (const auto& id : apps) {
            pedidos[id] = false;
            guardados.emplace_back(id);
        }
        naApp([&] { central::permitir(pedidos); });
        mac.appDefaults().setObject("escondidosNoMacOS27", guardados);
        PropertyList::Dictionary anteriores;
        for (const auto& [nome, anterior] : sistema) {
            anteriores[nome] = PropertyList(static_cast<std::int64_t>(anterior));
            const char* chave = nome == "wifi" ? "WiFi" : "Battery";
            mac.preferences().setValue(chave, PropertyList(8), "com.apple.controlcenter",
                                       PreferencesUser::currentUser, PreferencesHost::currentHost);
        }
        mac.preferences().synchronize("com.apple.controlcenter", PreferencesUser::currentUser,
                                      PreferencesHost::currentHost);
        mac.appDefaults().setObject("sistemaEscondido", anteriores);
        // Until the list collapse is the app's own, its flag is set as that collapse sets it.
        naApp([&] {
            app().recolhido = true;
            app().atualizarSeta();
        });
        // The repaired stale row restarted the menu bar's agent; it is back.
        esperar(11);
        mac.log().clear();
    }
    Rect seta() const {
        return mac.findItem("Mostrar ícones escondidos")
            .value_or(plataforma::simulada::StatusItemInfo{})
            .frame;
    }
    void repousarEm(plataforma::Point p) {
        mac.person().movePointer(p, 0.2);
        mac.person().rest(0.5);
    }
    void repousarNaSeta() { repousarEm({seta().midX(), seta().midY()}); }
    SimulatedWindow* faixa() {
        for (auto* w : mac.appWindows()->shownWindows())
            if (w->level == 25 && !w->ignoresMouseEvents) return w;
        return nullptr;
    }
    std::vector<BotaoVisto> botoes() {
        std::vector<BotaoVisto> lista;
        if (auto* f = faixa(); f && f->contentView) coletar(*f->contentView, f->placedFrame().origin, lista);
        return lista;
    }
    std::vector<std::string> nomes() {
        std::vector<std::string> lista;
        for (const auto& b : botoes()) lista.push_back(b.nome);
        return lista;
    }
    void clicarEm(const std::string& nome) {
        ASSERT_TRUE(mac.person().movePointerOntoWindowButton([&](const plataforma::Button& b) {
            return b.accessibilityLabel == nome;
        })) << nome;
        mac.person().clickButton();
    }
    std::string estadoNaLista(const std::string& id) {
        std::string estado;
        naApp([&] { estado = central::estado(central::lerLista()->lista, id); });
        return estado;
    }
    std::vector<std::string> guardados() {
        return mac.appDefaults()
            .stringArrayForKey("escondidosNoMacOS27")
            .value_or(std::vector<std::string>{});
    }
    int pidDe(const std::string& id) {
        for (const auto& outro : mac.otherApps())
            if (outro.owner == id) return outro.processIdentifier;
        return 0;
    }
};

TEST_F(SegundaBarraNoMacOS27,
       TheStripShowsTheRunningHiddenAppsInRecordedOrderThenTheSystemIconsInTableOrder) {
    // Running, but installed nowhere Launch Services knows.
    mac.addApp("com.exemplo.solto", plataforma::simulada::ProcessDescription{
                                        "com.exemplo.solto", "/Users/pessoa/Downloads/Solto.app",
                                        plataforma::ActivationPolicy::regular, "Solto"});
    recolhidoPelaLista({"com.exemplo.timer", "com.exemplo.fechado", "com.exemplo.nuvem", "com.exemplo.solto"},
                       {{"bateria", 2}, {"wifi", -1}});
    EXPECT_EQ(barra(),
              "Conversa Música Notas Clima VPN Cópia Tradutor Cores Teclas Lembretes ‹‹ Spotlight "
              "Central 09:00");

    repousarNaSeta();

    EXPECT_EQ(nomes(), (std::vector<std::string>{"Timer", "Nuvem", "com.exemplo.solto", "Wi-Fi", "Bateria"}));
    EXPECT_EQ(quantasVezes("segunda barra no macOS 27 com 5 ícones"), 1);
    ASSERT_NE(faixa(), nullptr);
    EXPECT_EQ(faixa()->placedFrame().maxX(), seta().maxX());
    const auto vistos = botoes();
    for (const auto& b : vistos) {
        EXPECT_EQ(b.quadro.width(), 24) << b.nome;
        ASSERT_TRUE(b.imagem) << b.nome;
    }
    using plataforma::simulada::systemSymbolNameOf;
    EXPECT_FALSE(systemSymbolNameOf(*vistos[0].imagem)) << "an installed app shows its own icon";
    EXPECT_EQ(vistos[0].imagem->size(), (plataforma::Size{22, 22}));
    EXPECT_EQ(systemSymbolNameOf(*vistos[2].imagem), "app");
    EXPECT_EQ(systemSymbolNameOf(*vistos[3].imagem), "wifi");
    EXPECT_EQ(vistos[3].imagem->accessibilityDescription(), "Wi-Fi");
    EXPECT_EQ(systemSymbolNameOf(*vistos[4].imagem), "battery.75percent");
}

TEST_F(SegundaBarraNoMacOS27, WithNothingHiddenTheStripSaysSoAndCountsNone) {
    recolhidoPelaLista({}, {});
    repousarNaSeta();
    ASSERT_NE(faixa(), nullptr);
    EXPECT_TRUE(botoes().empty());
    EXPECT_EQ(quantasVezes("segunda barra no macOS 27 com 0 ícones"), 1);
}

class SegundaBarraNoMacOS27EmDuasTelas : public SegundaBarraNoMacOS27 {
protected:
    SegundaBarraNoMacOS27EmDuasTelas() : SegundaBarraNoMacOS27({.secondScreen = true}) {}
};

TEST_F(SegundaBarraNoMacOS27EmDuasTelas, TheStripOpensOnThePointersScreenUnderTheArrowsPlaceThere) {
    recolhidoPelaLista({"com.exemplo.nuvem"}, {});
    const Rect segunda = mac.screens().screens()[1].frame;
    // As far from the second bar's right end as the arrow stands from the first one's; y from the
    // top of the second screen, which is the top of the first.
    const double daDireita = 1440 - seta().maxX();
    repousarEm({segunda.maxX() - daDireita - seta().width() / 2, seta().midY()});

    ASSERT_NE(faixa(), nullptr);
    ASSERT_TRUE(faixa()->screen());
    EXPECT_EQ(faixa()->screen()->frame, segunda);
    EXPECT_EQ(faixa()->placedFrame().maxX(), segunda.maxX() - daDireita);
    EXPECT_EQ(nomes(), std::vector<std::string>{"Nuvem"});
}

TEST_F(SegundaBarraNoMacOS27, AClickGivesBackThatOneAppPressesItOnceItShowsAndCollapsesWhenItsMenuCloses) {
    recolhidoPelaLista({"com.exemplo.timer", "com.exemplo.nuvem", "com.exemplo.timer"}, {});
    mac.accessibility().app(pidDe("com.exemplo.timer")).press.menuOpenFor = 2;
    repousarNaSeta();
    clicarEm("Timer");

    EXPECT_EQ(faixa(), nullptr);
    EXPECT_EQ(estadoNaLista("com.exemplo.timer"), "permitido");
    EXPECT_EQ(estadoNaLista("com.exemplo.nuvem"), "escondido");
    EXPECT_EQ(guardados(), std::vector<std::string>{"com.exemplo.nuvem"});
    EXPECT_NE(barra().find("Timer"), std::string::npos) << barra();
    EXPECT_EQ(barra().find("Nuvem"), std::string::npos) << barra();
    EXPECT_TRUE(mac.accessibility().presses().empty());

    esperar(0.4);
    ASSERT_EQ(mac.accessibility().presses().size(), 1u);
    EXPECT_EQ(mac.accessibility().presses()[0].processIdentifier, pidDe("com.exemplo.timer"));
    EXPECT_EQ(quantasVezes("segunda barra apertou app:com.exemplo.timer: ok"), 1);
    esperar(2.5);
    EXPECT_EQ(quantasVezes("recolhendo depois do clique: menu visto"), 1);
    EXPECT_EQ(mac.accessibility().presses().size(), 1u) << "pressed once";
}

TEST_F(SegundaBarraNoMacOS27, AnAppWhoseRowCouldNotBeSetIsForgottenAndItsItemIsFoundWhenItShowsLate) {
    // Not in the system's list, and its item shows only a second after the click.
    mac.addApp("com.exemplo.tardio", "Tardio");
    recolhidoPelaLista({"com.exemplo.tardio", "com.exemplo.nuvem"}, {});
    repousarNaSeta();
    clicarEm("Tardio");
    EXPECT_EQ(guardados(), std::vector<std::string>{"com.exemplo.nuvem"}) << "forgotten all the same";
    EXPECT_EQ(estadoNaLista("com.exemplo.tardio"), "não está na lista");

    esperar(1);
    mac.addStatusItem({"com.exemplo.tardio", "Tardio", 28, "Item-0", 4000, "Tardio"});
    esperar(1);
    ASSERT_EQ(mac.accessibility().presses().size(), 1u);
    EXPECT_EQ(quantasVezes("segunda barra apertou app:com.exemplo.tardio: ok"), 1);
    EXPECT_EQ(quantasComecam("segunda barra: "), 0);
}

TEST_F(SegundaBarraNoMacOS27, AnItemThatNeverShowsIsGivenUpAfterItsNinthLook) {
    mac.addApp("com.exemplo.calado", "Calado");
    recolhidoPelaLista({"com.exemplo.calado"}, {});
    repousarNaSeta();
    clicarEm("Calado");

    // Looked for 0.4 s after the click and every 0.4 s after each look, each look reading the bar.
    esperar(3.2);
    EXPECT_EQ(quantasComecam("segunda barra: "), 0) << "not before the ninth look";
    esperar(10);
    EXPECT_EQ(quantasVezes("segunda barra: app:com.exemplo.calado sumiu da barra"), 1);
    EXPECT_TRUE(mac.accessibility().presses().empty());
}

TEST_F(SegundaBarraNoMacOS27, SystemIconsAreNamedInTheAppsLanguageAndPicturedByTheirOwnSymbols) {
    struct Caso {
        const char* nome;
        const char* portugues;
        const char* ingles;
    };
    constexpr Caso casos[] = {
        {"bateria", "Bateria", "Battery"},
        {"musica", "Reconhecer música", "Music Recognition"},
        {"wifi", "Wi-Fi", "Wi-Fi"},
        {"facetime", "FaceTime", "FaceTime"},
        {"desconhecido", "desconhecido", "desconhecido"},
    };
    for (const char* idioma : {"pt-BR", "en"}) {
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
        for (const auto& icone : velarim::Barra::sistemaControlavel) {
            auto imagem = velarim::IconesDoSistema::icone(icone.nome);
            ASSERT_TRUE(imagem) << icone.nome;
            EXPECT_EQ(systemSymbolNameOf(*imagem), icone.simbolo);
            EXPECT_EQ(imagem->accessibilityDescription(), velarim::IconesDoSistema::nome(icone.nome));
            EXPECT_NE(imagem->accessibilityDescription(), icone.nome) << "every icon has a display name";
        }
        auto outro = velarim::IconesDoSistema::icone("desconhecido");
        EXPECT_EQ(systemSymbolNameOf(*outro), "questionmark");
        EXPECT_EQ(outro->accessibilityDescription(), "desconhecido");
    });
}

}  // namespace
}  // namespace cenarios
