/*
 * Checks what a RecordingGraphicsContext remembers of the drawing calls made on it. operations()
 * lists the calls in order, state changes included, while marks() lists the fills and strokes.
 * Each drawn entry carries the shadow and the save depth in force when it was made, and fills and
 * strokes their colour too, so both tests compare whole lists.
 */
#include <gtest/gtest.h>
#include <vector>

#include "Plataforma/Simulada/Windows/RecordingGraphicsContext.h"

using namespace plataforma;
using plataforma::simulada::Drawn;
using plataforma::simulada::RecordingGraphicsContext;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
const Path Bar = Path::roundedRect(Rect::make(1, 1, 2, 14), 1, 1);
const Path Tick = Path().moveTo({0, 0}).lineTo({4, 4});

TEST(RecordingGraphicsContext, MarksCarryTheColourAndDepthTheyWereMadeInAndRestoreGivesTheColourBack) {
    RecordingGraphicsContext context;
    context.fill(Bar);
    context.saveGState();
    context.setFillColor(Red);
    context.setStrokeColor(Blue);
    context.fill(Bar);
    context.stroke(Tick, StrokeStyle{2, LineCap::square, LineJoin::round, 4});
    // Brings back both colours at once, so the fill and the stroke that follow are black at depth
    // 0 again.
    context.restoreGState();
    context.fill(Bar);
    context.stroke(Tick, StrokeStyle{});

    std::vector<Drawn::Operation> expected = {
        Drawn::Fill{Bar, Color::black(), std::nullopt, 0},
        Drawn::Fill{Bar, Red, std::nullopt, 1},
        Drawn::Stroke{Tick, StrokeStyle{2, LineCap::square, LineJoin::round, 4}, Blue, std::nullopt, 1},
        Drawn::Fill{Bar, Color::black(), std::nullopt, 0},
        Drawn::Stroke{Tick, StrokeStyle{}, Color::black(), std::nullopt, 0},
    };
    EXPECT_EQ(context.marks(), expected);
    EXPECT_EQ(context.depth(), 0);
}

TEST(RecordingGraphicsContext, ShadowLastsUntilItsStateIsRestoredAndAnUnmatchedRestoreChangesNothing) {
    const Shadow shadow{{0, -1}, 2, Color{0, 0, 0, 0.3}};
    const Data page = dataFromText("%PDF");
    RecordingGraphicsContext context;
    context.setFillColor(Red);
    // Nothing has been saved yet. The call is still recorded, with depth 0, but the depth does not
    // go negative and the red fill colour stays.
    context.restoreGState();
    context.saveGState();
    context.setShadow(shadow);
    context.fill(Bar);
    context.drawPDF(page, Rect::make(0, 0, 16, 16), 0.5);
    context.restoreGState();
    context.fill(Bar);

    // Save and restore record the depth after they take effect: 1 for the save, 0 for the restore
    // that matches it. Red was set before the save, so it survives that restore while the shadow
    // does not.
    std::vector<Drawn::Operation> expected = {
        Drawn::SetFillColor{Red},
        Drawn::RestoreGState{0},
        Drawn::SaveGState{1},
        Drawn::SetShadow{shadow},
        Drawn::Fill{Bar, Red, shadow, 1},
        Drawn::DrawPDF{page, Rect::make(0, 0, 16, 16), 0.5, shadow, 1},
        Drawn::RestoreGState{0},
        Drawn::Fill{Bar, Red, std::nullopt, 0},
    };
    EXPECT_EQ(context.operations(), expected);
}

}  // namespace
