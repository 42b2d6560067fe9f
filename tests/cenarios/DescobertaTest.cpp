// Seeing the other apps' items through Accessibility, on the built-in desktop with a few more apps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cenario.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/ItensDaBarra.h"

namespace cenarios {
namespace {

using namespace plataforma;
using plataforma::simulada::AppAccessibility;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using velarim::AppDelegate;
using velarim::ItemDaBarra;
namespace ItensDaBarra = velarim::ItensDaBarra;

class Descoberta : public Cenario {
protected:
    // Another app that starts after the desktop's, with one item; its pid.
    int outroApp(const std::string& dono, const std::string& titulo, double posicao, CGFloat largura = 24,
                 std::optional<simulada::ProcessDescription> comoRoda = std::nullopt) {
        int pid = comoRoda ? mac.addApp(dono, *comoRoda) : mac.addApp(dono, dono);
        mac.addStatusItem({dono, titulo, largura, "Item-" + titulo, posicao, titulo});
        return pid;
    }
    static simulada::ProcessDescription rodando(std::optional<std::string> identificador,
                                                std::optional<std::string> caminho,
                                                ActivationPolicy politica = ActivationPolicy::accessory) {
        return {std::move(identificador), std::move(caminho), politica, "outro"};
    }
    // Runs the block as the app's own code, on its main queue.
    void naApp(const std::function<void()>& bloco) {
        mainRunLoop().async(bloco);
        mac.runUntilIdle();
    }
    std::vector<ItemDaBarra> todos() {
        std::vector<ItemDaBarra> itens;
        naApp([&] { itens = ItensDaBarra::todos(); });
        return itens;
    }
    std::optional<ItemDaBarra> achar(const std::string& chave) {
        std::optional<ItemDaBarra> item;
        naApp([&] { item = AppDelegate::acharNaBarra(chave); });
        return item;
    }
    static std::vector<ItemDaBarra> deOutros(std::vector<ItemDaBarra> itens) {
        std::erase_if(itens, [](const ItemDaBarra& item) {
            return item.app->bundleIdentifier() == identificadorDoApp;
        });
        return itens;
    }
    static std::vector<std::string> chaves(const std::vector<ItemDaBarra>& itens) {
        std::vector<std::string> lista;
        for (const auto& item : itens) lista.push_back(item.chave());
        return lista;
    }
    static std::vector<std::string> titulos(const std::vector<ItemDaBarra>& itens) {
        std::vector<std::string> lista;
        for (const auto& item : itens) lista.push_back(item.titulo);
        return lista;
    }
    simulada::SimulatedAccessibility& ax() { return mac.accessibility(); }
    // One discovery asked from the app's main thread, and its answer once it came back.
    std::vector<ItemDaBarra> descobrir() {
        std::vector<ItemDaBarra> itens;
        naApp([&] {
            ItensDaBarra::descobrir(ItensDaBarra::Para::diagnostico,
                                    [&](const std::vector<ItemDaBarra>& achados) { itens = achados; });
        });
        esperar(1);
        return itens;
    }
    // Round trips the app made per item found, in one discovery.
    double idasPorItem() {
        const int eu = mac.runs().back().processIdentifier;
        const long antes = ax().roundTripsBy(eu);
        const auto itens = descobrir();
        return static_cast<double>(ax().roundTripsBy(eu) - antes) / static_cast<double>(itens.size());
    }
};

TEST_F(Descoberta, twoSecondsAfterStartTheLogListsEveryItemLeftToRight) {
    primeiroUsoComASetaNoLugar();
    // Read off the main thread, the list comes a few round trips later.
    esperar(0.5);
    const auto linhas = diario();
    auto inicio =
        std::find(linhas.begin(), linhas.end(), "diagnóstico: 16 ícones vistos pela Acessibilidade");
    ASSERT_NE(inicio, linhas.end());
    std::vector<std::string> itens(inicio + 1, inicio + 17);
    EXPECT_EQ(itens.front(), "ícone x=838 largura=30 app=com.exemplo.nuvem título=Nuvem id=");
    // The app's own items are not read through Accessibility: its own main thread would answer.
    EXPECT_EQ(itens[11], "ícone x=1190 largura=28 app=com.exemplo.lembretes título=Lembretes id=");
    EXPECT_EQ(itens[12], "ícone x=1254 largura=30 app=com.apple.Spotlight título=Spotlight id=");
    // The system's items are named by their descriptions.
    EXPECT_EQ(itens[13], "ícone x=1284 largura=30 app=com.apple.controlcenter título=Wi-Fi id=");
    EXPECT_EQ(itens.back(), "ícone x=1352 largura=30 app=com.apple.controlcenter título=Central id=");
}

TEST_F(Descoberta, keysTellItemsApartByAppTitleAndIndexAndFindThemAgain) {
    // Left of the desktop's apps, left to right: the twins' two items, then the one without an identifier.
    const int semIdentificador = outroApp("ferramenta", "Olho", 600, 24, rodando(std::nullopt, std::nullopt));
    mac.addStatusItem({"com.exemplo.gemeos", "Olho", 20, "Item-a", 620, "Olho"});
    mac.addStatusItem({"com.exemplo.gemeos", "Olho", 20, "Item-b", 640, "Olho"});
    // One answers an empty title and has a description; the other has no title, only a description.
    ax().item(mac.findItem("Nuvem")->id).answers["AXTitle"] =
        AXAttributeResult{AXError::success, std::string()};
    auto& musica = ax().item(mac.findItem("Música")->id);
    musica.answers["AXTitle"] = AXAttributeResult::failed(AXError::noValue);
    musica.answers["AXDescription"] = AXAttributeResult{AXError::success, std::string("Tocando")};
    abrirOApp();

    auto itens = deOutros(todos());
    ASSERT_GE(itens.size(), 7u);
    const auto todas = chaves(itens);
    EXPECT_THAT(std::vector(todas.begin(), todas.begin() + 5),
                ElementsAre("com.exemplo.gemeos#Olho#1", "com.exemplo.gemeos#Olho#0",
                            std::to_string(semIdentificador) + "#Olho#0", "com.exemplo.nuvem##0",
                            "com.exemplo.conversa#Conversa#0"));
    EXPECT_EQ(itens[5].chave(), "com.exemplo.musica#Tocando#0");

    auto segundo = achar("com.exemplo.gemeos#Olho#1");
    ASSERT_TRUE(segundo);
    EXPECT_EQ(segundo->quadro.minX(), itens[0].quadro.minX());
    EXPECT_EQ(segundo->quadro.minY(), 0);
    EXPECT_EQ(segundo->quadro.size, (Size{20, 24}));
    EXPECT_EQ(achar("app:com.exemplo.gemeos").value().ordem, 1) << "the leftmost of the app's items";
    EXPECT_EQ(achar("sistema:wifi").value().titulo, "Wi-Fi");
    EXPECT_EQ(achar("sistema:spotlight").value().app->bundleIdentifier(), "com.apple.Spotlight");
    EXPECT_EQ(achar("sistema:bateria").value().extra, "com.apple.menuextra.battery");
    EXPECT_FALSE(achar("sistema:som"));
    EXPECT_FALSE(achar("app:ferramenta")) << "an app without a bundle identifier has no app: key";
    EXPECT_FALSE(achar("com.exemplo.gemeos#Olho#2"));
}

TEST_F(Descoberta, itemsWithEqualLeftEdgesKeepTheOrderOfTheRunningApps) {
    // Takes no room, just left of "Lembretes": both start at the same x.
    outroApp("com.exemplo.zero", "Zero", 200, -3);
    abrirOApp();
    auto itens = todos();
    auto lembretes =
        std::find_if(itens.begin(), itens.end(), [](auto& i) { return i.titulo == "Lembretes"; });
    ASSERT_NE(lembretes, itens.end());
    ASSERT_NE(lembretes + 1, itens.end());
    EXPECT_EQ((lembretes + 1)->titulo, "Zero");
    EXPECT_EQ((lembretes + 1)->quadro.minX(), lembretes->quadro.minX());
    // Found by nothing, as it takes no room.
    EXPECT_FALSE(achar("com.exemplo.zero#Zero#0"));
    EXPECT_FALSE(achar("app:com.exemplo.zero"));
}

TEST_F(Descoberta, extensionsAndBackgroundAppsOtherThanTheBarsAgentsAreNotRead) {
    const int extensao = outroApp(
        "com.exemplo.clima.widget", "Widget", 300, 24,
        rodando("com.exemplo.clima.widget", "/Applications/Clima.app/Contents/PlugIns/Widget.appex/"));
    const int fundo =
        outroApp("com.exemplo.fundo", "Fundo", 320, 24,
                 rodando("com.exemplo.fundo", "/Applications/Fundo.app", ActivationPolicy::prohibited));
    const int agente = outroApp("com.apple.TextInputMenuAgent", "Teclado", 340);
    abrirOApp();

    auto nomes = titulos(todos());
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Widget"), 0);
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Fundo"), 0);
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Teclado"), 1);
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Central"), 1) << "Control Center is background-only";
    EXPECT_EQ(ax().roundTripsTo(extensao), 0);
    EXPECT_EQ(ax().roundTripsTo(fundo), 0);
    EXPECT_GT(ax().roundTripsTo(agente), 0);
    EXPECT_EQ(achar("sistema:teclado").value().titulo, "Teclado");
}

TEST_F(Descoberta, appsThatDoNotAnswerAreNotedWithTheirCodesAndCostTheShortTimeoutOnly) {
    const int lento = outroApp("com.exemplo.lento", "Lento", 300);
    const int semInterface = outroApp("com.exemplo.antigo", "Antigo", 320);
    const int recusa = outroApp("com.exemplo.recusa", "Recusa", 340);
    const int anonimo = outroApp("anonimo", "Anonimo", 360, 24, rodando(std::nullopt, std::nullopt));
    const int semBarra = outroApp("com.exemplo.sembarra", "SemBarra", 380);
    // Answers for its bar and its list, then hangs while its items are read.
    const int trava = outroApp("com.exemplo.trava", "Trava", 400);
    ax().app(lento).answerTime = AppAccessibility::neverAnswers;
    ax().app(semInterface).refusal = AXError::notImplemented;
    ax().app(recusa).refusal = AXError::apiDisabled;
    ax().app(anonimo).answerTime = AppAccessibility::neverAnswers;
    ax().app(semBarra).hasExtrasMenuBar = false;
    ax().app(trava).afterReads = AppAccessibility::AfterReads{2, AppAccessibility::Then::hangs};
    abrirOApp();

    const Date antes = mac.clock().now();
    const int eu = mac.runs().back().processIdentifier;
    const long idas = ax().roundTripsBy(eu);
    auto nomes = titulos(todos());
    // Three reads that each waited 0.2 s: the two slow apps' bars and the hung app's one item;
    // every other round trip its millisecond.
    const double viagens = static_cast<double>(ax().roundTripsBy(eu) - idas - 3);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(antes), 0.6 + viagens * ax().roundTripLatency(), 1e-4);
    EXPECT_THAT(ItensDaBarra::semResposta(),
                ElementsAre("com.exemplo.lento(-25204)", "com.exemplo.antigo(-25208)",
                            "com.exemplo.recusa(-25211)", "?(-25204)"));
    for (auto calado : {"Lento", "Antigo", "Recusa", "Anonimo", "SemBarra", "Trava"})
        EXPECT_EQ(std::count(nomes.begin(), nomes.end(), calado), 0) << calado;
    EXPECT_EQ(nomes.size(), 16u) << "everyone else is still read";

