// The person's keys and clicks inside an open menu: key equivalents, custom views, validation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeApp.h"
#include "Plataforma/Simulada/SimulatedMac.h"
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

class MenuKeysTest : public ::testing::Test {
protected:
    MenuKeysTest() {
        mac.launch(fakeAppMain(journal));
        mac.runUntilIdle();
        menu->menuDidClose = [this](Menu&) { journal.push_back("menuDidClose"); };
    }

    std::shared_ptr<MenuItem> add(Menu& onde, std::string title, std::string key = "") {
        auto item = MenuItem::make(
            title, [this, title](MenuItem&) { journal.push_back(title); }, std::move(key));
        onde.addItem(item);
        return item;
    }
    void open() {
        journal.clear();
        mac.menuTracking().open(menu, 0, mac.runNumber());
    }

    SimulatedMac mac;
    PlatformScope scope{mac};
    std::vector<std::string> journal;
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
};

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

    open();
    EXPECT_FALSE(mac.person().pressKey("x", Command));
    EXPECT_FALSE(mac.person().pressKey("q", 0));
    EXPECT_TRUE(mac.person().openMenu());
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(mac.person().pressKey("q", Command));
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "Quit"));

    open();
    EXPECT_TRUE(mac.person().pressKey("q", Command | ModifierFlags::shift));
    open();
    EXPECT_TRUE(mac.person().pressKey("e", Command));
    EXPECT_THAT(journal, ElementsAre("menuDidClose", "English"));
    EXPECT_FALSE(mac.person().pressKey("q", Command)) << "no menu is open";
}

TEST_F(MenuKeysTest, aChoiceIsValidatedFirst) {
    bool valido = false;
    auto item = add(*menu, "Check for Updates…");
    item->validate = [&valido](MenuItem&) { return valido; };
    open();
    EXPECT_FALSE(mac.person().chooseMenuItem("Check for Updates…"));
    valido = true;
    EXPECT_TRUE(mac.person().chooseMenuItem("Check for Updates…"));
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

    open();
    EXPECT_FALSE(mac.person().clickMenuView("Quit Quandri"));
    EXPECT_TRUE(mac.person().clickMenuView("About Quandri"));
    EXPECT_THAT(journal, ElementsAre("click on About Quandri"));
    EXPECT_EQ(mac.person().openMenu(), menu);
}

}  // namespace
}  // namespace plataforma::simulada
