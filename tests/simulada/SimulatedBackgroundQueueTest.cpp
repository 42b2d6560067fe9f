/*
 * Checks when a SimulatedBackgroundQueue runs its work and the completion that follows it. Both go
 * through the VirtualClock, so a test queues them and then lets the clock run. The completion is
 * posted once the work has ended, which decides its place among other queued blocks.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/SimulatedBackgroundQueue.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

using plataforma::simulada::SimulatedBackgroundQueue;
using plataforma::simulada::VirtualClock;
using Lista = std::vector<std::string>;

TEST(SimulatedBackgroundQueue, CompletionRunsAfterTheWorkOnALaterTurn) {
    VirtualClock relogio;
    SimulatedBackgroundQueue fila(relogio);
    Lista ocorridos;

    fila.async([&] { ocorridos.push_back("trabalho"); }, [&] { ocorridos.push_back("conclusao"); });
    // Queued after the work but before the work has run, so it lands between the work and its
    // completion.
    relogio.async([&] { ocorridos.push_back("jaNaFila"); });
    EXPECT_TRUE(ocorridos.empty());  // nothing runs inside the call

    relogio.runUntilIdle();

    // The completion is posted only when the work ends, so what was queued before then goes first.
    EXPECT_EQ(ocorridos, (Lista{"trabalho", "jaNaFila", "conclusao"}));
}

TEST(SimulatedBackgroundQueue, WorkWaitsForTheLatency) {
    VirtualClock relogio;
    SimulatedBackgroundQueue fila(relogio, 0.5);
    Lista ocorridos;

    fila.async([&] { ocorridos.push_back("trabalho"); }, [&] { ocorridos.push_back("conclusao"); });
    // Two steps of 0.25 add up to exactly 0.5. Work due at the very end of an advance runs within
    // it, and so does its completion, which adds no second latency.
    relogio.advance(0.25);
    EXPECT_TRUE(ocorridos.empty());
    relogio.advance(0.25);
    EXPECT_EQ(ocorridos, (Lista{"trabalho", "conclusao"}));
}
