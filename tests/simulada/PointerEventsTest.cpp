// The person's pointer as the app's event monitors see it: where each event goes, at what rate,
// and what a press on the app's own button, a Command-drag and a trackpad scroll produce.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FakeApp.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

// One bit for each event type, joined so that both monitors ask for the same events and differ
// only in what reaches them.
constexpr EventMask TudoDoMouse = eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp) |
                                  eventMask(EventType::mouseMoved) | eventMask(EventType::leftMouseDragged) |
                                  eventMask(EventType::flagsChanged) | eventMask(EventType::scrollWheel);

// One event as a monitor heard it. The place and time are read from the platform at the moment of
// delivery, not from the event itself.
struct Ouvido {
    std::string monitor;
    EventType type;
    std::uint64_t flags;
    double dy;
    Point where;
    double when;
};

class PointerEventsTest : public ::testing::Test {
protected:
    // An item of another app, over which the events go to the global monitor; "Fake" is the one
    // whose events are local.
    PointerEventsTest() {
        mac.addStatusItem({"com.exemplo.outro", "Outro", variableStatusItemLength, "outro", 200.0, ""});
    }

    // The fake app with its item "Fake" and both monitors; swallow: the local one swallows presses.
    void launch(bool swallow = false) {
        mac.launch(fakeAppMain(journal, [this, swallow](FakeApp& app) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            auto* botao = app.items.back()->button();
            // The image's description is what findItem("Fake") finds the item by, as the button
            // gets no title.
            botao->setImage(describedImage("Fake"));
            botao->setAction([&j = app.journal] { j.push_back("action"); });
            eventMonitors().addGlobalMonitorForEvents(TudoDoMouse,
                                                      [this](const Event& e) { ouvir("global", e); });
            eventMonitors().addLocalMonitorForEvents(TudoDoMouse,
                                                     [this, swallow](const Event& e) -> std::optional<Event> {
                                                         // Recorded before the decision to swallow, so a
                                                         // swallowed press is still listed in ouvidos.
                                                         ouvir("local", e);
                                                         if (swallow && e.type == EventType::leftMouseDown)
                                                             return std::nullopt;
                                                         return e;
                                                     });
        }));
        // Lets the launch settle, then clears the journal so that tests see only what their own
        // gestures cause. The list ouvidos is not cleared here, so events heard during the launch
        // would upset the counts.
        mac.runUntilIdle();
        mac.advance(0.2);
        journal.clear();
    }
    void ouvir(std::string monitor, const Event& e) {
        ouvidos.push_back({std::move(monitor), e.type, e.modifierFlags, e.scrollingDeltaY,
                           eventMonitors().mouseLocation(), processInfo().systemUptime()});
    }
    // Writes each event as its monitor and type number, with a mark while Command is down, and
    // folds equal neighbours into one line: six movements become a single "global 5". The numbers
    // are AppKit's: 1 press, 2 release, 5 movement, 6 drag, 12 change of modifier keys, 22 scroll.
    std::vector<std::string> resumo() const {
        std::vector<std::string> linhas;
        for (const auto& o : ouvidos) {
            auto linha = o.monitor + " " + std::to_string(static_cast<int>(o.type));
            if (o.flags & ModifierFlags::command) linha += " ⌘";
            if (linhas.empty() || linhas.back() != linha) linhas.push_back(linha);
        }
        return linhas;
    }
    Point meioDe(std::string_view texto) {
        auto item = mac.findItem(texto);
        // An item that is not found gives the point (0, 0), so a gesture aimed at it goes to the
        // screen's origin instead of stopping the test.
        return item ? Point{item->frame.midX(), item->frame.midY()} : Point{};
    }

    SimulatedMac mac;
    PlatformScope scope{mac.platform()};
    std::vector<std::string> journal;
    std::vector<Ouvido> ouvidos;
};

