// The person's date and time setting against the machine's own clock: the app's dates follow the
// setting, while what is due and the system's uptime keep to the clock.

#include <gtest/gtest.h>
#include <optional>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

constexpr double UmaHora = 3600;

class WallClockTest : public ::testing::Test {
protected:
    void launch() {
        mac.launch(fakeAppMain(journal));
        mac.runUntilIdle();
    }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
};

TEST_F(WallClockTest, settingTheClockBackMovesTheAppsDateButNeitherWhatIsDueNorTheUptime) {
    mac.advance(10);
    launch();
    const Date antes = now();
    EXPECT_DOUBLE_EQ(processInfo().systemUptime(), 10);
    std::optional<Date> dataNaTarefa;
    std::optional<double> uptimeNaTarefa;
    mainRunLoop().after(1, [&] {
        dataNaTarefa = now();
        uptimeNaTarefa = processInfo().systemUptime();
    });

    mac.moveWallClock(-UmaHora);
    EXPECT_EQ(now(), antes.addingTimeInterval(-UmaHora));
    EXPECT_DOUBLE_EQ(processInfo().systemUptime(), 10);
    mac.advance(0.9);
    EXPECT_FALSE(dataNaTarefa);
    mac.advance(0.1);

    ASSERT_TRUE(dataNaTarefa);
    EXPECT_EQ(*dataNaTarefa, antes.addingTimeInterval(1 - UmaHora));
    EXPECT_DOUBLE_EQ(*uptimeNaTarefa, 11);
    // The machine's own clock, which the menu bar shows, is where it was.
    EXPECT_EQ(mac.clock().now(), antes.addingTimeInterval(1));
}

TEST_F(WallClockTest, theSettingStaysForLaterRunsAndTheUptimeCountsFromTheMachinesStart) {
    launch();
    mac.moveWallClock(-UmaHora);
    mac.moveWallClock(-UmaHora);
    mac.quitApp();
    mac.advance(5);
    mac.moveWallClock(3 * UmaHora);

    launch();
    EXPECT_EQ(now(), mac.clock().now().addingTimeInterval(UmaHora));
    EXPECT_DOUBLE_EQ(processInfo().systemUptime(), 5);
}

}  // namespace
}  // namespace plataforma::simulada
