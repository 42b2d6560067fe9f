// The second bar gone while the system still holds what it handed out: a screenshot that answers
// late, and a strip's button a click reaches after the bar.

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/SegundaBarra.h"

namespace {

using namespace plataforma;
using namespace plataforma::simulada;

// The state both tests start from: three apps with one status item each, both permissions granted,
// and the app launched and idle.
class SegundaBarraVida : public ::testing::Test {
protected:
    SegundaBarraVida() {
        mac.privacyGrants().setAccessibilityTrusted(true);
        mac.privacyGrants().setScreenCaptureAllowed(true);
        for (int a = 0; a < 3; ++a) {
            const std::string dono = "com.exemplo.app" + std::to_string(a);
            mac.addApp(dono, "App " + std::to_string(a));
            mac.addStatusItem(
                {dono, "I" + std::to_string(a), 26, "Item-0", 100.0 + 26 * a, "I" + std::to_string(a)});
        }
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    SimulatedMac mac;
    // Members are initialised before the constructor's body runs, so the platform is already
    // installed when the body launches the app.
    PlatformScope escopo{mac.platform()};
};

TEST_F(SegundaBarraVida, PicturesThatAnswerAfterTheBarIsGoneAreDropped) {
    auto barra = std::make_unique<velarim::SegundaBarra>();
    barra->guardarFotos(velarim::ItensDaBarra::todos());
    // The bar goes before any time has passed, while the request that guardarFotos made is still
    // unanswered.
    barra.reset();
    mac.advance(1);
    // Shows that the pass had really begun; without it, the empty list of captures would also fit
    // a pass that never started.
    EXPECT_GE(mac.screenCapture().listings(), 1);
    EXPECT_TRUE(mac.screenCapture().captures().empty()) << "the pass stops at the listing";
}

TEST_F(SegundaBarraVida, AButtonClickedAfterTheBarIsGoneDoesNothing) {
    auto barra = std::make_unique<velarim::SegundaBarra>();
    int cliques = 0;
    barra->aoClicar = [&](const std::string&) { ++cliques; };
    barra->mostrar(velarim::ItensDaBarra::todos(), 1000, mac.screens().screens().front());
    auto painel = barra->painel;
    // A shared pointer, so the button outlives the bar and can still be clicked after the reset.
    auto botao =
        std::dynamic_pointer_cast<Button>(painel->contentView->subviews().front()->subviews().front());
    ASSERT_TRUE(botao);
    barra.reset();
    botao->performClick();
    EXPECT_EQ(cliques, 0);
}

}  // namespace
