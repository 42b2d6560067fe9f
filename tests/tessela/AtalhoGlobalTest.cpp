/*
 * Checks global hot keys from registration to release. An AtalhoGlobal is created inside the app's
 * turn, the simulated person presses keys, and a callback counts what arrives, while the machine's
 * record tells who took each press and what was answered. Simulated time drives the retries for a
 * combination that another app holds, so no test really waits.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "NoMac.h"
#include "Tessela/AtalhoGlobal.h"

namespace tessela::testes {
namespace {

using namespace plataforma;

// Command-Option-Space: the key code of the space bar, Carbon's cmdKey | optionKey.
constexpr std::uint32_t espaco = 49;
constexpr std::uint32_t comandoOpcao = 0x0100 | 0x0800;
constexpr std::uint32_t letraK = 40;

class Atalhos : public NoMac {
protected:
    void SetUp() override { abrir(); }
    void apertar(std::uint32_t tecla, std::uint32_t modificadores = comandoOpcao) {
        mac().person().pressKeyCombination(tecla, modificadores);
        // The callback runs from the app's loop, so the counters are up to date only once the loop
        // has nothing left to do.
        mac().runUntilIdle();
    }
    // Leaves out lines of other subsystems and lower levels, so an empty list means that this app
    // logged no error.
    std::vector<std::string> erros() {
        std::vector<std::string> linhas;
        for (const auto& e : mac().log().entries())
            if (e.subsystem == "com.velarim.Tessela" && e.level == LogLevel::error) linhas.push_back(e.text);
        return linhas;
    }
    // The callback keeps a reference to vezes, so the counter has to outlive the returned object.
    std::unique_ptr<AtalhoGlobal> criar(std::uint32_t tecla, int& vezes, const char* nome = "mostrar") {
        std::unique_ptr<AtalhoGlobal> atalho;
        comoApp([&] {
            atalho = std::make_unique<AtalhoGlobal>(tecla, comandoOpcao, nome, [&vezes] { ++vezes; });
        });
        return atalho;
    }
};

TEST_F(Atalhos, eachPressReachesOnlyItsOwnCallbackOnTheMainQueue) {
    int primeiro = 0, segundo = 0;
    auto a = criar(espaco, primeiro);
    auto b = criar(letraK, segundo);
    EXPECT_EQ(a->numero(), 1u);
    EXPECT_EQ(b->numero(), 2u);
    EXPECT_TRUE(a->registrado() && b->registrado());
    EXPECT_EQ(a->primeiraResposta(), noErr);
    // Both hot keys share one installed handler, so it must tell them apart by their numbers.
    ASSERT_EQ(mac().hotKeysRecord().handlersInstalled(), 1u);

    apertar(espaco);
    apertar(espaco);
    apertar(letraK);
    EXPECT_EQ(primeiro, 2);
    EXPECT_EQ(segundo, 1);
    EXPECT_EQ(mac().hotKeysRecord().presses().back().answer, noErr);
    // Another combination reaches no hot key.
    apertar(letraK, 0);
    EXPECT_EQ(mac().hotKeysRecord().presses().back().takenBy, "");
    EXPECT_EQ(segundo, 1);
}

// Presses made faster than the app handles them: each answer goes to its own press, and the record
// keeps the latest only.
TEST_F(Atalhos, theRecordOfPressesKeepsTheLatestEachWithItsOwnAnswer) {
    int vezes = 0;
    auto a = criar(espaco, vezes);
    const auto& registro = mac().hotKeysRecord();
    // Five presses more than the record can hold, so the oldest five, and one more for the press
    // below, have to drop out.
    const int apertos = static_cast<int>(plataforma::simulada::SimulatedHotKeys::pressesKept) + 5;
    // The loop is not run between the presses, so they pile up before the first is answered. The
    // last one, which nobody takes, is followed by runUntilIdle, and only then are they handled.
    for (int i = 0; i < apertos; ++i) mac().person().pressKeyCombination(espaco, comandoOpcao);
    apertar(letraK, 0);
    EXPECT_EQ(vezes, apertos);
    ASSERT_EQ(registro.presses().size(), plataforma::simulada::SimulatedHotKeys::pressesKept);
    EXPECT_EQ(registro.presses().back().takenBy, "");
    // Leaves out the last entry, the press of the other key, which is checked above.
    for (std::size_t i = 0; i + 1 < registro.presses().size(); ++i) {
        EXPECT_EQ(registro.presses()[i].keyCode, espaco) << i;
        EXPECT_EQ(registro.presses()[i].answer, noErr) << i;
    }
}

TEST_F(Atalhos, aCombinationAnotherAppHoldsIsTriedTenTimesASecondApartThenLogged) {
    mac().hotKeysRecord().holdForOtherApp(espaco, comandoOpcao, "com.example.Lancador");
    int vezes = 0;
    auto atalho = criar(espaco, vezes, "mostrar");
    // The first try is made at once and the others follow a second apart, at 1, 2 and so on to 8
    // s, which makes nine by 8.5 s. The tenth comes at 9 s, and only its failure is logged.
    mac().advance(8.5);
    EXPECT_EQ(mac().hotKeysRecord().registerCalls(), 9u);
    EXPECT_TRUE(erros().empty());
    mac().advance(10);
    EXPECT_EQ(mac().hotKeysRecord().registerCalls(), 10u);
    EXPECT_EQ(erros(), std::vector<std::string>{"atalho mostrar: não registrou (-9878)"});
    EXPECT_FALSE(atalho->registrado());
    // The first answer is kept through the retries, so the reason for the failure can still be
    // read.
    EXPECT_EQ(atalho->primeiraResposta(), eventHotKeyExistsErr);

    apertar(espaco);
    EXPECT_EQ(mac().hotKeysRecord().presses().back().takenBy, "com.example.Lancador");
    EXPECT_EQ(vezes, 0);
}

TEST_F(Atalhos, unregisteringDuringTheRetriesStopsThemAndRegisteringAgainStartsOver) {
    mac().hotKeysRecord().holdForOtherApp(espaco, comandoOpcao, "com.example.Lancador");
    int vezes = 0;
    auto atalho = criar(espaco, vezes);
    // Tries at 0, 1 and 2 s make three. After desregistrar, 20 s more must add none and log no
    // error, as giving up on purpose is not a failure.
    mac().advance(2.5);
    comoApp([&] { atalho->desregistrar(); });
    mac().advance(20);
    EXPECT_EQ(mac().hotKeysRecord().registerCalls(), 3u);
    EXPECT_TRUE(erros().empty());

    comoApp([&] { atalho->registrarDeNovo(); });
    // No time has passed since registrarDeNovo, so the fourth call was made within it.
    EXPECT_EQ(mac().hotKeysRecord().registerCalls(), 4u);
}

TEST_F(Atalhos, aReleasedHotKeyIsUnregisteredAndAPressAlreadyOnItsWayIsNotHandled) {
    int vezes = 0;
    auto atalho = criar(espaco, vezes);
    // The press reaches the app's loop on its next turn; the object goes before that.
    comoApp([&] {
        mac().person().pressKeyCombination(espaco, comandoOpcao);
        atalho.reset();
    });
    // The press was accepted while the hot key still existed, but its owner is gone when the loop
    // delivers it. It has to be answered as not handled, without a call to the callback of the
    // destroyed object.
    EXPECT_EQ(mac().hotKeysRecord().presses().back().answer, eventNotHandledErr);
    EXPECT_TRUE(mac().hotKeysRecord().registrations().empty());
    EXPECT_EQ(vezes, 0);

    apertar(espaco);
    EXPECT_EQ(mac().hotKeysRecord().presses().back().takenBy, "");
}

}  // namespace
}  // namespace tessela::testes
