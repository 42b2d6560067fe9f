// The photo pass looks each item's window up in the listing, where the app's own strip floats at the
// same level as the items' windows and over the same x range.

#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Velarim/ItensDaBarra.h"
#include "Velarim/SegundaBarra.h"

namespace {

using namespace plataforma;
using namespace plataforma::simulada;

TEST(SegundaBarraFotos, TheStripOpenOverTheItemsIsNeverTakenForOne) {
    SimulatedMac mac;
    PlatformScope escopo{mac.platform()};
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

    velarim::SegundaBarra barra;
    const auto itens = velarim::ItensDaBarra::todos();
    ASSERT_EQ(itens.size(), 3u);
    barra.mostrar(itens, 220, mac.screens().screens().front());
    mac.runUntilIdle();
    ASSERT_TRUE(barra.painelVisivel());

    // The strip is listed among the status windows, in front of them.
    const auto janelas = mac.windowList().windows();
    const int eu = mac.runs().back().processIdentifier;
    ASSERT_FALSE(janelas.empty());
    EXPECT_EQ(janelas.front().layer, SimulatedWindowList::statusLevel);
    EXPECT_EQ(janelas.front().ownerPID, eu);

    barra.guardarFotos(itens);
    mac.advance(1);
    EXPECT_EQ(barra.fotos.size(), 3u);
    ASSERT_EQ(mac.screenCapture().captureCount(), 3u);
    for (const auto& captura : mac.screenCapture().captures()) {
        auto janela = mac.windowList().window(captura.windowID);
        ASSERT_TRUE(janela);
        EXPECT_NE(janela->ownerPID, eu) << "the app's own window was pictured";
        EXPECT_FALSE(captura.error);
    }
}

}  // namespace