TEST_F(PointerEventsTest, aMoveMakesEventsAtSixtyHertzAndARestNone) {
    launch();
    const double inicio = processInfo().systemUptime();
    mac.person().movePointer({100, 100}, 0.5);
    // Half a second at 60 events a second gives 30.
    ASSERT_EQ(ouvidos.size(), 30u);
    for (std::size_t i = 0; i < ouvidos.size(); ++i) {
        EXPECT_EQ(ouvidos[i].monitor, "global");
        EXPECT_EQ(ouvidos[i].type, EventType::mouseMoved);
        // The first event comes one step after the start, at 1/60 s, and the thirtieth at 0.5 s,
        // on the target itself.
        EXPECT_NEAR(ouvidos[i].when - inicio, (i + 1) / 60.0, 1e-6);
    }
    EXPECT_EQ(ouvidos.back().where, (Point{100, 100}));

    mac.person().rest(5);
    // The target is where the pointer already is, so even a movement lasting a second adds
    // nothing.
    mac.person().movePointer({100, 100}, 1);
    EXPECT_EQ(ouvidos.size(), 30u) << "a hand that keeps still makes no events";
}

TEST_F(PointerEventsTest, thePointerCannotLeaveTheScreens) {
    mac.setScreens({SimulatedScreens::withMenuBar(Rect::make(0, 0, 1440, 900)),
                    SimulatedScreens::withMenuBar(Rect::make(1440, -180, 1920, 1080))});
    mac.person().movePointer({-50, 2000}, 0.1);
    // Each coordinate is held to the screen separately: -50 becomes 0 and 2000 becomes 900. The
    // upper edge itself is allowed.
    EXPECT_EQ(mac.person().pointerLocation(), (Point{0, 900}));
    // The second screen covers y from -180 to 900, so x stays at 3000 and only y is cut from 950
    // to 900.
    mac.person().movePointer({3000, 950}, 0.1);
    EXPECT_EQ(mac.person().pointerLocation(), (Point{3000, 900})) << "the top of the second screen";
    // Without the second screen, (3000, 900) is brought to the nearest point of the one left, its
    // top right corner.
    mac.setScreens({SimulatedScreens::withMenuBar(Rect::make(0, 0, 1440, 900))});
    EXPECT_EQ(mac.person().pointerLocation(), (Point{1440, 900})) << "brought back when its screen went";
}

// Over the app's own item the events are the app's: the global monitor never sees them, and the
// local one sees movements only when a tracking area of the item asks for them. The button tracks
// its click, so the release reaches no monitor, and it acts only when the pointer is still on it.
TEST_F(PointerEventsTest, theAppsOwnItemTakesItsEventsAndTracksItsClick) {
    launch();
    mac.person().movePointer(meioDe("Fake"), 0.1);
    mac.person().clickButton();
    // The movements on the way are global, the press on the item is local, and the release is
    // absent because the button's tracking took it.
    EXPECT_THAT(resumo(), ElementsAre("global 5", "local 1")) << "no area asks for the movements";
    EXPECT_THAT(journal, ElementsAre("action"));

    ouvidos.clear();
    mac.person().pressButton();
    mac.person().movePointer(meioDe("Outro"), 0.1);
    mac.person().releaseButton();
    EXPECT_THAT(resumo(), ElementsAre("local 1")) << "the drag and the release belong to the tracking";
    EXPECT_THAT(journal, ElementsAre("action")) << "released off the button: no second action";

    ouvidos.clear();
    // The pointer still rests on the other app's item, so here both the press and the release
    // reach the global monitor.
    mac.person().clickButton();
    EXPECT_THAT(resumo(), ElementsAre("global 1", "global 2"));
}

