/*
 * Each call updates the current state where it has one to change, then appends an operation;
 * drawing calls copy the colour and shadow in force, so later changes leave earlier records as
 * they were.
 */
#include "Plataforma/Simulada/Windows/RecordingGraphicsContext.h"

namespace plataforma::simulada {

void RecordingGraphicsContext::saveGState() {
    // Pushed before depth() is read, so the first save records depth 1 and its matching restore,
    // which pops first, records 0.
    saved_.push_back(state_);
    operations_.push_back(Drawn::SaveGState{depth()});
}

void RecordingGraphicsContext::restoreGState() {
    if (!saved_.empty()) {
        state_ = saved_.back();
        saved_.pop_back();
    }
    operations_.push_back(Drawn::RestoreGState{depth()});
}

void RecordingGraphicsContext::setFillColor(Color color) {
    state_.fill = color;
    operations_.push_back(Drawn::SetFillColor{color});
}

void RecordingGraphicsContext::setStrokeColor(Color color) {
    state_.stroke = color;
    operations_.push_back(Drawn::SetStrokeColor{color});
}

void RecordingGraphicsContext::setShadow(const Shadow& shadow) {
    // Nothing here clears a shadow by itself: going back to none takes a restore to a state saved
    // before it was set.
    state_.shadow = shadow;
    operations_.push_back(Drawn::SetShadow{shadow});
}

void RecordingGraphicsContext::fill(const Path& path) {
    operations_.push_back(Drawn::Fill{path, state_.fill, state_.shadow, depth()});
}

void RecordingGraphicsContext::stroke(const Path& path, const StrokeStyle& style) {
    operations_.push_back(Drawn::Stroke{path, style, state_.stroke, state_.shadow, depth()});
}

void RecordingGraphicsContext::drawPDF(const Data& document, Rect into, CGFloat fraction) {
    // Takes the shadow but no colour, since neither fill nor stroke colour is recorded for a PDF.
    operations_.push_back(Drawn::DrawPDF{document, into, fraction, state_.shadow, depth()});
}

std::vector<Drawn::Operation> RecordingGraphicsContext::marks() const {
    std::vector<Drawn::Operation> result;
    for (const auto& op : operations_) {
        if (std::holds_alternative<Drawn::Fill>(op) || std::holds_alternative<Drawn::Stroke>(op) ||
            std::holds_alternative<Drawn::DrawPDF>(op))
            result.push_back(op);
    }
    return result;
}

}  // namespace plataforma::simulada
