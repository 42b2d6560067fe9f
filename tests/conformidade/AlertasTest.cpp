// A modal alert runs a loop of its own in the modal-panel mode until the person answers: main-queue
// blocks and common-mode timers run inside it, default-mode timers wait; it answers the button.

#include <gtest/gtest.h>
#include <optional>

#include "Plataforma/Platform.h"
#include "tests/conformidade/Bancada.h"

namespace conformidade {
namespace {

using namespace plataforma;

TEST(Alertas, runModalBlocksInTheModalModeUntilThePersonAnswersAndReturnsTheirButton) {
    int padrao = 0;
    std::optional<RunLoopMode> modo;
    bool bloco = false;
    auto temporizador = mainRunLoop().scheduledTimer(0.1, false, [&](Timer&) { ++padrao; });
    auto comum = mainRunLoop().scheduledTimerInCommonModes(
        0.2, false, [&](Timer&) { modo = mainRunLoop().currentMode(); });
    mainRunLoop().after(0.1, [&] { bloco = true; });
    responderAoProximoAlerta(alertSecondButtonReturn, 0.5);

    const Alert alerta{"Conformidade", "Um alerta do teste de conformidade.", {"Primeiro", "Segundo"}};
    const Date antes = now();
    EXPECT_EQ(alerta.runModal(), alertSecondButtonReturn);
    EXPECT_GE(now().timeIntervalSince(antes), 0.45);
    EXPECT_EQ(modo, RunLoopMode::modalPanel);
    EXPECT_TRUE(bloco);
    EXPECT_EQ(padrao, 0) << "a default-mode timer waits while the alert is up";
    mainRunLoop().runFor(0.05);
    EXPECT_EQ(padrao, 1);
}

}  // namespace
}  // namespace conformidade