// Which tracking areas on the app's own item make the movements over it reach the local monitor,
// and hear the pointer come and go; under both readings of an entered/exited area.
TEST(PointerOverTheAppsItem, MovementsReachTheWindowOnlyWhereAnActiveAreaAsksForThem) {
    using namespace TrackingArea;
    // One set of area options with the expected outcome. The first flag chooses whether areas for
    // entering and leaving also bring movements, the second says whether the local monitor should
    // hear any, and the number adds up entries and exits: 2 is one of each.
    struct Caso {
        TrackingAreaOptions opcoes;
        bool movimentosComEntradas;
        bool movimentos;
        int entradasESaidas;
    };
    // The last three cases keep the first flag true, yet expect nothing: their areas are active
    // only under conditions that the fake app does not meet here.
    for (const auto& c : {Caso{0, true, false, 0}, Caso{mouseEnteredAndExited | activeAlways, true, true, 2},
                          Caso{mouseEnteredAndExited | activeAlways, false, false, 2},
                          Caso{mouseMoved | activeAlways, false, true, 0},
                          Caso{mouseEnteredAndExited | activeInActiveApp, true, false, 0},
                          Caso{mouseMoved | activeInKeyWindow, true, false, 0},
                          Caso{mouseMoved | activeWhenFirstResponder, true, false, 0}}) {
        // Each case gets its own Mac and counters, so no monitor or count carries over to the
        // next.
        SimulatedMacOptions opcoes;
        opcoes.mouseMovedInEnteredExitedAreas = c.movimentosComEntradas;
        SimulatedMac mac(opcoes);
        PlatformScope escopo(mac.platform());
        std::vector<std::string> journal;
        int locais = 0;
        int globais = 0;
        int entradasESaidas = 0;
        mac.launch(fakeAppMain(journal, [&](FakeApp& app) {
            app.items.push_back(systemStatusBar().statusItem(squareStatusItemLength));
            auto* botao = app.items.back()->button();
            botao->setImage(describedImage("Fake"));
            // Zero stands for no tracking area at all, not for an area with empty options.
            if (c.opcoes != 0) {
                auto conta = [&] { ++entradasESaidas; };
                botao->addTrackingArea(c.opcoes | inVisibleRect, conta, conta);
            }
            const auto movido = eventMask(EventType::mouseMoved);
            eventMonitors().addGlobalMonitorForEvents(movido, [&](const Event&) { ++globais; });
            eventMonitors().addLocalMonitorForEvents(movido, [&](const Event& e) -> std::optional<Event> {
                ++locais;
                return e;
            });
        }));
        mac.runUntilIdle();
        mac.advance(0.2);
        const auto fake = mac.findItem("Fake");
        ASSERT_TRUE(fake);
        // Starts straight below the item, so that the next movement crosses only empty screen
        // before it reaches the item.
        mac.person().movePointer({fake->frame.midX(), 400}, 0.1);
        const int globaisAntes = globais;
        mac.person().movePointer({fake->frame.midX() - 4, fake->frame.midY()}, 0.1);
        // Eight points sideways within the item, so these movements are also kept from the global
        // monitor.
        mac.person().movePointer({fake->frame.midX() + 4, fake->frame.midY()}, 0.1);
        EXPECT_EQ(locais > 0, c.movimentos) << "options " << c.opcoes << ", " << c.movimentosComEntradas;
        // The way up takes 0.1 s, which is 6 events: five fall below the item and the sixth on it.
        EXPECT_EQ(globais - globaisAntes, 5) << "the way up, never over the item";
        // The pointer has to leave before the count is checked, or the exit would be lacking from
        // the 2.
        mac.person().movePointer({fake->frame.midX(), 400}, 0.1);
        EXPECT_EQ(entradasESaidas, c.entradasESaidas) << "options " << c.opcoes;
    }
}

