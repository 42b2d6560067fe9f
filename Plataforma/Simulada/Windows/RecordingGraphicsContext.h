#pragma once

// Stands for a graphics context that a test looks into: instead of putting pixels anywhere it
// keeps every call, in order, with the state it was made in (the current fill or stroke colour,
// the shadow, how many saved states deep), so a test can say "filled this rounded rect in black".
// Colours and shadows are saved and restored with the graphics state, as on a real context; a
// restore without a matching save is recorded and changes nothing.

#include <optional>
#include <variant>
#include <vector>

#include "Plataforma/Drawing.h"

namespace plataforma::simulada {

struct Drawn {
    // Depth is the number of saved states after the call.
    struct SaveGState {
        int depth = 0;
        friend bool operator==(const SaveGState&, const SaveGState&) = default;
    };
    struct RestoreGState {
        int depth = 0;
        friend bool operator==(const RestoreGState&, const RestoreGState&) = default;
    };
    struct SetFillColor {
        Color color;
        friend bool operator==(const SetFillColor&, const SetFillColor&) = default;
    };
    struct SetStrokeColor {
        Color color;
        friend bool operator==(const SetStrokeColor&, const SetStrokeColor&) = default;
    };
    struct SetShadow {
        Shadow shadow;
        friend bool operator==(const SetShadow&, const SetShadow&) = default;
    };
    struct Fill {
        Path path;
        Color color;
        std::optional<Shadow> shadow;
        int depth = 0;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    struct Stroke {
        Path path;
        StrokeStyle style;
        Color color;
        std::optional<Shadow> shadow;
        int depth = 0;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };
    struct DrawPDF {
        Data document;
        Rect into;
        CGFloat fraction = 1;
        std::optional<Shadow> shadow;
        int depth = 0;
        friend bool operator==(const DrawPDF&, const DrawPDF&) = default;
    };
    using Operation = std::variant<SaveGState, RestoreGState, SetFillColor, SetStrokeColor, SetShadow, Fill,
                                   Stroke, DrawPDF>;
};

class RecordingGraphicsContext final : public GraphicsContext {
public:
    void saveGState() override;
    void restoreGState() override;
    void setFillColor(Color color) override;
    void setStrokeColor(Color color) override;
    void setShadow(const Shadow& shadow) override;
    void fill(const Path& path) override;
    void stroke(const Path& path, const StrokeStyle& style) override;
    void drawPDF(const Data& document, Rect into, CGFloat fraction) override;

    const std::vector<Drawn::Operation>& operations() const { return operations_; }
    // Only the operations that put something on the page, in order.
    std::vector<Drawn::Operation> marks() const;
    int depth() const { return static_cast<int>(saved_.size()); }

private:
    // What a real context keeps in its graphics state; a new context fills and strokes in black.
    struct State {
        Color fill = Color::black();
        Color stroke = Color::black();
        std::optional<Shadow> shadow;
    };
    State state_;
    std::vector<State> saved_;
    std::vector<Drawn::Operation> operations_;
};

}  // namespace plataforma::simulada
