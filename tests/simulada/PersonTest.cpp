/*
 * Checks how a simulated person's clicks reach a status item's button or its menu.
 * launchWithItem() starts a fake app whose single item logs the event its action was sent on, and
 * the tests then click by the name "Fake" and read the shared journal. For a menu, the steps are
 * queued before the click, because the click returns only once the menu has closed; results then
 * come from the last record of shown menus and from the order of journal entries.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

constexpr EventMask LeftAndRightUp = eventMask(EventType::leftMouseUp) | eventMask(EventType::rightMouseUp);

class PersonTest : public ::testing::Test {
protected:
    // The fake app with one item, "Fake", whose action writes down the event it was sent on.
    void launchWithItem(std::optional<EventMask> mask, std::shared_ptr<Menu> menu = nullptr) {
        mac.launch(fakeAppMain(journal, [mask, menu](FakeApp& app) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            auto* botao = app.items.back()->button();
            botao->setImage(describedImage("Fake"));
            botao->setAction([&j = app.journal] {
                auto e = sharedApplication().currentEvent();
                j.push_back(!e ? "action without event"
                               : "action on " + std::to_string(static_cast<int>(e->type)) + " flags " +
                                     std::to_string(e->modifierFlags));
            });
            // Without a mask the button keeps its default, which the click test shows to include
            // the left mouse up and not the right.
            if (mask) botao->sendActionOn(*mask);
            if (menu) app.items.back()->setMenu(menu);
        }));
        mac.runUntilIdle();
        mac.advance(0.2);
        journal.clear();
    }
    FakeApp& app() { return **fakeAppDelegate; }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
};

TEST_F(PersonTest, aClickFiresTheActionOnlyForTheEventsTheButtonSendsOnWithThatEventCurrent) {
    struct Case {
        std::optional<EventMask> mask;
        bool right;
        std::uint64_t flags;
        std::string_view heard;
    };
    // Types 2 and 4 are the left and right mouse up, and the flags are the modifier's bit in
    // decimal: option is 1 << 19 = 524288, command 1 << 20 = 1048576. The second case expects
    // nothing because the default mask leaves out right clicks.
    const auto Cases = std::array{
        Case{std::nullopt, false, 0, "action on 2 flags 0"},
        Case{std::nullopt, true, 0, ""},
        Case{LeftAndRightUp, true, ModifierFlags::option, "action on 4 flags 524288"},
        Case{LeftAndRightUp, false, ModifierFlags::command, "action on 2 flags 1048576"},
    };
    for (const auto& c : Cases) {
        launchWithItem(c.mask);
        // The click reports true even where no action follows, since it did reach a visible item.
        ASSERT_TRUE(c.right ? mac.person().rightClick("Fake", c.flags)
                            : mac.person().leftClick("Fake", c.flags));
        EXPECT_EQ(journal.empty() ? "" : journal.front(), c.heard);
        EXPECT_LE(journal.size(), 1u);
        EXPECT_FALSE(sharedApplication().currentEvent());
        // Quits so that the next case launches a fresh app with a single "Fake" item.
        mac.quitApp();
    }
}

TEST_F(PersonTest, aClickOnAnItemThatDoesNotShowReachesNothing) {
    launchWithItem(std::nullopt);
    app().items[0]->button()->window()->orderOut();
    EXPECT_FALSE(mac.person().leftClick("Fake"));
    EXPECT_FALSE(mac.person().leftClick("Nothing by this name"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(PersonTest, performClickSendsTheActionWithTheCurrentEventLeftAsItIs) {
    launchWithItem(std::nullopt);
    app().items[0]->button()->performClick();
    EXPECT_THAT(journal, ElementsAre("action without event"));
}

// The menu stays open until the person acts; its delegate hears the close before a chosen
// item's action runs.
TEST_F(PersonTest, aMenuOpensOnAClickAndClosesOnAChoiceOrADismissal) {
    auto menu = std::make_shared<Menu>();
    auto submenu = std::make_shared<Menu>();
    auto escrever = [this](std::string texto) {
        return [this, texto](MenuItem&) { journal.push_back(texto); };
    };
    menu->addItem(MenuItem::make("Um", escrever("Um")));
    auto desligado = MenuItem::make("Desligado", escrever("Desligado"));
    desligado->enabled = false;
    menu->addItem(desligado);
    menu->addItem(MenuItem::separator());
    auto idioma = MenuItem::make("Idioma");
    idioma->setSubmenu(submenu);
    menu->addItem(idioma);
    submenu->addItem(MenuItem::make("English", escrever("English")));
    menu->menuDidClose = [this](Menu&) { journal.push_back("menuDidClose"); };
    launchWithItem(std::nullopt, menu);

    mac.person()
        .inNextMenu()
        .look([&](const Menu& aberto) {
            EXPECT_EQ(&aberto, menu.get());
            EXPECT_THAT(mac.menuTracking().shownTitles(), ElementsAre("Um", "Desligado", "-", "Idioma"));
        })
        .choose("Desligado")
        .choose("Inexistente")
        .choose("Idioma", "English");
    // A right click opens the menu although no mask asks for right mouse events, so an item with a
    // menu does not depend on sendActionOn().
    ASSERT_TRUE(mac.person().rightClick("Fake"));
    EXPECT_FALSE(mac.person().openMenu());
    // A disabled item and an unknown title are both missed steps that leave the menu open for the
    // next choice.
    EXPECT_THAT(mac.menusShown().back().missed, ElementsAre("choose Desligado", "choose Inexistente"));
    EXPECT_EQ(mac.menusShown().back().closedBy, "choose Idioma > English");

    // The first dismissal closes the menu, so the second has nothing left to act on and adds no
    // second close to the journal.
    mac.person().inNextMenu().dismiss().dismiss();
    app().items[0]->button()->performClick();
    EXPECT_FALSE(mac.person().openMenu());
    EXPECT_FALSE(mac.person().dismissMenu()) << "no menu is open";
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "English", "menuDidClose"));
}

}  // namespace
}  // namespace plataforma::simulada
