/*
 * Checks that an app may write to the pasteboard after clearing it, and loses that right when
 * another app copies something.
 */
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedPasteboard.h"

namespace plataforma::simulada {
namespace {

TEST(SimulatedPasteboard, anAppWritesOnlyAfterClearingIt) {
    SimulatedPasteboard pasteboard;
    pasteboard.copyFromOtherApp("someone else's");
    EXPECT_FALSE(pasteboard.setString("mine"));
    EXPECT_EQ(pasteboard.string(), "someone else's");

    // Read after the refused write, so the difference of one belongs to the clearing alone.
    const long antes = pasteboard.changeCount();
    pasteboard.clearContents();
    EXPECT_EQ(pasteboard.changeCount(), antes + 1);
    EXPECT_EQ(pasteboard.string(), std::nullopt);
    EXPECT_TRUE(pasteboard.setString("mine"));
    EXPECT_EQ(pasteboard.string(), "mine");

    pasteboard.copyFromOtherApp("theirs again");
    EXPECT_FALSE(pasteboard.setString("mine again"));
    EXPECT_EQ(pasteboard.string(), "theirs again");
}

}  // namespace
}  // namespace plataforma::simulada
