#include "Plataforma/Simulada/Machine/SimulatedPasteboard.h"

namespace plataforma::simulada {

void SimulatedPasteboard::clearContents() {
    texto_.reset();
    ++mudancas_;
    dono_ = true;
}

bool SimulatedPasteboard::setString(const std::string& text) {
    if (!dono_) return false;
    texto_ = text;
    return true;
}

void SimulatedPasteboard::copyFromOtherApp(std::string text) {
    ++mudancas_;
    texto_ = std::move(text);
    dono_ = false;
}

}  // namespace plataforma::simulada
