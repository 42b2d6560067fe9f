/*
 * Reads the accessibility tree of simulated apps the way a client process would, and checks the
 * values, the error codes, the virtual time spent and the round trips counted. The fixture puts
 * items on the bar, then walks from the application element to its extras menu bar and on to its
 * children. Tests script an app through ax().app(pid) and an item through ax().item(id), so the
 * moment a script is set decides which reads it affects. Time is the clock of the simulated Mac,
 * so a wait shows up as a difference between two now() values.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

constexpr auto Tool = "com.exemplo.ferramenta";

class SimulatedAccessibilityTest : public ::testing::Test {
protected:
    // Trust is granted for every test, since without it each read would answer apiDisabled; a test
    // about refusal takes it away again.
    SimulatedAccessibilityTest() { mac.privacyGrants().setAccessibilityTrusted(true); }

    SimulatedAccessibility& ax() { return mac.accessibility(); }
    // Another app with items of these titles and widths, right to left from the clock.
    int toolWithItems(std::vector<std::pair<std::string, CGFloat>> items, std::string owner = Tool) {
        int pid = mac.addApp(owner, owner);
        double posicao = 100;
        for (auto& [titulo, largura] : items) {
            ids.push_back(mac.addStatusItem({owner, titulo, largura, "Item-" + titulo, posicao, titulo}));
            posicao += largura;
        }
        return pid;
    }
    // Returns null when the read fails or holds another type. An answered call costs the app one
    // round trip, which the counting tests depend on.
    AXUIElementRef extrasOf(int pid) {
        auto app = ax().createApplication(pid);
        auto barra = ax().copyAttributeValue(*app, "AXExtrasMenuBar");
        return barra.as<AXUIElementRef>() ? *barra.as<AXUIElementRef>() : nullptr;
    }
    // Costs two round trips, one for the bar and one for its children. A failure at either step
    // gives an empty list, so tests check the size or use at() before relying on an item.
    std::vector<AXUIElementRef> itemsOf(int pid) {
        auto extras = extrasOf(pid);
        if (!extras) return {};
        auto filhos = ax().copyAttributeValue(*extras, "AXChildren");
        return filhos.as<std::vector<AXUIElementRef>>() ? *filhos.as<std::vector<AXUIElementRef>>()
                                                        : std::vector<AXUIElementRef>{};
    }
    // A failed read comes back as its error number in angle brackets, so a comparison with a title
    // fails with the code visible.
    std::string titleOf(const AXUIElementRef& item) {
        auto titulo = ax().copyAttributeValue(*item, "AXTitle");
        return titulo.as<std::string>() ? *titulo.as<std::string>()
                                        : "<" + std::to_string(int(titulo.error)) + ">";
    }

    SimulatedMac mac;
    // Built from the platform of mac, so it has to be declared after mac; members are destroyed in
    // reverse, and the scope ends first.
    PlatformScope scope{mac.platform()};
    // Grows across calls to toolWithItems in the order the items were made, whichever app owns
    // them.
    std::vector<std::uint64_t> ids;
};

TEST_F(SimulatedAccessibilityTest, theTreeFollowsTheBarInTopLeftCoordinatesInTheOrderTheAppMadeItsItems) {
    int pid = toolWithItems({{"Um", 20}, {"Dois", 30}});
    // Moves "Um" past "Dois" on the bar, so the order on screen and the order of creation differ
    // and the test can tell which one the tree follows.
    ASSERT_TRUE(mac.person().commandDrag("Um", 10));
    auto itens = itemsOf(pid);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(titleOf(itens[0]), "Um");
    EXPECT_EQ(titleOf(itens[1]), "Dois");
    for (std::size_t i = 0; i < 2; ++i) {
        const Rect quadro = mac.findItem(titleOf(itens[i]))->frame;
        // Frames measure y upwards from the bottom of the 900-point screen, while accessibility
        // measures it downwards from the top. The top edge, maxY, therefore becomes 900 - maxY,
        // and x is unchanged.
        EXPECT_EQ(*ax().copyAttributeValue(*itens[i], "AXPosition").as<Point>(),
                  (Point{quadro.minX(), 900 - quadro.maxY()}));
        EXPECT_EQ(*ax().copyAttributeValue(*itens[i], "AXSize").as<Size>(), quadro.size);
    }
    // Dragged left of "Dois", "Um" is still the first child.
    EXPECT_LT(mac.findItem("Um")->frame.minX(), mac.findItem("Dois")->frame.minX());
}

TEST_F(SimulatedAccessibilityTest, anUntrustedProcessIsRefusedAtOnceAndSendsNothing) {
    int pid = toolWithItems({{"Um", 20}});
    mac.privacyGrants().setAccessibilityTrusted(false);
    // With an app that never answers, a read that got as far as the app would move the clock. An
    // unchanged time shows that trust is checked first.
    ax().app(pid).answerTime = AppAccessibility::neverAnswers;
    const Date antes = mac.clock().now();
    auto app = ax().createApplication(pid);
    EXPECT_EQ(ax().copyAttributeValue(*app, "AXExtrasMenuBar").error, AXError::apiDisabled);
    EXPECT_EQ(ax().copyMultipleAttributeValues(*app, {"AXRole"}).error, AXError::apiDisabled);
    EXPECT_EQ(mac.clock().now(), antes);
    EXPECT_EQ(ax().roundTripsTo(pid), 0);
}

TEST_F(SimulatedAccessibilityTest, aSlowAppCostsEachReadItsElementsOwnTimeoutWithNothingRunning) {
    int pid = toolWithItems({{"Um", 20}});
    auto app = ax().createApplication(pid);
    // Fetched while the app still answers; after the next line this read would fail and leave no
    // element to test.
    auto extras = extrasOf(pid);
    ax().app(pid).answerTime = AppAccessibility::neverAnswers;
    bool correu = false;
    // Due in the middle of the first wait. It must not run then, because a blocked caller runs
    // nothing; it runs late, at runUntilIdle.
    mac.clock().after(0.1, [&] { correu = true; });
    ASSERT_EQ(ax().setMessagingTimeout(*app, 0.2f), AXError::success);

    const Date inicio = mac.clock().now();
    EXPECT_EQ(ax().copyAttributeValue(*app, "AXExtrasMenuBar").error, AXError::cannotComplete);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(inicio), 0.2, 1e-6);
    EXPECT_FALSE(correu);
    // The timeout was set on the app's element only: the bar read from it waits the default.
    EXPECT_EQ(ax().copyMultipleAttributeValues(*extras, {"AXChildren"}).error, AXError::cannotComplete);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(inicio), 0.2 + Accessibility::defaultMessagingTimeout,
                1e-6);
    mac.runUntilIdle();
    EXPECT_TRUE(correu);

    // An app that answers within the timeout costs its answer time.
    ax().app(pid).answerTime = 0.05;
    EXPECT_TRUE(ax().copyAttributeValue(*app, "AXExtrasMenuBar").ok());
    // The total since inicio is 0.2 for the first wait, 6 for the default timeout and 0.05 for
    // this answer. Running the overdue block added no time.
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(inicio), 6.25, 1e-6);
    EXPECT_EQ(ax().setMessagingTimeout(*app, -1), AXError::illegalArgument);
}

TEST_F(SimulatedAccessibilityTest, refusalsAndAMissingExtrasMenuBarAnswerCodesAtOnce) {
    struct Case {
        std::optional<AXError> refusal;
        bool hasExtrasMenuBar;
        AXError expected;
    };
    // The first two rows keep the extras menu bar, so the code can only come from the scripted
    // refusal; the last row has no refusal and no bar. Both settings are written on each pass, so
    // nothing carries over from the previous row.
    const auto Cases = std::array{
        Case{AXError::notImplemented, true, AXError::notImplemented},
        Case{AXError::apiDisabled, true, AXError::apiDisabled},
        Case{std::nullopt, false, AXError::noValue},
    };
    int pid = toolWithItems({{"Um", 20}});
    for (const auto& c : Cases) {
        ax().app(pid).refusal = c.refusal;
        ax().app(pid).hasExtrasMenuBar = c.hasExtrasMenuBar;
        const Date antes = mac.clock().now();
        EXPECT_EQ(ax().copyAttributeValue(*ax().createApplication(pid), "AXExtrasMenuBar").error, c.expected);
        EXPECT_EQ(mac.clock().now(), antes);
    }
    // An app with no item on the bar has no extras menu bar either.
    int semItens = mac.addApp("com.exemplo.vazio", "Vazio");
    EXPECT_EQ(ax().copyAttributeValue(*ax().createApplication(semItens), "AXExtrasMenuBar").error,
              AXError::noValue);
}

TEST_F(SimulatedAccessibilityTest, theBatchedReadIsOneRoundTripWithAnErrorOrAValuePerAttribute) {
    int pid = toolWithItems({{"Um", 20}});
    auto& roteiro = ax().item(ids[0]);
    roteiro.identifier = "com.exemplo.um";
    // The second child has no identifier, so reading that attribute from it answers noValue
    // although the child itself exists.
    roteiro.children = {"com.exemplo.um.menu", std::nullopt};
    // A scripted answer takes the place of the value read from the bar. It fails this one
    // attribute, and the batch as a whole still succeeds.
    roteiro.answers["AXSize"] = AXAttributeResult::failed(AXError::noValue);
    auto item = itemsOf(pid).at(0);
    // Taken after itemsOf, whose own round trips would otherwise be counted with the batch.
    const long antes = ax().roundTripsTo(pid);

    // Results come back in the order of the names asked for, so values[1] is the failed size and
    // values[6] the unknown attribute.
    auto lidos = ax().copyMultipleAttributeValues(
        *item, {"AXPosition", "AXSize", "AXTitle", "AXDescription", "AXIdentifier", "AXChildren", "AXNada"});
    EXPECT_EQ(ax().roundTripsTo(pid), antes + 1);
    ASSERT_EQ(lidos.error, AXError::success);
    ASSERT_EQ(lidos.values.size(), 7u);
    EXPECT_NE(lidos.values[0].as<Point>(), nullptr);
    EXPECT_EQ(lidos.values[1].error, AXError::noValue);
    EXPECT_EQ(*lidos.values[2].as<std::string>(), "Um");
    EXPECT_EQ(*lidos.values[3].as<std::string>(), "Um");
    EXPECT_EQ(*lidos.values[4].as<std::string>(), "com.exemplo.um");
    EXPECT_EQ(lidos.values[6].error, AXError::attributeUnsupported);
    const auto& filhos = *lidos.values[5].as<std::vector<AXUIElementRef>>();
    ASSERT_EQ(filhos.size(), 2u);
    EXPECT_EQ(*ax().copyAttributeValue(*filhos[0], "AXIdentifier").as<std::string>(), "com.exemplo.um.menu");
    EXPECT_EQ(ax().copyAttributeValue(*filhos[1], "AXIdentifier").error, AXError::noValue);
}

TEST_F(SimulatedAccessibilityTest, anAppThatQuitsLeavesTheBarAndTheWorkspaceAndItsElementsNoLongerAnswer) {
    int pid = toolWithItems({{"Um", 20}, {"Dois", 20}});
    int outro = toolWithItems({{"Tres", 20}}, "com.exemplo.outro");
    auto itens = itemsOf(pid);
    // Set after the items were fetched, so the one read allowed is the title below; the app quits
    // once it has answered.
    ax().app(pid).afterReads = AppAccessibility::AfterReads{1, AppAccessibility::Then::quits};
    EXPECT_EQ(titleOf(itens[0]), "Um");

    EXPECT_EQ(mac.menuBarText(), "Tres 09:00");
    EXPECT_TRUE(mac.workspace().runningApplicationsWithBundleIdentifier(Tool).empty());
    // The element is held from before the quit. With its process gone the answer is
    // cannotComplete, unlike the invalidUIElement below, where the app runs on and only the item
    // is gone.
    EXPECT_EQ(ax().copyAttributeValue(*itens[1], "AXTitle").error, AXError::cannotComplete);
    EXPECT_EQ(ax().copyAttributeValue(*ax().createApplication(pid), "AXExtrasMenuBar").error,
              AXError::cannotComplete);

    // An item gone from the bar of an app that still runs is an element that no longer exists.
    auto tres = itemsOf(outro).at(0);
    // ids[2] is "Tres", the third item made, after the two of the app that quit.
    mac.menuBar().takeOff(*mac.menuBar().item(ids[2]));
    EXPECT_EQ(ax().copyAttributeValue(*tres, "AXTitle").error, AXError::invalidUIElement);
}

TEST_F(SimulatedAccessibilityTest, anAppThatHangsAfterSomeReadsCostsTheTimeoutFromThenOn) {
    int pid = toolWithItems({{"Um", 20}});
    // Set before the items are fetched: itemsOf uses up the two reads, one for the bar and one for
    // the children, so the title is the first read to hang.
    ax().app(pid).afterReads = AppAccessibility::AfterReads{2, AppAccessibility::Then::hangs};
    auto item = itemsOf(pid).at(0);
    ax().setMessagingTimeout(*item, 0.5f);
    const Date antes = mac.clock().now();
    EXPECT_EQ(ax().copyAttributeValue(*item, "AXTitle").error, AXError::cannotComplete);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(antes), 0.5, 1e-6);
}

// A process's own elements are answered by its own main thread: read from that thread they cost
// the element's timeout and answer cannotComplete; read off it they answer.
TEST_F(SimulatedAccessibilityTest,
       theRunningAppsOwnItemsAnswerOnlyOffItsMainThreadAndItsRoundTripsAreCounted) {
    std::vector<std::string> diario;
    mac.launch(fakeAppMain(diario, [](FakeApp& app) {
        for (auto descricao : {"seta", "divisa"}) {
            app.items.push_back(systemStatusBar().statusItem(variableStatusItemLength));
            app.items.back()->button()->setImage(describedImage(descricao));
        }
    }));
    mac.runUntilIdle();
    const int eu = mac.runs().back().processIdentifier;
    auto app = ax().createApplication(eu);
    ax().setMessagingTimeout(*app, 0.5f);
    const Date antes = mac.clock().now();
    // The blocked time is a running total, so the test compares the difference around one read.
    const double bloqueado = ax().mainThreadBlockedSeconds();
    EXPECT_EQ(ax().copyAttributeValue(*app, "AXExtrasMenuBar").error, AXError::cannotComplete);
    EXPECT_NEAR(mac.clock().now().timeIntervalSince(antes), 0.5, 1e-6);
    EXPECT_NEAR(ax().mainThreadBlockedSeconds() - bloqueado, 0.5, 1e-6);

    std::vector<AXUIElementRef> proprio;
    // The returned wait is 0 because the main thread is free to answer while the read is made
    // elsewhere.
    const double esperou = runOffMainThread([&] { proprio = itemsOf(eu); });
    EXPECT_EQ(esperou, 0);
    ASSERT_EQ(proprio.size(), 2u);
    runOffMainThread([&] {
        // Image-only items have no title; their description is their image's.
        EXPECT_EQ(ax().copyAttributeValue(*proprio[0], "AXTitle").error, AXError::noValue);
        EXPECT_EQ(*ax().copyAttributeValue(*proprio[1], "AXDescription").as<std::string>(), "divisa");
        // Not laid out yet: at the origin, the bottom of the first screen.
        EXPECT_EQ(ax().copyAttributeValue(*proprio[0], "AXPosition").as<Point>()->y, 900 - 24);
    });
    // One read that timed out, two inside itemsOf and three in the last block make 6; the
    // timed-out one counts as well. Reader and target are the same process, so both counts agree.
    EXPECT_EQ(ax().roundTripsBy(eu), 6);
    EXPECT_EQ(ax().roundTripsTo(eu), 6);
}

// Each run reads another app's tree and its own: past the kept counts the oldest ended runs' go,
// while a running app's count stays, however old its process.
TEST_F(SimulatedAccessibilityTest, aLongSessionForgetsTheOldestEndedProcessesCountsOnly) {
    const int ferramenta = toolWithItems({{"Um", 20}});
    // Ten runs more than the counts kept, so the first runs are certain to be dropped.
    const int vezes = static_cast<int>(SimulatedAccessibility::countsKept) + 10;
    std::vector<std::string> diario;
    std::vector<int> corridas;
    for (int vez = 0; vez < vezes; ++vez) {
        mac.launch(fakeAppMain(diario));
        mac.runUntilIdle();
        corridas.push_back(processInfo().processIdentifier());
        // Each run makes two round trips, this one to the tool and the next to itself, hence 2
        // made by the last run and 1 made to it. The tool receives one per run, so its total is
        // vezes.
        extrasOf(ferramenta);
        // Has to come before quitApp, while the process still exists, and off the main thread,
        // which could not answer itself.
        runOffMainThread([&] { extrasOf(corridas.back()); });
        mac.quitApp();
    }
    EXPECT_EQ(ax().roundTripsTo(ferramenta), vezes);
    EXPECT_EQ(ax().roundTripsBy(corridas.back()), 2);
    EXPECT_EQ(ax().roundTripsTo(corridas.back()), 1);
    EXPECT_EQ(ax().roundTripsBy(corridas.front()), 0);
    EXPECT_EQ(ax().roundTripsTo(corridas.front()), 0);
}

TEST_F(SimulatedAccessibilityTest, runningAppsComeInLaunchOrderWithTheAppUnderTestAndTheSystemsAgents) {
    // Installed before the launch, so that the system's agents come first in the list.
    installBuiltInDesktop(mac);
    std::vector<std::string> diario;
    mac.launch(fakeAppMain(diario));
    mac.runUntilIdle();
    // Added after the launch and therefore last, which puts the app under test second from the
    // end. It has no bundle identifier, and the list must still include it.
    int tarde = mac.addApp(
        "com.exemplo.tarde",
        ProcessDescription{std::nullopt, std::nullopt, ActivationPolicy::regular, "tarde", std::nullopt});

    auto apps = mac.workspace().runningApplications();
    std::vector<std::string> nomes;
    for (const auto& app : apps) nomes.push_back(app->localizedName());
    // Only the first five names are compared; what else the desktop installs may follow them.
    EXPECT_THAT(std::vector(nomes.begin(), nomes.begin() + 5),
                ElementsAre("Central de Controle", "SystemUIServer", "TextInputMenuAgent", "MenuBarAgent",
                            "Spotlight"));
    EXPECT_EQ(apps[0]->activationPolicy(), ActivationPolicy::prohibited);
    EXPECT_EQ(apps.back()->processIdentifier(), tarde);
    EXPECT_EQ(apps.back()->bundleIdentifier(), std::nullopt);
    const auto& eu = apps[apps.size() - 2];
    EXPECT_EQ(eu->processIdentifier(), mac.runs().back().processIdentifier);
    EXPECT_EQ(eu->activationPolicy(), ActivationPolicy::accessory);
    EXPECT_EQ(eu->bundleURL(), "/Applications/Quandri.app");
    EXPECT_EQ(mac.workspace().runningApplicationsWithBundleIdentifier(mac.appBundleIdentifier()).size(), 1u);
}

}  // namespace
}  // namespace plataforma::simulada
