/*
 * Lays out alerts as dialog windows and checks their geometry, fonts and fills, then the
 * responses, description and modal life of an alert. One text system measures the window and
 * resolves its colours, so frames and fills can be compared exactly. Coordinates grow upwards: a
 * part below another has the smaller y. The layout tests look up parts by kind or text and compare
 * their frames. The last test needs no window: it runs alerts through a scripted answer and an
 * answerer and follows which one is up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/Windows/AlertWindow.h"
#include "Plataforma/Simulada/Windows/RecordingGraphicsContext.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;

// The order of the titles matters: the first becomes the default button and each title's place
// gives its response. The informative text is long on purpose, so that it has to wrap.
const Alert ThreeButtons{
    "Falta liberar a Acessibilidade",
    "O Quandri usa a Acessibilidade para ver os ícones da barra de menus e clicar neles. "
    "Abra os Ajustes, ligue o Quandri na lista e reabra o app.",
    {"Abrir Ajustes", "Reabrir o Quandri", "Agora não"}};

// The window's rectangles filled in a colour, in the order they were filled.
std::vector<Rect> filledIn(const RecordingGraphicsContext& context, Color color) {
    // Marks other than fills, and path elements other than rounded rectangles, are passed over.
    // The colour must match exactly, so callers pass the very value the window draws with.
    std::vector<Rect> lista;
    for (const auto& op : context.marks())
        if (const auto* fill = std::get_if<Drawn::Fill>(&op); fill && fill->color == color)
            for (const auto& e : fill->path.elements())
                if (const auto* r = std::get_if<Path::RoundedRect>(&e)) lista.push_back(r->rect);
    return lista;
}

TEST(AlertWindow, theButtonsRunRightToLeftFromTheDefaultOneWhichIsFilledInTheAccentColour) {
    SimulatedTextSystem text;
    DialogWindow window = alertWindow(text, ThreeButtons);
    auto buttons = window.partsOf(DialogPart::Kind::button);
    auto defaults = window.partsOf(DialogPart::Kind::defaultButton);
    // The counts are asserted, not merely expected, because the lines below index into both lists.
    // The default button has a kind of its own and is not among the 2 plain ones.
    ASSERT_EQ(defaults.size(), 1u);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(defaults[0]->text.plainText(), "Abrir Ajustes");
    EXPECT_EQ(buttons[0]->text.plainText(), "Reabrir o Quandri");
    EXPECT_EQ(buttons[1]->text.plainText(), "Agora não");
    // The row is anchored at the right: the default button ends 20 points short of the window's
    // edge, and the other two follow leftwards in title order without touching.
    EXPECT_EQ(defaults[0]->frame.maxX(), window.size.width - 20) << "right-aligned";
    EXPECT_LT(buttons[0]->frame.maxX(), defaults[0]->frame.minX());
    EXPECT_LT(buttons[1]->frame.maxX(), buttons[0]->frame.minX());
    for (const auto* b : {defaults[0], buttons[0], buttons[1]}) {
        EXPECT_EQ(b->frame.height(), DialogWindow::buttonHeight);
        EXPECT_GE(b->frame.width(), DialogWindow::buttonMinimumWidth);
    }

    RecordingGraphicsContext context;
    window.drawShapes(context, text);
    // The accent is resolved through the text system that drew the window. ElementsAre demands
    // exactly one accent fill, so a second highlighted button would fail here too.
    EXPECT_THAT(filledIn(context, text.resolve(SemanticColor::controlAccent)),
                ElementsAre(defaults[0]->frame));
    EXPECT_EQ(filledIn(context, Color::white()).size(), 2u) << "the other two are white bezels";
}

TEST(AlertWindow, theMessageIsBoldAboveTheInformativeTextWrappedBesideTheIcon) {
    SimulatedTextSystem text;
    DialogWindow window = alertWindow(text, ThreeButtons);
    const DialogPart* message = window.part(ThreeButtons.messageText);
    const DialogPart* informative = window.part(ThreeButtons.informativeText);
    ASSERT_TRUE(message && informative);
    EXPECT_EQ(message->text.runs.at(0).font.weight, FontWeight::bold);
    EXPECT_EQ(informative->text.runs.at(0).font.size, Font::smallSystemFontSize);
    // With y going up, the top of the informative text lies under the bottom of the message.
    EXPECT_LT(informative->frame.maxY(), message->frame.minY());
    // The height of a single letter stands for one line. A frame more than twice as high can only
    // come from text broken over several lines.
    const CGFloat oneLine = text.measure("O", Font::system(Font::smallSystemFontSize), std::nullopt).height;
    EXPECT_GT(informative->frame.height(), 2 * oneLine) << "wrapped";
    EXPECT_LE(informative->frame.maxX(), window.size.width - 20);

    auto icon = window.partsOf(DialogPart::Kind::icon);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_LT(icon[0]->frame.maxX(), message->frame.minX());
    // Icon and message share their top edge, while the icon stays wholly to the left of the
    // message.
    EXPECT_EQ(icon[0]->frame.maxY(), message->frame.maxY());
    EXPECT_GT(window.partsOf(DialogPart::Kind::defaultButton)[0]->frame.maxY(), 0);
    EXPECT_LT(window.partsOf(DialogPart::Kind::defaultButton)[0]->frame.maxY(), informative->frame.minY());
}

TEST(AlertWindow, anAlertWithoutButtonsShowsOKAndManyWideButtonsWidenTheWindow) {
    SimulatedTextSystem text;
    DialogWindow plain = alertWindow(text, {"Não deu para recolher agora", "", {}});
    auto defaults = plain.partsOf(DialogPart::Kind::defaultButton);
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0]->text.plainText(), "OK");
    // The message is the only text part left: an empty informative text adds no part at all,
    // rather than an empty one.
    EXPECT_EQ(plain.partsOf(DialogPart::Kind::text).size(), 1u) << "no empty informative text";
    // 420 is the width when nothing forces the window wider; the wide alert below must exceed it.
    EXPECT_EQ(plain.size.width, 420);

    // Three titles of 30 wide letters each need more room in one row than a 420-point window has.
    Alert wide{"Escolha", "", {std::string(30, 'W'), std::string(30, 'M'), std::string(30, 'W')}};
    DialogWindow widened = alertWindow(text, wide);
    // The list runs from right to left, so its last button is the leftmost. If that one keeps the
    // 20-point margin, the others do as well.
    auto last = widened.partsOf(DialogPart::Kind::button).back();
    EXPECT_GT(widened.size.width, 420);
    EXPECT_GE(last->frame.minX(), 20) << "every button inside the window";
}

TEST(AlertWindow, buttonsAnswerWithTheirResponsesInOrder) {
    EXPECT_THAT(alertButtons({"Aviso", "", {}}), ElementsAre("OK"));
    // The OK that stands in for an empty button list answers like a first button, so callers need
    // no special case for it.
    EXPECT_EQ(alertResponse({"Aviso", "", {}}, "OK"), alertFirstButtonReturn);
    EXPECT_EQ(alertResponse(ThreeButtons, "Abrir Ajustes"), alertFirstButtonReturn);
    EXPECT_EQ(alertResponse(ThreeButtons, "Agora não"), alertThirdButtonReturn);
    // OK is a valid title only when the list is empty; beside explicit buttons it is unknown and
    // gives no response.
    EXPECT_EQ(alertResponse(ThreeButtons, "OK"), std::nullopt);
    EXPECT_EQ(alertResponse(ThreeButtons, "agora não"), std::nullopt) << "titles match exactly";
}

TEST(AlertWindow, theDescriptionListsTheTextsLineByLineAndTheButtonsWithTheDefaultMarked) {
    // Holds a blank line and no buttons, to show that an empty line stays empty instead of getting
    // the two-space indent, and that the implied OK is listed with its response.
    Alert howTo{"Como usar o Quandri", "1. Deixe a seta perto do relógio.\n\nOs ícones à direita ficam.", {}};
    EXPECT_THAT(describe(howTo),
                ElementsAre("alert: Como usar o Quandri", "  1. Deixe a seta perto do relógio.", "",
                            "  Os ícones à direita ficam.", "  buttons: [OK] 1000 (default)"));
    EXPECT_THAT(describe(ThreeButtons).back(),
                "  buttons: [Abrir Ajustes] 1000 (default) | [Reabrir o Quandri] 1001 | [Agora não] 1002");
}

TEST(SimulatedAlerts, theAlertWaitingForItsAnswerIsUpAndLeavesOnceAnswered) {
    VirtualClock clock;
    SimulatedAlerts alerts(clock);
    std::vector<std::string> seen;
    alerts.setShowHandler([&](const Alert& a) { seen.push_back("shown " + a.messageText); });
    alerts.setAnswerer([&](const Alert& a) -> std::optional<long> {
        // The alert must already be current while its answer is being worked out.
        const Alert* up = alerts.current();
        seen.push_back(up ? "up " + up->messageText : "none up");
        // The same answerer also serves the inner alert. Without this condition it would open
        // another alert for each one it answers and never return.
        if (a.messageText == "Primeiro") {
            // Another alert while this one waits covers it; this one is up again afterwards.
            alerts.runModal({"Segundo", "", {}});
            seen.push_back("back to " + alerts.current()->messageText);
        }
        return alertSecondButtonReturn;
    });
    EXPECT_EQ(alerts.current(), nullptr);
    // A scripted answer is used up before the answerer is asked: the log below has "shown
    // Roteirizado" but no "up Roteirizado".
    alerts.answerNextAlert(alertFirstButtonReturn);
    EXPECT_EQ(alerts.runModal({"Roteirizado", "", {}}), alertFirstButtonReturn);

    EXPECT_EQ(alerts.runModal({"Primeiro", "", {"Sim", "Não"}}), alertSecondButtonReturn);
    EXPECT_EQ(alerts.current(), nullptr);
    EXPECT_THAT(seen, ElementsAre("shown Roteirizado", "shown Primeiro", "up Primeiro", "shown Segundo",
                                  "up Segundo", "back to Primeiro"));
    ASSERT_EQ(alerts.shown().size(), 3u);
    // Primeiro came up second yet stands last, at index 2: the inner Segundo got its answer first,
    // and the list follows the order of the answers, not of the showing.
    EXPECT_EQ(alerts.shown()[2].alert().buttons, (std::vector<std::string>{"Sim", "Não"}));
}

}  // namespace
}  // namespace plataforma::simulada