TEST_F(PointerEventsTest, aLocalMonitorThatSwallowsThePressKeepsItFromTheButton) {
    launch(true);
    mac.person().movePointer(meioDe("Fake"), 0.1);
    mac.person().clickButton();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEventsTest, aCommandDragComesWithFlagsChangesAndMovesTheItemAtTheRelease) {
    // Command's flags reach a global monitor only when the process is trusted for Accessibility.
    mac.privacyGrants().setAccessibilityTrusted(true);
    // Launched after the grant, so the app is trusted from its start.
    launch();
    mac.person().movePointer(meioDe("Outro"), 0.1);
    ouvidos.clear();
    const CGFloat antes = mac.findItem("Outro")->frame.minX();
    mac.person().holdCommand();
    mac.person().pressButton();
    mac.person().movePointer({antes - 300, 888}, 0.2);
    EXPECT_EQ(mac.findItem("Outro")->frame.minX(), antes) << "it drops at the release";
    // Command goes up before the button does. A drag begun with it goes on and still drops the
    // item at the release.
    mac.person().releaseCommand();
    mac.person().releaseButton();
    // In order: Command down, press, drag, Command up, release. The last two lines carry no mark
    // because the key is already up.
    EXPECT_THAT(resumo(), ElementsAre("global 12 ⌘", "global 1 ⌘", "global 6 ⌘", "global 12", "global 2"));
    EXPECT_LT(mac.findItem("Outro")->frame.minX(), antes);
}

TEST_F(PointerEventsTest, aTrackpadScrollIsASeriesThatEndsInMomentum) {
    launch();
    mac.person().swipe(40, 0.1);
    // Guards the first seven elements copied below, which must exist.
    ASSERT_GT(ouvidos.size(), 10u);
    std::vector<double> deltas;
    for (const auto& o : ouvidos) {
        EXPECT_EQ(o.type, EventType::scrollWheel);
        deltas.push_back(o.dy);
    }
    // Six events of the gesture, none as the fingers lift, then ever smaller ones, then none.
    EXPECT_THAT(std::vector<double>(deltas.begin(), deltas.begin() + 7),
                ElementsAre(40 / 6.0, 40 / 6.0, 40 / 6.0, 40 / 6.0, 40 / 6.0, 40 / 6.0, 0));
    // Starts at 8 because the first momentum event, at 7, follows the zero of the lifting fingers
    // and could not be smaller. The closing zero is left out and checked by itself.
    for (std::size_t i = 8; i + 1 < deltas.size(); ++i) EXPECT_LT(deltas[i], deltas[i - 1]);
    EXPECT_EQ(deltas.back(), 0);
    // There is one interval fewer than events: 31 events would span 30/60 s.
    EXPECT_NEAR(ouvidos.back().when - ouvidos.front().when, (ouvidos.size() - 1) / 60.0, 1e-6);
}

TEST_F(PointerEventsTest, monitorsEndWithTheRunAndSeeOnlyTheirMask) {
    mac.launch(fakeAppMain(journal, [this](FakeApp&) {
        eventMonitors().addGlobalMonitorForEvents(eventMask(EventType::scrollWheel),
                                                  [this](const Event& e) { ouvir("global", e); });
    }));
    mac.runUntilIdle();
    // Movements are outside the monitor's mask, so they leave nothing in the summary.
    mac.person().movePointer({10, 10}, 0.1);
    mac.person().scrollWheel(-3);
    EXPECT_THAT(resumo(), ElementsAre("global 22"));
    // Three notches make three events of one line each, and 0.1 s between the first and the last
    // means 0.05 s a notch on average.
    ASSERT_EQ(ouvidos.size(), 3u);
    EXPECT_EQ(ouvidos[0].dy, -1);
    EXPECT_NEAR(ouvidos[2].when - ouvidos[0].when, 0.1, 1e-6);

    mac.quitApp();
    // This second run adds no monitors, so a count above zero could only come from the run that
    // was quit.
    mac.launch(fakeAppMain(journal));
    mac.runUntilIdle();
    EXPECT_EQ(mac.eventMonitorsRecord()->globalCount(), 0u);
    mac.person().scrollWheel(1);
    EXPECT_EQ(ouvidos.size(), 3u);
}

}  // namespace
}  // namespace plataforma::simulada
