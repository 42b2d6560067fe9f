/*
 * Runs the main loop for 0.2 seconds and checks that the clock moved, with 0.01 of slack.
 */
#include <gtest/gtest.h>

#include "Plataforma/Platform.h"

namespace {

using namespace plataforma;

TEST(RunLoopConformidade, runForLetsTheClockPass) {
    Date antes = now();
    mainRunLoop().runFor(0.2);
    EXPECT_GE(now().timeIntervalSince(antes), 0.19);
}

}  // namespace