    // Each call starts the list afresh; the hung app now does not answer for its bar either.
    ax().app(lento).answerTime = 0;
    todos();
    EXPECT_THAT(ItensDaBarra::semResposta(),
                ElementsAre("com.exemplo.antigo(-25208)", "com.exemplo.recusa(-25211)", "?(-25204)",
                            "com.exemplo.trava(-25204)"));
}

TEST_F(Descoberta, childrenWhoseFrameCannotBeReadAreSkippedButKeepTheirIndex) {
    mac.addStatusItem({"com.exemplo.tres", "A", 20, "Item-a", 300, "A"});
    mac.addStatusItem({"com.exemplo.tres", "B", 20, "Item-b", 320, "B"});
    mac.addStatusItem({"com.exemplo.tres", "C", 20, "Item-c", 340, "C"});
    mac.addStatusItem({"com.exemplo.tres", "D", 20, "Item-d", 360, "D"});
    ax().item(mac.findItem("A")->id).answers["AXPosition"] = AXAttributeResult::failed(AXError::noValue);
    ax().item(mac.findItem("B")->id).answers["AXSize"] = AXAttributeResult{AXError::success, Point{1, 2}};
    ax().item(mac.findItem("C")->id).answers["AXPosition"] =
        AXAttributeResult{AXError::success, Point{std::numeric_limits<double>::quiet_NaN(), 0}};
    abrirOApp();

    auto itens = todos();
    std::vector<std::string> daApp;
    for (const auto& item : itens)
        if (item.app->bundleIdentifier() == "com.exemplo.tres") daApp.push_back(item.chave());
    EXPECT_THAT(daApp, ElementsAre("com.exemplo.tres#D#3"));
}

TEST_F(Descoberta, theHiddenStretchHoldsOtherAppsItemsOnlyAndNothingWithoutADivider) {
    primeiroUsoComASetaNoLugar();
    const CGFloat divisa = mac.findItem("Barrinha do Quandri")->frame.minX();
    std::vector<ItemDaBarra> atras, tudo, nenhum;
    naApp([&] {
        atras = ItensDaBarra::escondidos(divisa);
        tudo = ItensDaBarra::escondidos(1440);
        nenhum = ItensDaBarra::escondidos(std::nullopt);
    });
    EXPECT_THAT(titulos(atras), ElementsAre("Nuvem", "Conversa", "Música", "Notas", "Clima", "VPN", "Cópia",
                                            "Tradutor", "Cores", "Timer", "Teclas", "Lembretes"));
    EXPECT_EQ(tudo.size(), 16u) << "all but the app's arrow and divider";
    for (const auto& item : tudo) EXPECT_NE(item.app->bundleIdentifier(), identificadorDoApp);
    EXPECT_THAT(nenhum, IsEmpty());
}

TEST_F(Descoberta, withoutAccessibilityNothingIsSeenAndTheLastSilentAppsStay) {
    ax().app(outroApp("com.exemplo.lento", "Lento", 300)).answerTime = AppAccessibility::neverAnswers;
    abrirOApp();
    todos();
    mac.privacyGrants().setAccessibilityTrusted(false);
    EXPECT_THAT(todos(), IsEmpty());
    EXPECT_THAT(ItensDaBarra::semResposta(), ElementsAre("com.exemplo.lento(-25204)"));
    EXPECT_FALSE(achar("app:com.exemplo.nuvem"));
}

TEST_F(Descoberta, anAppThatQuitsBetweenTwoReadsIsLeftOutAndItsItemIsNotFoundAgain) {
    const int sai = outroApp("com.exemplo.sai", "Sai", 300);
    abrirOApp();
    auto antes = achar("com.exemplo.sai#Sai#0");
    ASSERT_TRUE(antes);

    // It answers for its bar, then quits before the list of its items is read.
    ax().app(sai).afterReads = AppAccessibility::AfterReads{1, AppAccessibility::Then::quits};
    auto nomes = titulos(todos());
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Sai"), 0);
    EXPECT_THAT(ItensDaBarra::semResposta(), IsEmpty());
    EXPECT_EQ(barra().find("Sai"), std::string::npos);
    EXPECT_FALSE(achar("com.exemplo.sai#Sai#0"));
    // The element kept from before answers an error, not a value.
    EXPECT_FALSE(accessibility().copyAttributeValue(*antes->elemento, "AXPosition").ok());
}

// A discovery keeps each app's extras bar for the next one: a later discovery costs one round
// trip per app and one per item. What is kept goes with an app that quits, and with a bar that
// answers that it is gone.
TEST_F(Descoberta, aLaterDiscoveryReadsEachAppsKeptBarAndCostsAtMostTwoRoundTripsPerItem) {
    // A bare run of the app: nothing but these discoveries reads the bar.
    mac.launch([] { plataforma::sharedApplication().run(); });
    mac.runUntilIdle();
    const double primeira = idasPorItem();
    const double seguinte = idasPorItem();
    EXPECT_GT(primeira, 2);
    EXPECT_LE(seguinte, 2);
    EXPECT_LT(seguinte, primeira);

    // Nuvem makes its bar anew: its kept element answers that it is gone, and it is read afresh.
    const int nuvem = processoDe("com.exemplo.nuvem");
    ++ax().app(nuvem).extrasMenuBarGeneration;
    auto nomes = titulos(descobrir());
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Nuvem"), 1);
    EXPECT_LE(idasPorItem(), 2) << "and kept again";

    // An app that quits and starts again is a new process: read afresh, its items found.
    mac.quitOtherApp(nuvem);
    outroApp("com.exemplo.nuvem", "Nuvem", 400);
    nomes = titulos(descobrir());
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Nuvem"), 1);
}

// One discovery at a time: what is asked meanwhile waits for the next one, which answers every
// purpose that waits, and a newer request supersedes an older one of the same purpose.
TEST_F(Descoberta, OneDiscoveryRunsAtATimeAndANewerRequestSupersedesAnOlderOneOfItsPurpose) {
    abrirOApp();
    esperar(3);
    const int eu = mac.runs().back().processIdentifier;
    std::vector<std::string> respostas;
    const long antes = ax().roundTripsBy(eu);
    naApp([&] {
        using ItensDaBarra::Para;
        auto anotar = [&](std::string nome) {
            return [&respostas, nome](const std::vector<ItemDaBarra>& itens) {
                respostas.push_back(nome + " " + std::to_string(itens.size()));
            };
        };
        ItensDaBarra::descobrir(Para::fotos, anotar("fotos"));
        ItensDaBarra::descobrir(Para::segundaBarra, anotar("faixa antiga"));
        ItensDaBarra::descobrir(Para::apertar, anotar("apertar"));
        ItensDaBarra::descobrir(Para::segundaBarra, anotar("faixa"));
    });
    esperar(1);
    EXPECT_THAT(respostas, ElementsAre("fotos 16", "apertar 16", "faixa 16"));
    const long porDescoberta = (ax().roundTripsBy(eu) - antes) / 2;
    EXPECT_EQ(descobrir().size(), 16u);
    EXPECT_EQ(ax().roundTripsBy(eu) - antes, 3 * porDescoberta) << "two discoveries answered the four";
}

// The main thread never waits on other apps, even on a slow one: not at launch, nor to expand, nor
// for the rest that opens the second bar, nor for a click in it.
TEST_F(Descoberta, TheMainThreadWaitsOnNoAppAtLaunchExpandRestAndClick) {
    ax().app(processoDe("com.exemplo.clima")).answerTime = 0.05;
    mac.appDefaults().setBool("segundaBarra", true);
    const double inicio = ax().mainThreadBlockedSeconds();
    recolhidoNumaNovaAbertura();
    EXPECT_EQ(ax().mainThreadBlockedSeconds(), inicio) << "launch";

    auto seta = mac.findItem("Mostrar ícones escondidos");
    ASSERT_TRUE(seta);
    mac.person().movePointer({seta->frame.midX(), seta->frame.midY()}, 0.2);
    mac.person().rest(1);
    ASSERT_FALSE(mac.appWindows()->shownWindows().empty()) << "the strip is up";
    EXPECT_EQ(ax().mainThreadBlockedSeconds(), inicio) << "rest";
    ASSERT_TRUE(mac.person().movePointerOntoWindowButton(
        [](const plataforma::Button& b) { return b.accessibilityLabel == "Clima"; }));
    mac.person().clickButton();
    esperar(5);
    ASSERT_EQ(ax().presses().size(), 1u);
    EXPECT_EQ(ax().mainThreadBlockedSeconds(), inicio) << "click in the strip";

    mac.person().movePointer({720, 450}, 0.2);
    esperar(2);
    mac.person().leftClick("Mostrar ícones escondidos");
    esperar(2);
    EXPECT_EQ(barra(), barraAberta);
    EXPECT_EQ(ax().mainThreadBlockedSeconds(), inicio) << "expand";
}

}  // namespace
}  // namespace cenarios
