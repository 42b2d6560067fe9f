/*
 * Checks the login item switch, AbrirComMac, against a simulated service. Each test sets the
 * service's status or makes its next call fail, uses the switch, and then reads the recorded
 * calls, the status and the log.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NoMac.h"
#include "Tessela/AbrirComMac.h"

namespace tessela::testes {
namespace {

using namespace plataforma;
using ::testing::ElementsAre;
using Status = LoginItemStatus;

class AbrirComMacTest : public NoMac {
protected:
    void SetUp() override { abrir(); }
    simulada::SimulatedLoginItemService& servico() { return mac().loginItemsRecord(); }
};

// The state shown and the action taken differ for an app that waits for approval: it does not
// count as on, yet the switch unregisters it. Registering it once more would leave no way to
// withdraw the request from here.
TEST_F(AbrirComMacTest, aRegisteredAppIsUnregisteredEvenBeforeItIsApprovedAndAnyOtherIsRegistered) {
    struct Case {
        Status antes;
        bool ligado;
        bool precisaAprovar;
        bool desfaz;
    };
    static constexpr auto Cases = std::array{
        Case{Status::enabled, true, false, true},
        Case{Status::requiresApproval, false, true, true},
        Case{Status::notRegistered, false, false, false},
        Case{Status::notFound, false, false, false},
    };
    for (const auto& c : Cases) {
        servico().setStatus(c.antes);
        EXPECT_EQ(AbrirComMac::ligado(), c.ligado);
        EXPECT_EQ(AbrirComMac::precisaAprovar(), c.precisaAprovar);
        // The counters run on through all the cases, so only their growth across alternar is
        // compared.
        const int registros = servico().registerCalls(), cancelamentos = servico().unregisterCalls();
        AbrirComMac::alternar();
        EXPECT_EQ(servico().unregisterCalls() - cancelamentos, c.desfaz ? 1 : 0) << static_cast<int>(c.antes);
        EXPECT_EQ(servico().registerCalls() - registros, c.desfaz ? 0 : 1) << static_cast<int>(c.antes);
        EXPECT_EQ(servico().status(), c.desfaz ? Status::notRegistered : Status::enabled);
    }
    // A switch that worked leaves nothing in the log.
    EXPECT_TRUE(mac().log().texts("com.velarim.Tessela", "tessela").empty());
}

TEST_F(AbrirComMacTest, aFailureIsOnlyLogged) {
    servico().failNext(simulada::SimulatedLoginItemService::Call::registerService, "Operation not permitted");
    // The app starts out unregistered, so the switch takes the registering path, the one set to
    // fail.
    AbrirComMac::alternar();
    EXPECT_EQ(servico().status(), Status::notRegistered);
    EXPECT_THAT(mac().log().texts("com.velarim.Tessela", "tessela"),
                ElementsAre("abrir com o Mac: Operation not permitted"));
    EXPECT_EQ(mac().log().entries().back().level, LogLevel::error);
    // The person sees no alert; the log line is the only trace.
    EXPECT_TRUE(mac().alertsShown().empty());
}

TEST_F(AbrirComMacTest, theSettingsOpenAtLoginItems) {
    AbrirComMac::abrirAjustes();
    EXPECT_EQ(servico().loginItemsSettingsOpened(), 1);
}

}  // namespace
}  // namespace tessela::testes
