#include "Tessela/FocoAnterior.h"

#include <utility>

#include "Plataforma/Platform.h"

namespace tessela {

using namespace plataforma;

void FocoAnterior::lembrar() {
    auto frente = sharedWorkspace().frontmostApplication();
    if (!frente) {
        anterior_.reset();
        return;
    }
    if (frente->processIdentifier() == processInfo().processIdentifier()) return;
    anterior_ = std::move(frente);
}

void FocoAnterior::devolver(const Window* fechando) {
    if (sharedApplication().activationPolicy() != ActivationPolicy::accessory) return;
    for (const Window* outra : sharedApplication().windows()) {
        if (outra == fechando || !outra->isVisible()) continue;
        if ((outra->styleMask() & WindowStyle::titled) != 0) return;
    }
    // Once the window is gone: the close may come from inside its own key or button handling.
    mainRunLoop().async([app = std::exchange(anterior_, nullptr)] {
        if (app && !app->isTerminated()) {
            sharedApplication().yieldActivationToApplication(*app);
            if (auto atual = sharedWorkspace().currentApplication())
                sharedWorkspace().activateFromApplication(*app, *atual, 0);
        } else {
            sharedApplication().hide();
        }
    });
}

}  // namespace tessela
