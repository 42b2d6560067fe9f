// The machine's preferences daemon outlives the app's processes: what a run wrote reaches the file
// at the end of its turn even when the run ended in it, and the machine writes what is left when it
// goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "PreferencesFolder.h"

namespace plataforma::simulada {
namespace {

using ::testing::HasSubstr;
using Dictionary = PropertyList::Dictionary;

TEST(SimulatedMacPreferences, aRunsChangesAreWrittenOnceAtTheEndOfItsTurnAndTheRestWhenTheMachineGoes) {
    PreferencesFolder pasta;
    std::vector<std::string> journal;
    std::filesystem::path arquivo;
    {
        SimulatedMacOptions opcoes;
        opcoes.homeFolder = pasta.home();
        SimulatedMac mac(opcoes);
        PlatformScope scope{mac.platform()};
        arquivo = pasta.file(mac.appBundleIdentifier());
        mac.launch(fakeAppMain(journal, [](FakeApp&) {
            standardUserDefaults().setInteger("recolherDepois", 30);
            standardUserDefaults().setBool("jaExplicou", true);
            // The process ends in the same turn: its own loop's work goes with it, the daemon's does not.
            sharedApplication().terminate();
        }));
        mac.runUntilIdle();
        ASSERT_FALSE(mac.isRunning());
        EXPECT_EQ(PreferencesFolder::contents(arquivo),
                  PropertyList(Dictionary{{"recolherDepois", 30}, {"jaExplicou", true}}));

        mac.appDefaults().setObject("depois", 1);
        EXPECT_EQ(PreferencesFolder::contents(arquivo)->dictionary()->count("depois"), 0u);
    }
    EXPECT_EQ(PreferencesFolder::contents(arquivo),
              PropertyList(Dictionary{{"recolherDepois", 30}, {"jaExplicou", true}, {"depois", 1}}));
}

TEST(SimulatedMacPreferences, aProblemWithAnyDomainsFileIsInTheMachinesLog) {
    PreferencesFolder pasta;
    PreferencesFolder::write(pasta.file("com.apple.controlcenter"), dataFromText("garbage"));
    SimulatedMacOptions opcoes;
    opcoes.homeFolder = pasta.home();
    SimulatedMac mac(opcoes);
    mac.addStatusItem(
        OtherStatusItem{"com.apple.controlcenter", "Central", variableStatusItemLength, "Central", 40.0, ""});

    ASSERT_FALSE(mac.log().entries().empty());
    const auto& entrada = mac.log().entries().back();
    EXPECT_EQ(entrada.subsystem, "com.apple.cfprefsd");
    EXPECT_THAT(entrada.text,
                HasSubstr("com.apple.controlcenter.plist was ignored because it is not a property list"));
}

}  // namespace
}  // namespace plataforma::simulada
