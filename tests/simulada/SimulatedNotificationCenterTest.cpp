/*
 * Checks who hears a posted notification, in what order and at what moment. The fixture gives each
 * test a new centre and one list; observers append their mark to it, so comparing the list shows
 * both delivery and order. An observation lasts as long as its token, so the tests hold tokens in
 * named variables even where they don't read them again. The last test gives the centre a virtual
 * clock, so that a delivery can wait for a later turn.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/SimulatedNotificationCenter.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"

using plataforma::ObserverToken;
using plataforma::simulada::SimulatedNotificationCenter;
using Lista = std::vector<std::string>;

namespace {

constexpr auto Nome = "ArbitraryNotification";
constexpr auto OutroNome = "OtherNotification";

class SimulatedNotificationCenterTest : public ::testing::Test {
protected:
    // The caller must keep the returned token, because dropping it ends the observation. The mark
    // is copied into the block, which outlives this call.
    ObserverToken observa(const char* nome, std::string marca) {
        return centro.addObserver(nome, [this, marca] { ouvidos.push_back(marca); });
    }

    SimulatedNotificationCenter centro;
    Lista ouvidos;
};

TEST_F(SimulatedNotificationCenterTest, AnObserverOfAnObjectHearsOnlyPostsAboutIt) {
    int janela = 0;
    int outra = 0;
    auto daJanela = centro.addObserver(Nome, &janela, [this] { ouvidos.push_back("janela"); });
    auto deTodas = observa(Nome, "todas");

    centro.post(Nome, &janela);
    centro.post(Nome, &outra);
    centro.post(Nome);
    // The first post matches both observers; the other two, about another object and about none,
    // reach just the one added without an object. That gives one "janela" and three "todas".
    EXPECT_EQ(ouvidos, (Lista{"janela", "todas", "todas", "todas"}));
}

TEST_F(SimulatedNotificationCenterTest, PostReachesTheNamesObserversInTheOrderAdded) {
    auto a = observa(Nome, "a");
    auto outro = observa(OutroNome, "outro");
    auto b = observa(Nome, "b");

    centro.post(Nome);
    EXPECT_EQ(ouvidos, (Lista{"a", "b"}));
    centro.post("NobodyListens");
    EXPECT_EQ(ouvidos.size(), 2u);
}

TEST_F(SimulatedNotificationCenterTest, DestroyingOrRemovingTheTokenEndsTheObservation) {
    auto fica = observa(Nome, "fica");
    {
        auto sai = observa(Nome, "sai");
        EXPECT_EQ(centro.observerCount(Nome), 2u);
    }
    auto removido = observa(Nome, "removido");
    removido.remove();

    centro.post(Nome);
    EXPECT_EQ(ouvidos, (Lista{"fica"}));
    EXPECT_EQ(centro.observerCount(Nome), 1u);
}

TEST_F(SimulatedNotificationCenterTest, ObserversMayRemoveAndAddDuringDelivery) {
    // Declared before the block so that it can reach them by reference, and optional so that a
    // token can be destroyed before the end of the test.
    std::optional<ObserverToken> primeiro, segundo, novo;
    primeiro = centro.addObserver(Nome, [&] {
        ouvidos.push_back("primeiro");
        primeiro.reset();  // itself, while its own block runs
        segundo.reset();   // one not yet reached by this post
        novo = observa(Nome, "novo");
    });
    segundo = observa(Nome, "segundo");
    auto terceiro = observa(Nome, "terceiro");

    centro.post(Nome);
    // "segundo" lost its token before its turn came, and "novo" was added while the post was under
    // way, so it first hears the next one.
    EXPECT_EQ(ouvidos, (Lista{"primeiro", "terceiro"}));

    ouvidos.clear();
    centro.post(Nome);
    EXPECT_EQ(ouvidos, (Lista{"terceiro", "novo"}));
}

TEST(SimulatedNotificationCenter, TokenOutlivingTheCentreIsHarmless) {
    auto centro = std::make_unique<SimulatedNotificationCenter>();
    auto token = centro->addObserver(Nome, [] {});
    centro.reset();
    token.remove();
}

}  // namespace

// Observers for the main queue hear a post made on the main thread inside the post, and one made
// by background work on a later turn of the main queue, and not at all once removed.
TEST(SimulatedNotificationCenterOnTheMainQueue, DeliversInsideAMainThreadPostAndLaterFromBackgroundWork) {
    plataforma::simulada::VirtualClock relogio;
    SimulatedNotificationCenter centro(&relogio);
    Lista ouvidos;
    auto a = centro.addObserver(Nome, [&] { ouvidos.push_back("a"); });
    auto b = centro.addObserver(Nome, [&] { ouvidos.push_back("b"); });

    centro.post(Nome);
    EXPECT_EQ(ouvidos, (Lista{"a", "b"}));

    ouvidos.clear();
    plataforma::simulada::runOffMainThread([&] { centro.post(Nome); });
    EXPECT_TRUE(ouvidos.empty());
    // Removed between the background post and its delivery, so the turn run below reaches "a"
    // alone.
    b.remove();
    relogio.runUntilIdle();
    EXPECT_EQ(ouvidos, (Lista{"a"}));
}
