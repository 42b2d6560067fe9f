// Panels, the layout of their views, and the pointer over them: what the second bar stands on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"

namespace plataforma::simulada {
namespace {

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mac.launch([] { sharedApplication().run(); });
        mac.runUntilIdle();
    }
    std::shared_ptr<Panel> panel(Rect frame) {
        // Made with an empty rectangle and sized by setFrame() afterwards. hidesOnDeactivate has
        // to be turned off, because it defaults to true and would keep the panel unseen in the
        // tests that put another app in front.
        auto p = windowFactory().makePanel(Rect{}, WindowStyle::nonactivatingPanel,
                                           BackingStoreType::buffered, true);
        p->hidesOnDeactivate = false;
        p->level = statusWindowLevel;
        p->setFrame(frame, false);
        return p;
    }
    int anotherAppInFront() {
        int pid = mac.addApp("com.exemplo.outro", "Outro");
        mac.activateOtherApp(pid);
        return pid;
    }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
};

// A view that counts what the pointer does to its tracking area, active under the option given.
class Contador : public Button {
public:
    explicit Contador(TrackingAreaOptions ativa = TrackingArea::activeAlways) : ativa_(ativa) {}
    int entradas = 0;
    int saidas = 0;
    void updateTrackingAreas() override {
        // Walks a copy, because removeTrackingArea() changes the list being read. Removing the old
        // areas first keeps repeated updates from leaving several areas that would each count the
        // same entry.
        for (auto a : std::vector<TrackingAreaRecord>(trackingAreas())) removeTrackingArea(a);
        addTrackingArea(
            {bounds(), TrackingArea::mouseEnteredAndExited | TrackingArea::inVisibleRect | ativa_, this});
    }
    void mouseEntered() override { ++entradas; }
    void mouseExited() override { ++saidas; }

private:
    TrackingAreaOptions ativa_;
};

TEST_F(PanelsTest, TheLayoutFitsStacksAndPinnedViewsAndPlacesThemFromTheLeadingInset) {
    auto pilha = std::make_shared<StackView>();
    pilha->spacing = 2;
    pilha->edgeInsets = {6, 6, 6, 6};
    for (double largura : {10.0, 60.0}) {
        auto b = std::make_shared<Button>();
        // The width never drops below 22, so 10 becomes 22 and 60 stays 60.
        b->widthConstraint = std::max(largura, 22.0);
        b->heightConstraint = 22;
        pilha->addArrangedSubview(b);
    }
    auto alto = std::make_shared<Button>();
    alto->widthConstraint = 30;
    alto->heightConstraint = 30;
    pilha->addArrangedSubview(alto);
    auto fundo = std::make_shared<VisualEffectView>();
    // Top, left, bottom, right: the fitting size grows by 2 + 4 across, 128 to 134, and by 1 + 3
    // up, 42 to 46.
    pilha->edgesPinnedToSuperview = EdgeInsets{1, 2, 3, 4};
    fundo->addSubview(pilha);

    // 6 + 22 + 2 + 60 + 2 + 30 + 6 wide, 6 + 30 + 6 high, with the pinned insets around it.
    EXPECT_EQ(pilha->fittingSize(), (Size{128, 42}));
    EXPECT_EQ(fundo->fittingSize(), (Size{134, 46}));

    auto p = panel(Rect::make(100, 700, 134, 46));
    p->setContentView(fundo);
    p->setFrame(p->frame(), true);
    // The origin is at the bottom left, so x is the left inset 2 and y the bottom inset 3.
    EXPECT_EQ(pilha->frame, Rect::make(2, 3, 128, 42));
    const auto& botoes = pilha->subviews();
    // The row is as high as its tallest button, 30, so a 22-high one sits at 6 + (30 - 22) / 2 =
    // 10. Along the row each x adds the previous width and the spacing: 6 + 22 + 2 = 30, then 30 +
    // 60 + 2 = 92.
    EXPECT_EQ(botoes[0]->frame, Rect::make(6, 10, 22, 22)) << "centred across the row";
    EXPECT_EQ(botoes[1]->frame, Rect::make(30, 10, 60, 22));
    EXPECT_EQ(botoes[2]->frame, Rect::make(92, 6, 30, 30));
    EXPECT_EQ(botoes[1]->window(), p.get());
    // Two conversions in turn, view to window and window to screen, add up the offsets of the
    // panel, the stack and the button, giving 132, 713.
    EXPECT_EQ(p->convertRectToScreen(botoes[1]->convertRectToWindow(botoes[1]->bounds())),
              Rect::make(100 + 2 + 30, 700 + 3 + 10, 60, 22));
}

TEST_F(PanelsTest, APanelThatHidesOnDeactivationStaysUnseenWhileAnotherAppIsInFront) {
    anotherAppInFront();
    auto porPadrao = windowFactory().makePanel(Rect::make(0, 0, 50, 50), WindowStyle::nonactivatingPanel,
                                               BackingStoreType::buffered, true);
    EXPECT_TRUE(porPadrao->hidesOnDeactivate) << "a panel's default";
    porPadrao->orderFrontRegardless();
    EXPECT_FALSE(porPadrao->isVisible());

    // The helper turns hidesOnDeactivate off, so the same call now shows the panel although the
    // other app stays in front.
    auto fica = panel(Rect::make(0, 0, 50, 50));
    fica->orderFrontRegardless();
    EXPECT_TRUE(fica->isVisible());
    EXPECT_FALSE(fica->isKeyWindow());
    fica->makeKeyWindow();
    EXPECT_FALSE(fica->isKeyWindow()) << "a borderless panel never becomes key";
}

