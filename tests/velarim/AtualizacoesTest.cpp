/*
 * Checks the menu item that looks for updates and the updater behind it, using a simulated update
 * framework. A test opens the Mac, may offer a version through a feed file, calls ligar and then
 * chooses the item as a user would. What follows is read from the framework's controllers and
 * windows and from the alerts shown. The Mac must be open before oferecer, which registers the
 * feed with it.
 */
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <list>

#include "../simulada/TemporaryFolder.h"
#include "../tessela/NoMac.h"
#include "../tessela/RecursosDeTeste.h"
#include "Velarim/Atualizacoes.h"

namespace velarim {
namespace {

using namespace plataforma;
using simulada::SimulatedUpdateFramework;
using ::testing::IsEmpty;

class AtualizacoesTest : public tessela::testes::NoMac {
protected:
    void oferecer(const std::string& versao, const std::string& notas) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the Mac is told of it.
        std::ofstream(feed) << SimulatedUpdateFramework::feedFor(versao, notas);
        mac().setUpdateFeed(feed);
    }
    void escolher(const std::shared_ptr<MenuItem>& item) {
        comoApp([item] {
            // Calling the action directly would bypass the item's disabled state, so that state is
            // tested first, as a menu does.
            if (item->isChoosable()) item->action(*item);
        });
    }

    simulada::TemporaryFolder pasta;
    // Built from pasta, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::filesystem::path feed = pasta.path() / "feed.plist";
    std::list<tessela::testes::RecursosDeTeste> recursos;
};

TEST_F(AtualizacoesTest, theUpdaterStartsOnceWithGentleReminders) {
    abrir();
    Atualizacoes::ligar();
    // The second call must find the updater already running and add no other controller.
    Atualizacoes::ligar();
    ASSERT_EQ(mac().updates()->controllers().size(), 1u);
    EXPECT_TRUE(mac().updates()->controllers()[0].started);
    EXPECT_EQ(mac().updates()->controllers()[0].gentleReminders, true);
}

TEST_F(AtualizacoesTest, aNewerVersionShowsTheFrameworksWindowInFrontAndTheItemWaitsForIt) {
    abrir();
    oferecer("1.1", "A segunda barra mais rápida.");
    Atualizacoes::ligar();
    auto item = Atualizacoes::item();
    EXPECT_EQ(item->title, "Procurar atualizações…");
    EXPECT_THAT(item->toolTip, ::testing::HasSubstr("MIT"));

    const int ativacoes = mac().application()->activationCount();
    escolher(item);
    ASSERT_EQ(mac().updates()->updateWindows().size(), 1u);
    EXPECT_EQ(mac().updates()->updateWindows()[0].version, "1.1");
    EXPECT_EQ(mac().updates()->updateWindows()[0].notes, "A segunda barra mais rápida.");
    EXPECT_GT(mac().application()->activationCount(), ativacoes);
    // The item is disabled while the update window is open and can be chosen again once it closes,
    // so a second check cannot start over the first.
    EXPECT_FALSE(item->isChoosable());

    mac().updates()->closeUpdateWindow();
    EXPECT_TRUE(item->isChoosable());
}

// Nothing newer on the feed: the framework's alert says so, in the app's language, in front.
TEST_F(AtualizacoesTest, aCheckWithNothingNewerSaysSoInPortugueseInFront) {
    abrir();
    Atualizacoes::ligar();
    const int ativacoes = mac().application()->activationCount();
    // No feed was offered here, so the running version 1.0 counts as the newest.
    escolher(Atualizacoes::item());
    ASSERT_EQ(mac().alertsShown().size(), 1u);
    EXPECT_EQ(mac().alertsShown()[0].messageText, "Você está com a versão mais recente!");
    EXPECT_EQ(mac().alertsShown()[0].informativeText, "O Quandri 1.0 é a versão mais recente disponível.");
    EXPECT_GT(mac().application()->activationCount(), ativacoes);
}

TEST_F(AtualizacoesTest, withoutABundleIdentifierThereIsNoUpdaterAndTheItemDoesNothing) {
    simulada::SimulatedMacOptions opcoes;
    // Removes the identifier from the Info.plist that the app will read, before the Mac is opened
    // with it.
    opcoes.resources =
        recursos.emplace_back([](PropertyList::Dictionary& info) { info.erase("CFBundleIdentifier"); })
            .path();
    abrir(opcoes);
    // A newer version is on offer, so the silence that follows comes from the missing updater and
    // not from having nothing to report.
    oferecer("9.0", "");
    Atualizacoes::ligar();
    EXPECT_THAT(mac().updates()->controllers(), IsEmpty());

    auto item = Atualizacoes::item();
    // The item stays enabled, so the action really runs and has to cope without an updater.
    EXPECT_TRUE(item->isChoosable());
    escolher(item);
    EXPECT_THAT(mac().updates()->updateWindows(), IsEmpty());
    EXPECT_THAT(mac().alertsShown(), IsEmpty());
}

TEST_F(AtualizacoesTest, inEnglishTheItemAndTheFrameworksAlertAreEnglish) {
    simulada::SimulatedMacOptions opcoes;
    opcoes.systemLanguages = {"en"};
    abrir(opcoes);
    Atualizacoes::ligar();
    auto item = Atualizacoes::item();
    EXPECT_EQ(item->title, "Check for Updates…");
    EXPECT_THAT(item->toolTip, ::testing::HasSubstr("MIT License"));
    escolher(item);
    ASSERT_EQ(mac().alertsShown().size(), 1u);
    EXPECT_EQ(mac().alertsShown()[0].messageText, "You’re up to date!");
}

}  // namespace
}  // namespace velarim
