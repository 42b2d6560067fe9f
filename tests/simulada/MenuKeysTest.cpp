// The person's keys and clicks inside an open menu: key equivalents, custom views, validation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

constexpr auto Command = ModifierFlags::command;

// A view that writes down its clicks.
class Contador final : public View {
public:
    explicit Contador(std::vector<std::string>& diario) : diario_(diario) {}
    void mouseClicked() override { diario_.push_back("click on " + accessibilityLabel.value_or("?")); }

private:
    std::vector<std::string>& diario_;
};

// A view that asks its menu to stop tracking when clicked, and writes down when that call returned.
class Fechador final : public View {
public:
    explicit Fechador(std::vector<std::string>& diario) : diario_(diario) { accessibilityLabel = "Close"; }
    void mouseClicked() override {
        // The view must already be set on an item that belongs to a menu, since both are
        // dereferenced here.
        enclosingMenuItem()->menu()->cancelTracking();
        // Written after the call, so its place relative to "menuDidClose" tells whether the close
        // ran inside cancelTracking() or later.
        diario_.push_back("cancelTracking returned");
    }

private:
    std::vector<std::string>& diario_;
};

class MenuKeysTest : public ::testing::Test {
protected:
    MenuKeysTest() {
        mac.launch(fakeAppMain(journal));
        mac.runUntilIdle();
        menu->menuDidClose = [this](Menu&) { journal.push_back("menuDidClose"); };
    }

    // Each item's action logs its own title, so the journal shows which item ran. The item is
    // returned already added, and tests go on to change its mask, visibility or validation through
    // that pointer.
    std::shared_ptr<MenuItem> add(Menu& onde, std::string title, std::string key = "") {
        auto item = MenuItem::make(
            title, [this, title](MenuItem&) { journal.push_back(title); }, std::move(key));
        onde.addItem(item);
        return item;
    }
    // The person opens the menu and does what the plan says in it; returns once it has closed.
    const MenuRecord& open(const std::function<void(MenuSession&)>& plan) {
        journal.clear();
        // The plan has to be queued before track(), because track() returns only after the menu
        // has closed.
        plan(mac.person().inNextMenu());
        mac.menuTracking().track(menu, 0, mac.runNumber());
        return mac.menusShown().back();
    }

    SimulatedMac mac;
    // Built from mac, so it must stay declared after it.
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
};

// Four items share the key q, each but the last ruled out for a different reason: hidden, another
// modifier mask, failing validation. The last is hidden as well but allows its key equivalent
// then, so Command-q falls through to it.
TEST_F(MenuKeysTest, aKeyEquivalentReachesTheFirstItemWithThatKeyAndExactlyThoseModifiers) {
    auto escondido = add(*menu, "Hidden without keys", "q");
    escondido->hidden = true;
    auto comShift = add(*menu, "Quit with shift", "q");
    comShift->keyEquivalentModifierMask = Command | ModifierFlags::shift;
    auto invalido = add(*menu, "Not valid now", "q");
    invalido->validate = [](MenuItem&) { return false; };
    auto sair = add(*menu, "Quit", "q");
    sair->hidden = true;
    sair->allowsKeyEquivalentWhenHidden = true;
    auto submenu = std::make_shared<Menu>();
    add(*submenu, "English", "e");
    add(*menu, "Language")->setSubmenu(submenu);

    const auto& primeiro = open([&](MenuSession& s) {
        // Neither press matches: no item has x, and q without Command differs from the masks. Both
        // are recorded as missed and leave the menu open, which look() then confirms.
        s.pressKey("x", Command).pressKey("q", 0).look([&](const Menu&) {
            EXPECT_TRUE(mac.person().openMenu());
            EXPECT_TRUE(journal.empty());
        });
        s.pressKey("q", Command);
    });
    EXPECT_THAT(primeiro.missed, ElementsAre("key x", "key q"));
    EXPECT_EQ(primeiro.closedBy, "key q");
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "Quit"));

    // Adding shift now picks the second item and no longer the last one, so the mask is compared
    // as a whole, not as a minimum.
    EXPECT_EQ(open([](MenuSession& s) { s.pressKey("q", Command | ModifierFlags::shift); }).closedBy,
              "key q");
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "Quit with shift"));
    // "English" sits in the submenu of "Language", so the search for a key goes down into submenus
    // without the plan opening them first.
    open([](MenuSession& s) { s.pressKey("e", Command); });
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "English"));
    EXPECT_FALSE(mac.person().pressKey("q", Command)) << "no menu is open";
}

TEST_F(MenuKeysTest, aChoiceIsValidatedFirst) {
    bool valido = false;
    auto item = add(*menu, "Check for Updates…");
    item->validate = [&valido](MenuItem&) { return valido; };
    const auto& registro = open([&](MenuSession& s) {
        // The same title is tried twice: validate returns false the first time, giving a missed
        // step with the menu still open, then look() flips the flag and the second try runs the
        // action.
        s.choose("Check for Updates…").look([&](const Menu&) { valido = true; }).choose("Check for Updates…");
    });
    EXPECT_THAT(registro.missed, ElementsAre("choose Check for Updates…"));
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "Check for Updates…"));
}

