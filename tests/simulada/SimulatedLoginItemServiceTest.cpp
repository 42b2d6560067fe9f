/*
 * Checks the status a simulated login item moves through as it is registered and unregistered, and
 * the errors it reports. Each test starts from a new service and sets its starting status
 * directly, so no case depends on an earlier one. Failures come back as an optional error, empty
 * on success.
 */
#include <array>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedLoginItemService.h"

namespace plataforma::simulada {
namespace {

using Status = LoginItemStatus;
using Call = SimulatedLoginItemService::Call;

TEST(SimulatedLoginItemService, registeringAndUnregisteringMoveTheStatus) {
    struct Case {
        Status from;
        Call call;
        bool needsApproval;
        Status to;
        bool fails;
    };
    // A pending approval sends registering to requiresApproval instead of enabled. Registering
    // twice is no error, but unregistering what is not registered is, and it leaves the status
    // alone.
    static constexpr auto Cases = std::array{
        Case{Status::notRegistered, Call::registerService, false, Status::enabled, false},
        Case{Status::notFound, Call::registerService, false, Status::enabled, false},
        Case{Status::notRegistered, Call::registerService, true, Status::requiresApproval, false},
        Case{Status::enabled, Call::registerService, false, Status::enabled, false},
        Case{Status::enabled, Call::unregisterService, false, Status::notRegistered, false},
        Case{Status::requiresApproval, Call::unregisterService, true, Status::notRegistered, false},
        Case{Status::notRegistered, Call::unregisterService, false, Status::notRegistered, true},
    };
    for (const auto& c : Cases) {
        SimulatedLoginItemService service;
        service.setStatus(c.from);
        service.setNeedsApproval(c.needsApproval);
        auto erro = c.call == Call::registerService ? service.registerService() : service.unregisterService();
        EXPECT_EQ(erro.has_value(), c.fails) << static_cast<int>(c.from);
        EXPECT_EQ(service.status(), c.to) << static_cast<int>(c.from);
    }
}

TEST(SimulatedLoginItemService, aScriptedFailureHitsOnlyTheNextCallOfItsKindAndChangesNothing) {
    SimulatedLoginItemService service;
    service.setStatus(Status::enabled);
    // The failure waits for a call of its own kind: the unregister call below goes through without
    // using it up.
    service.failNext(Call::registerService, "Operation not permitted");

    EXPECT_FALSE(service.unregisterService().has_value());
    auto erro = service.registerService();
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->localizedDescription, "Operation not permitted");
    // This is the status the unregister call left; the failed registration did not touch it.
    EXPECT_EQ(service.status(), Status::notRegistered);

    EXPECT_FALSE(service.registerService().has_value());
    EXPECT_EQ(service.status(), Status::enabled);
    // The failed attempt counts too: one refused and one successful call make 2.
    EXPECT_EQ(service.registerCalls(), 2);
}

TEST(SimulatedLoginItemService, openingLoginItemsIsRecorded) {
    SimulatedLoginItemService service;
    service.openSystemSettingsLoginItems();
    EXPECT_EQ(service.loginItemsSettingsOpened(), 1);
}

}  // namespace
}  // namespace plataforma::simulada
