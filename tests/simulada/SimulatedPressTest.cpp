#include <gtest/gtest.h>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/MainThread.h"
#include "Plataforma/Simulada/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

constexpr auto Tool = "com.exemplo.ferramenta";

class SimulatedPressTest : public ::testing::Test {
protected:
    SimulatedPressTest() {
        mac.privacyGrants().setAccessibilityTrusted(true);
        pid = mac.addApp(Tool, "Ferramenta");
        id = mac.addStatusItem({Tool, "Tool", 40, "Item-0", 100, "Tool"});
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    AXUIElementRef item() {
        auto& ax = accessibility();
        auto app = ax.createApplication(pid);
        auto extras = *ax.copyAttributeValue(*app, "AXExtrasMenuBar").as<AXUIElementRef>();
        return ax.copyAttributeValue(*extras, "AXChildren").as<std::vector<AXUIElementRef>>()->front();
    }
    bool menuAberto() {
        auto janelas = windowList().copyWindowInfo(true);
        for (const auto& j : *janelas)
            if (j.find("kCGWindowLayer")->integer() == 101 && j.find("kCGWindowOwnerPID")->integer() == pid)
                return true;
        return false;
    }
    AppAccessibility::Press& aperto() { return mac.accessibility().app(pid).press; }

    SimulatedMac mac;
    PlatformScope escopo{mac};
    int pid = 0;
    std::uint64_t id = 0;
};

TEST_F(SimulatedPressTest, aPressOpensTheItemsMenuAsAWindowOfItsAppUntilThePersonClosesIt) {
    aperto().menuOpenFor = 2;
    auto elemento = item();
    EXPECT_EQ(accessibility().performAction(*elemento, "AXPress"), AXError::success);
    EXPECT_TRUE(menuAberto());
    EXPECT_EQ(accessibility().performAction(*elemento, "AXShowMenu"), AXError::actionUnsupported);
    mac.advance(1.9);
    EXPECT_TRUE(menuAberto());
    mac.advance(0.2);
    EXPECT_FALSE(menuAberto());
}

TEST_F(SimulatedPressTest, aRefusalOrAnItemNotOnTheScreenOpensNothing) {
    struct Caso {
        const char* nome;
        AXError resposta;
        bool foraDaTela;
        AXError esperado;
    };
    for (const auto& c : {Caso{"refused", AXError::failure, false, AXError::failure},
                          Caso{"off the screen", AXError::success, true, AXError::success}}) {
        SCOPED_TRACE(c.nome);
        aperto().answer = c.resposta;
        auto* barra = mac.menuBar().item(id).get();
        if (c.foraDaTela) mac.menuBar().orderOut(*barra);
        EXPECT_EQ(accessibility().performAction(*item(), "AXPress"), c.esperado);
        EXPECT_FALSE(menuAberto());
    }
    auto elemento = item();
    mac.privacyGrants().setAccessibilityTrusted(false);
    EXPECT_EQ(accessibility().performAction(*elemento, "AXPress"), AXError::apiDisabled);
}

TEST_F(SimulatedPressTest, aBusyAppsPressOffTheMainThreadHoldsOnlyThatThread) {
    // The app's menu tracking holds its main thread: the answer waits for the element's timeout.
    aperto().answer = AXError::cannotComplete;
    auto elemento = item();
    accessibility().setMessagingTimeout(*elemento, 0.2f);
    const Date antes = mac.clock().now();
    std::optional<AXError> resposta;
    std::optional<Date> quando;
    backgroundQueue().async([&] { resposta = accessibility().performAction(*elemento, "AXPress"); },
                            [&] { quando = mac.clock().now(); });
    mac.advance(0.05);
    EXPECT_EQ(resposta, AXError::cannotComplete);
    EXPECT_TRUE(menuAberto()) << "the menu opened meanwhile";
    EXPECT_FALSE(quando);
    mac.advance(0.3);
    ASSERT_TRUE(quando);
    EXPECT_NEAR(quando->secondsSince1970 - antes.secondsSince1970, 0.2, 1e-6);
}

}  // namespace
}  // namespace plataforma::simulada
