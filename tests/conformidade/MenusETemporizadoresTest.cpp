// A status item's menu blocks the click that opens it until it closes, with the loop in the
// event-tracking mode meanwhile: main-queue blocks and common-mode timers run, default-mode timers
// wait and fire once, late, when the loop is back in the default mode.

#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "Plataforma/Platform.h"
#include "tests/conformidade/Apoio.h"
#include "tests/conformidade/Bancada.h"

namespace conformidade {
namespace {

using namespace plataforma;

struct Menus : testing::Test {
    void SetUp() override {
        item = novoItem("Conformidade", 24);
        ASSERT_TRUE(esperarQueSeAssente(*item));
        menu = std::make_shared<Menu>("Conformidade");
        menu->addItem(MenuItem::make("Um"));
        menu->menuDidClose = [this](Menu&) { ++fechamentos; };
        item->setMenu(menu);
    }
    void TearDown() override { systemStatusBar().removeStatusItem(*item); }

    // Opens the menu with a click on the item's button; a common-mode timer runs `noMenu` after
    // the seconds and closes the menu. Answers how long the click blocked.
    double abrirPor(double segundos, std::function<void()> noMenu) {
        auto fechar = mainRunLoop().scheduledTimerInCommonModes(segundos, false, [this, noMenu](Timer&) {
            modoNoMenu = mainRunLoop().currentMode();
            if (noMenu) noMenu();
            menu->cancelTracking();
        });
        manterOProximoMenuAberto(segundos + 2);
        const Date antes = now();
        item->button()->performClick();
        return now().timeIntervalSince(antes);
    }

    std::shared_ptr<StatusItem> item;
    std::shared_ptr<Menu> menu;
    int fechamentos = 0;
    std::optional<RunLoopMode> modoNoMenu;
};

TEST_F(Menus, theClickReturnsOnlyOnceTheMenuHasClosedWithMenuDidCloseHeardInsideIt) {
    const double bloqueou = abrirPor(0.5, {});
    EXPECT_GE(bloqueou, 0.45);
    EXPECT_EQ(fechamentos, 1);
    EXPECT_EQ(modoNoMenu, RunLoopMode::eventTracking);
}

TEST_F(Menus, mainQueueBlocksRunInsideTheMenuWhileDefaultModeTimersWaitAndFireOnceLate) {
    int umaVez = 0, repetido = 0, comuns = 0;
    bool blocoNoMenu = false;
    auto simples = mainRunLoop().scheduledTimer(0.1, false, [&](Timer&) { ++umaVez; });
    // Due at 0.3 and 0.6 while the menu tracks; its next fire, at 0.9, is well after the check.
    auto repetindo = mainRunLoop().scheduledTimer(0.3, true, [&](Timer&) { ++repetido; });
    auto comum = mainRunLoop().scheduledTimerInCommonModes(0.1, true, [&](Timer&) { ++comuns; });
    mainRunLoop().after(0.2,
                        [&] { blocoNoMenu = mainRunLoop().currentMode() == RunLoopMode::eventTracking; });
    int umaVezNoMenu = -1, repetidoNoMenu = -1;
    abrirPor(0.7, [&] {
        umaVezNoMenu = umaVez;
        repetidoNoMenu = repetido;
    });
    EXPECT_TRUE(blocoNoMenu);
    EXPECT_EQ(umaVezNoMenu, 0);
    EXPECT_EQ(repetidoNoMenu, 0);
    EXPECT_GE(comuns, 3) << "a common-mode timer fires while the menu tracks";

    mainRunLoop().runFor(0.05);
    EXPECT_EQ(umaVez, 1) << "the one-shot timer that fell due in the menu fires once, late";
    EXPECT_EQ(repetido, 1) << "the repeating timer skips the fires it missed";
    repetindo->invalidate();
    comum->invalidate();
    EXPECT_FALSE(repetindo->isValid());
    EXPECT_FALSE(simples->isValid()) << "a one-shot timer is done once it has fired";
}

}  // namespace
}  // namespace conformidade
