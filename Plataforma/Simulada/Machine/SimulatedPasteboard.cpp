/*
 * Ownership gates writing: clearContents takes it and copyFromOtherApp drops it; setString leaves
 * the change count alone, so a clear and a write count once.
 */
#include "Plataforma/Simulada/Machine/SimulatedPasteboard.h"

namespace plataforma::simulada {

void SimulatedPasteboard::clearContents() {
    text_.reset();
    ++changes_;
    owner_ = true;
}

bool SimulatedPasteboard::setString(const std::string& text) {
    if (!owner_) return false;
    text_ = text;
    return true;
}

void SimulatedPasteboard::copyFromOtherApp(std::string text) {
    ++changes_;
    text_ = std::move(text);
    owner_ = false;
}

}  // namespace plataforma::simulada
