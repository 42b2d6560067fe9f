/*
 * Builds the dialog for an available update from a fixed offer and checks its texts, its layout
 * and its one-line-per-item description. Parts are found by their text or kind and then compared
 * by frame, in coordinates where y grows upwards. The tests check relative positions more than
 * exact sizes, so font metrics may vary without breaking them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

#include "Plataforma/Simulada/Windows/UpdateWindow.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using UpdateWindow = SimulatedUpdateFramework::UpdateWindow;

// Shared by the tests and never changed; a test that needs other notes copies it first. The blank
// line inside the notes is there to show that paragraphs survive.
const UpdateWindow Offer{"1.1", "Faster collapsing.\n\nA quicker second bar.", true, "Quandri", "1.0", {}};

TEST(UpdateWindow, headsTheNotesBoxWithBothVersionsAndOffersTheThreeChoicesInstallingByDefault) {
    SimulatedTextSystem text;
    DialogWindow window = updateWindow(text, Offer);
    EXPECT_TRUE(window.titled);
    EXPECT_EQ(window.title, "Software Update");
    const DialogPart* heading = window.part("A new version of Quandri is available!");
    const DialogPart* versions = window.part(Offer.versionsLine());
    const DialogPart* label = window.part("Release Notes:");
    // A text that isn't found gives a null pointer, so the test must stop here before the frames
    // are read.
    ASSERT_TRUE(heading && versions && label);
    auto boxes = window.partsOf(DialogPart::Kind::textBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text.plainText(), Offer.notes);
    EXPECT_EQ(heading->text.runs.at(0).font.weight, FontWeight::bold);
    // With y growing upwards, a lower edge above another part's upper edge means the part stands
    // higher with no overlap. The order from the top is heading, versions, label, notes box.
    EXPECT_GT(heading->frame.minY(), versions->frame.maxY());
    EXPECT_GT(versions->frame.minY(), label->frame.maxY());
    EXPECT_GT(label->frame.minY(), boxes[0]->frame.maxY());

    auto buttons = window.partsOf(DialogPart::Kind::button);
    auto install = window.partsOf(DialogPart::Kind::defaultButton);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_EQ(install.size(), 1u);
    EXPECT_EQ(buttons[0]->text.plainText(), "Skip This Version");
    EXPECT_EQ(buttons[1]->text.plainText(), "Remind Me Later");
    EXPECT_EQ(install[0]->text.plainText(), "Install Update");
    EXPECT_EQ(buttons[0]->frame.minX(), boxes[0]->frame.minX()) << "skipping stands at the left";
    EXPECT_EQ(install[0]->frame.maxX(), boxes[0]->frame.maxX()) << "installing at the right";
    EXPECT_LT(buttons[1]->frame.maxX(), install[0]->frame.minX());
    EXPECT_LT(buttons[0]->frame.maxX(), buttons[1]->frame.minX());
    EXPECT_LT(install[0]->frame.maxY(), boxes[0]->frame.minY());
}

TEST(UpdateWindow, longNotesMakeATallerBoxUpToALimit) {
    SimulatedTextSystem text;
    // Lays out the whole window again for the given notes and returns the box's height. The window
    // is a temporary that lives until the end of the return statement, long enough to read the
    // part through its pointer.
    auto boxHeight = [&](std::string notes) {
        UpdateWindow w = Offer;
        w.notes = std::move(notes);
        return updateWindow(text, w).partsOf(DialogPart::Kind::textBox).at(0)->frame.height();
    };
    const CGFloat few = boxHeight("Faster.");
    std::string many;
    for (int i = 0; i < 12; ++i) many += "A change of this version.\n";
    std::string endless;
    for (int i = 0; i < 200; ++i) endless += "A change of this version.\n";
    EXPECT_GT(boxHeight(many), few);
    // 200 lines give a taller box than 12, so the limit lies above the height of 12 lines and
    // below 300 points.
    EXPECT_GT(boxHeight(endless), boxHeight(many));
    EXPECT_LT(boxHeight(endless), 300) << "the box scrolls past its limit";
}

TEST(UpdateWindow, theDescriptionGivesTheTextsAndTheButtonsLeftToRight) {
    // Note lines are indented by four spaces, but the blank one comes out as an empty string
    // without trailing spaces.
    EXPECT_THAT(
        describe(Offer),
        ElementsAre("update window: A new version of Quandri is available!",
                    "  Quandri 1.1 is now available—you have 1.0. Would you like to download it now?",
                    "  Release Notes:", "    Faster collapsing.", "", "    A quicker second bar.",
                    "  buttons: [Skip This Version] | [Remind Me Later] | [Install Update] (default)"));
}

}  // namespace
}  // namespace plataforma::simulada