TEST_F(PanelsTest, APanelsScreenHoldsMostOfItAndNoneOffEveryScreen) {
    mac.setScreens(
        {Screen{Rect::make(0, 0, 1440, 900), Rect::make(0, 0, 1440, 876), std::nullopt, std::nullopt},
         Screen{Rect::make(1440, 0, 1920, 1080), Rect::make(1440, 0, 1920, 1056), std::nullopt,
                std::nullopt}});
    // Spans x 1400 to 1500, so 40 lie on the first screen and 60 on the second. At 1350 the split
    // is 90 to 10 and the first screen wins; at -500 it overlaps neither, so screen() is empty.
    auto p = panel(Rect::make(1400, 100, 100, 30));
    ASSERT_TRUE(p->screen());
    EXPECT_EQ(p->screen()->frame.minX(), 1440);
    p->setFrame(Rect::make(1350, 100, 100, 30), false);
    EXPECT_EQ(p->screen()->frame.minX(), 0);
    p->setFrame(Rect::make(-500, 100, 100, 30), false);
    EXPECT_FALSE(p->screen());
}

// An area reports only under its active option: a non-activating panel of an inactive accessory
// app hears the pointer only through "active always"; the app in front adds "in the active app";
// no view is ever first responder here, and a borderless panel never becomes key.
TEST_F(PanelsTest, ATrackingAreaReportsOnlyUnderItsActiveOption) {
    using namespace TrackingArea;
    struct Caso {
        TrackingAreaOptions ativa;
        bool appNaFrente;
        int entradas;
    };
    for (const auto& c : {Caso{activeAlways, false, 1}, Caso{activeInActiveApp, false, 0},
                          Caso{activeInKeyWindow, false, 0}, Caso{activeWhenFirstResponder, false, 0},
                          Caso{activeAlways, true, 1}, Caso{activeInActiveApp, true, 1},
                          Caso{activeInKeyWindow, true, 0}, Caso{activeWhenFirstResponder, true, 0}}) {
        // The last run is the app launched in SetUp(), so this puts the panel's own app in front.
        if (c.appNaFrente)
            mac.activateOtherApp(mac.runs().back().processIdentifier);
        else
            anotherAppInFront();
        auto contador = std::make_shared<Contador>(c.ativa);
        contador->widthConstraint = 40;
        contador->heightConstraint = 40;
        auto p = panel(Rect::make(100, 500, 40, 40));
        p->setContentView(contador);
        p->orderFrontRegardless();
        // Starts below the panel, which covers y 500 to 540, so that the next move crosses into
        // the area and counts as an entry.
        mac.person().movePointer({120, 300}, 0.1);
        mac.person().movePointer({120, 520}, 0.1);
        EXPECT_EQ(contador->entradas, c.entradas)
            << "option " << c.ativa << ", app in front " << c.appNaFrente;
        mac.person().movePointer({120, 300}, 0.1);
        EXPECT_EQ(contador->saidas, c.entradas);
        p->orderOut();
    }
}

TEST_F(PanelsTest, ThePointerEntersAndLeavesTrackingAreasAndClicksAButtonReleasedOnIt) {
    anotherAppInFront();
    auto pilha = std::make_shared<StackView>();
    pilha->spacing = 0;
    auto a = std::make_shared<Contador>();
    auto b = std::make_shared<Contador>();
    int cliques = 0;
    // With no spacing, a covers x 100 to 140 on screen and b 140 to 180, which is why the moves
    // below to x 120 and x 160 land on them.
    for (auto& c : {a, b}) {
        c->widthConstraint = 40;
        c->heightConstraint = 40;
        pilha->addArrangedSubview(c);
    }
    a->action = [&] { ++cliques; };
    auto p = panel(Rect::make(100, 500, 80, 40));
    p->setContentView(pilha);
    p->orderFrontRegardless();

    auto& pessoa = mac.person();
    pessoa.movePointer({120, 520}, 0.1);
    EXPECT_EQ(a->entradas, 1);
    pessoa.movePointer({160, 520}, 0.1);
    EXPECT_EQ(a->saidas, 1);
    EXPECT_EQ(b->entradas, 1);

    // Pressed on one button and released on the other: no click.
    pessoa.pressButton();
    pessoa.movePointer({120, 520}, 0.1);
    pessoa.releaseButton();
    // Pressed and released on a, so this is the one click counted; the drag before it adds none.
    pessoa.clickButton();
    EXPECT_EQ(cliques, 1);
    EXPECT_NE(mac.workspaceRecord().frontmostProcessIdentifier(), mac.runs().back().processIdentifier)
        << "a non-activating panel leaves the other app in front";

    // A window that ignores the mouse is not there for the pointer.
    p->ignoresMouseEvents = true;
    pessoa.movePointer({160, 520}, 0.1);
    pessoa.clickButton();
    EXPECT_EQ(b->entradas, 1) << "its tracking areas hear nothing";
    EXPECT_EQ(cliques, 1);

    // Ordered out under the pointer: no exit is heard.
    p->ignoresMouseEvents = false;
    pessoa.movePointer({120, 520}, 0.1);
    // a has already counted earlier exits, so the check compares with the count just before
    // orderOut().
    const int saidas = a->saidas;
    p->orderOut();
    pessoa.movePointer({130, 520}, 0.1);
    EXPECT_EQ(a->saidas, saidas);
}

}  // namespace
}  // namespace plataforma::simulada
