/*
 * Remembers the app that was in front and later gives it the focus from a block queued on the main
 * run loop. lembrar has to run before this app activates itself, and devolver while the window
 * closes. They share a Devolucao record, through which a new lembrar can cancel a hand-back that
 * has not run yet.
 */
#include "Tessela/FocoAnterior.h"

#include <utility>

#include "Plataforma/Platform.h"

namespace tessela {

using namespace plataforma;

void FocoAnterior::lembrar() {
    // A record already marked feita has done its work, so it is dropped and its app is not taken
    // back.
    if (auto pendente = std::exchange(pendente_, nullptr); pendente && !pendente->feita) {
        pendente->cancelada = true;
        anterior_ = std::move(pendente->app);
    }
    auto frente = sharedWorkspace().frontmostApplication();
    if (!frente) {
        anterior_.reset();
        return;
    }
    if (frente->processIdentifier() == processInfo().processIdentifier()) return;
    anterior_ = std::move(frente);
}

// Both early returns leave anterior_ as it is, so a later close can still use it.
void FocoAnterior::devolver(const Window* fechando) {
    if (sharedApplication().activationPolicy() != ActivationPolicy::accessory) return;
    for (const Window* outra : sharedApplication().windows()) {
        // The closing window may still be listed as visible, so it is skipped by pointer and can't
        // count as a reason to keep the focus.
        if (outra == fechando || !outra->isVisible()) continue;
        if ((outra->styleMask() & WindowStyle::titled) != 0) return;
    }
    // Once the window is gone: the close may come from inside its own key or button handling.
    auto pendente = std::make_shared<Devolucao>(Devolucao{.app = std::exchange(anterior_, nullptr)});
    pendente_ = pendente;
    // The block holds the record and not this, so it stays valid if the FocoAnterior is destroyed
    // first.
    mainRunLoop().async([pendente] {
        if (pendente->cancelada) return;
        pendente->feita = true;
        const auto& app = pendente->app;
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
