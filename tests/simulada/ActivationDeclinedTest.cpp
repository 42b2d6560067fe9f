// The machine's option for cooperative activation: the app's activation declined while another app
// is active, and its alerts and open panels of an ordinary level coming up behind that app.

#include <gtest/gtest.h>

#include "Plataforma/Alert.h"
#include "Plataforma/OpenPanel.h"
#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Windows.h"

namespace plataforma::simulada {
namespace {

// One row of the table: the machine's option, whether another app is in front, the level asked for
// (nullopt for none), and whether the alert and the panel should come up behind.
struct Caso {
    bool mayBeDeclined;
    bool otherAppInFront;
    std::optional<long> level;
    bool behind;
};

class ActivationDeclined : public ::testing::TestWithParam<Caso> {};

TEST_P(ActivationDeclined, anAlertAndAPanelComeUpBehindOnlyWhenTheAppStaysInactive) {
    const Caso caso = GetParam();
    SimulatedMac::Options opcoes;
    opcoes.activationMayBeDeclined = caso.mayBeDeclined;
    SimulatedMac mac(opcoes);
    PlatformScope escopo{mac.platform()};
    const int outro = mac.addApp("com.exemplo.editor", "Editor");
    mac.launch([] { sharedApplication().run(); });
    mac.runUntilIdle();
    // Has to come after the launch and before activate(), so that the app asks for activation
    // while the other one is active.
    if (caso.otherAppInFront) mac.activateOtherApp(outro);

    mac.application()->activate();
    // The front app may be absent, so it is checked before its process is compared with that of
    // the latest run.
    const bool ativo =
        mac.workspace().frontmostApplication() &&
        mac.workspace().frontmostApplication()->processIdentifier() == mac.runs().back().processIdentifier;
    // Activation fails only when both conditions hold: with the option on and no other app in
    // front, the app still becomes active.
    EXPECT_EQ(ativo, !(caso.mayBeDeclined && caso.otherAppInFront));

    Alert{"Aviso", "", {}, caso.level}.runModal();
    OpenPanel painel;
    painel.level = caso.level;
    openPanels().runModal(painel);
    ASSERT_EQ(mac.alertsShown().size(), 1u);
    EXPECT_EQ(mac.alertsShown()[0].behindFrontApp, caso.behind);
    ASSERT_EQ(mac.openPanels().shown().size(), 1u);
    EXPECT_EQ(mac.openPanels().shown()[0].behindFrontApp, caso.behind);
}

// The first three rows show that it takes both conditions to put the windows behind. The last two
// keep both and change only the level: floating or modal, the windows come up in front although
// the app stays inactive.
INSTANTIATE_TEST_SUITE_P(Casos, ActivationDeclined,
                         ::testing::Values(Caso{false, true, std::nullopt, false},
                                           Caso{true, false, std::nullopt, false},
                                           Caso{true, true, std::nullopt, true},
                                           Caso{true, true, floatingWindowLevel, false},
                                           Caso{true, true, modalPanelWindowLevel, false}));

}  // namespace
}  // namespace plataforma::simulada