TEST_F(MenuKeysTest, aClickInACustomViewReachesTheLabelledViewAndLeavesTheMenuToIt) {
    auto linha = std::make_shared<View>();
    auto grupo = std::make_shared<View>();
    auto botao = std::make_shared<Contador>(journal);
    botao->accessibilityLabel = "About Quandri";
    grupo->addSubview(botao);
    linha->addSubview(grupo);
    auto item = MenuItem::make("");
    item->setView(linha);
    menu->addItem(item);

    const auto& registro = open([&](MenuSession& s) {
        // The first label matches no view and becomes a missed step. After the second, the plan
        // has no acting steps left, so the session ends in a dismissal rather than by the click.
        s.clickView("Quit Quandri").clickView("About Quandri").look([&](const Menu& aberto) {
            EXPECT_EQ(&aberto, menu.get()) << "the view left the menu open";
        });
    });
    EXPECT_THAT(registro.missed, ElementsAre("view Quit Quandri"));
    EXPECT_EQ(registro.closedBy, "dismiss") << "the person clicked elsewhere once done";
    EXPECT_THAT(journal, ElementsAre("click on About Quandri", "menuDidClose"));
}

// On a Mac the click that opens a menu returns once the menu has closed, the chosen action run; in
// the meantime the loop runs in the tracking mode, where default-mode timers wait.
TEST_F(MenuKeysTest, openingAMenuBlocksUntilItClosesWhileOnlyCommonModeWorkRuns) {
    add(*menu, "Quit");
    int timers = 0, comuns = 0, blocos = 0;
    // Waiting 20 makes a period of 5 come due at 5, 10, 15 and 20, so the common-mode timer counts
    // 4 while the default-mode one stays at 0. The block due at 3 runs once, as after() also works
    // during tracking.
    auto timer = mainRunLoop().scheduledTimer(5, true, [&](Timer&) { ++timers; });
    auto comum = mainRunLoop().scheduledTimerInCommonModes(5, true, [&](Timer&) { ++comuns; });
    mainRunLoop().after(3, [&] { ++blocos; });

    open([&](MenuSession& s) {
        s.wait(20).look([&](const Menu&) {
            EXPECT_EQ(mainRunLoop().currentMode(), RunLoopMode::eventTracking);
            EXPECT_EQ(timers, 0);
            EXPECT_EQ(comuns, 4);
            EXPECT_EQ(blocos, 1);
        });
        s.choose("Quit");
    });
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "Quit"));
    EXPECT_EQ(mainRunLoop().currentMode(), RunLoopMode::defaultMode);
    mac.runUntilIdle();
    // The four firings missed during tracking collapse into one when the default mode resumes.
    EXPECT_EQ(timers, 1) << "the default-mode timer fires once, late";
}

TEST_F(MenuKeysTest, aMenuNobodyPlannedForIsDismissedAndRecordedAsUnexpected) {
    add(*menu, "Quit");
    journal.clear();
    // Calls track() directly because open() always asks for a session through inNextMenu(), and
    // that would make the menu an expected one.
    mac.menuTracking().track(menu, 0, mac.runNumber());
    const auto& registro = mac.menusShown().back();
    EXPECT_FALSE(registro.expected);
    EXPECT_EQ(registro.closedBy, "dismiss");
    EXPECT_THAT(journal, ElementsAre("menuDidClose"));
    EXPECT_EQ(mac.unexpectedMenus().size(), 1u);
}

TEST_F(MenuKeysTest, cancelTrackingFromABlockInsideTheMenuClosesItAndEndsTheSession) {
    add(*menu, "Quit");
    mainRunLoop().after(2, [this] { menu->cancelTracking(); });
    // The block due at 2 fires inside the wait of 5, so the choice of "Quit" is never reached and
    // its action leaves no entry.
    const auto& registro = open([](MenuSession& s) { s.wait(5).choose("Quit"); });
    EXPECT_EQ(registro.closedBy, "cancelTracking");
    EXPECT_TRUE(registro.missed.empty()) << "the steps after the close are not taken";
    EXPECT_THAT(journal, ElementsAre("menuDidClose"));
}

TEST_F(MenuKeysTest, cancelTrackingFromAViewClosesTheMenuOnlyOnceTheClickHasReturned) {
    auto linha = std::make_shared<MenuItem>();
    linha->setView(std::make_shared<Fechador>(journal));
    menu->addItem(linha);
    add(*menu, "Quit");
    const auto& registro = open([](MenuSession& s) { s.clickView("Close").choose("Quit"); });
    EXPECT_EQ(registro.closedBy, "cancelTracking");
    EXPECT_TRUE(registro.missed.empty()) << "the steps after the close are not taken";
    EXPECT_THAT(journal, ElementsAre("cancelTracking returned", "menuDidClose"));
}

// A long session shows thousands of menus: the machine keeps the last ones it showed, and lets the
// older ones go with everything they held.
TEST_F(MenuKeysTest, aLongSessionKeepsOnlyTheLastMenusShown) {
    // Exceeds the limit by 44, so items 0 to 43 drop out and the oldest kept record is "Item 44".
    constexpr std::size_t mostrados = SimulatedMenuTracking::shownKept + 44;
    // A weak pointer, because a strong one would itself keep the first menu alive and expired()
    // could not show that the record released it.
    std::weak_ptr<Menu> primeiro;
    std::shared_ptr<Menu> ultimo;
    for (std::size_t i = 0; i < mostrados; ++i) {
        ultimo = std::make_shared<Menu>();
        add(*ultimo, "Item " + std::to_string(i));
        if (i == 0) primeiro = ultimo;
        mac.person().inNextMenu().dismiss();
        mac.menuTracking().track(ultimo, 0, mac.runNumber());
    }
    ASSERT_EQ(mac.menusShown().size(), SimulatedMenuTracking::shownKept);
    EXPECT_EQ(mac.menusShown().back().menu, ultimo);
    EXPECT_EQ(mac.menusShown().front().menu->items().front()->title, "Item 44");
    EXPECT_TRUE(primeiro.expired());
}

}  // namespace
}  // namespace plataforma::simulada
