// "state" says which of the app's items the person cannot see on the bar.

#include <gmock/gmock.h>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/BuiltInDesktop.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Simulador/ForaDaVista.h"
#include "Velarim/Principal.h"

namespace quandri_sim {
namespace {

using plataforma::simulada::SimulatedMac;
using ::testing::ElementsAre;

TEST(ForaDaVista, TheAppsItemsUnderTheNotchAreNamedWithWhereTheyAreUntilTheArrowIsPutInSight) {
    SimulatedMac mac;
    plataforma::PlatformScope escopo(mac.platform());
    plataforma::simulada::installBuiltInDesktop(mac, {.notchedLaptop = true});
    mac.launch(velarim::principal);
    mac.runUntilIdle();
    EXPECT_TRUE(linhasForaDaVista(mac).empty()) << "not laid out yet";
    // The first moment the bar has laid the app's items out, at the left end, under the notch.
    for (int i = 0; i < 100 && !mac.findItem("Esconder ícones")->laidOut; ++i) mac.advance(0.01);
    EXPECT_THAT(
        linhasForaDaVista(mac),
        ElementsAre(
            "Quandri's divider is hidden under the notch (x 750 to 762; the notch spans x 586 to 766)",
            "Quandri's arrow \"Esconder ícones\" is hidden under the notch (x 762 to 786; the notch "
            "spans x 586 to 766)"));
    mac.advance(1.5);
    EXPECT_TRUE(linhasForaDaVista(mac).empty());
}

}  // namespace
}  // namespace quandri_sim
