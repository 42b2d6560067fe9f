#pragma once

#include <memory>

#include "Plataforma/RunningApplication.h"
#include "Plataforma/Windows.h"

namespace tessela {

// The app the person worked in before an accessory app's window took the focus, given the focus
// back when that window closes. macOS 14's activation is cooperative: the focus goes back only
// through a yield the app makes while it is in front.
class FocoAnterior {
public:
    // Before the app brings itself forward: the front app. With the app itself in front (another of
    // its windows has the focus), the one remembered before stays. A hand-back still waiting is
    // called off, and its app is the one remembered.
    void lembrar();
    // The window is closing: the focus goes back to the app remembered, or, when there was none or it
    // quit meanwhile, the app hides so that the system gives it to the next one. Another titled
    // window of the app on the screen keeps the focus, and only an accessory app gives it away.
    void devolver(const plataforma::Window* fechando);

private:
    // Handed back once the window is gone, unless the app comes forward again first.
    struct Devolucao {
        std::shared_ptr<plataforma::RunningApplication> app;
        bool cancelada = false;
        bool feita = false;
    };

    std::shared_ptr<plataforma::RunningApplication> anterior_;
    std::shared_ptr<Devolucao> pendente_;
};

}  // namespace tessela
