#pragma once

// Stands for the general pasteboard, plain text only. As on a Mac, an app may write only after it
// has cleared the pasteboard (clearContents makes it the owner); a write without that fails and
// changes nothing. Every clear counts as a change (changeCount). Another app copying something
// takes the ownership away. Ownership is not tied to a process here: a new run of the app that
// cleared it last may still write.

#include <optional>
#include <string>

#include "Plataforma/Workspace.h"

namespace plataforma::simulada {

class SimulatedPasteboard final : public Pasteboard {
public:
    void clearContents() override;
    bool setString(const std::string& text) override;
    std::optional<std::string> string() const override { return text_; }

    long changeCount() const { return changes_; }
    // Another app puts text on the pasteboard.
    void copyFromOtherApp(std::string text);

private:
    std::optional<std::string> text_;
    long changes_ = 0;
    bool owner_ = false;
};

}  // namespace plataforma::simulada
