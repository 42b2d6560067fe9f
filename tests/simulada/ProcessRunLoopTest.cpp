#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/ProcessRunLoop.h"
#include "Plataforma/Simulada/VirtualClock.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

TEST(ProcessRunLoop, anEndedRunLetsGoOfWhatItQueuedWhileTheMachineGoesOn) {
    VirtualClock relogio;
    std::vector<std::string> ouvido;
    int chamadas = 0;
    ProcessRunLoop processo(relogio, [&chamadas](const std::function<void()>& f) {
        ++chamadas;
        f();
    });
    auto capturado = std::make_shared<int>(0);
    std::weak_ptr<int> fraco = capturado;
    processo.after(5, [&ouvido, capturado] { ouvido.push_back("late"); });
    processo.async([&ouvido] { ouvido.push_back("soon"); });
    auto timer = processo.scheduledTimer(1, true, [&ouvido, capturado](Timer&) { ouvido.push_back("tick"); });
    relogio.after(3, [&ouvido] { ouvido.push_back("machine"); });
    capturado.reset();

    relogio.advance(1);
    processo.end();
    EXPECT_TRUE(fraco.expired());
    EXPECT_FALSE(timer->isValid());
    processo.async([&ouvido] { ouvido.push_back("after the end"); });
    relogio.advance(10);

    EXPECT_THAT(ouvido, ElementsAre("soon", "tick", "machine"));
    EXPECT_EQ(chamadas, 2);
}

}  // namespace
}  // namespace plataforma::simulada
