// Collapsing and expanding through the mode, the automatic re-collapse, and the clicks on the app's
// own items.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::clicouNoBotao() {
    auto evento = sharedApplication().currentEvent();
    if (!evento || evento->type != EventType::rightMouseUp) {
        alternar();
        return;
    }
    // The menu is detached again when it closes, so a later left click reaches this action. The
    // click tracks the menu until it closes and the chosen action has run, and that action may
    // replace the arrow: the item is held until the click returns.
    auto seta = botao;
    // The strip and its balloon would stay up behind the menu, at the status level.
    segunda.fechar();
    seta->setMenu(montarMenu());
    seta->button()->performClick();
}

void AppDelegate::alternar() {
    if (modo_->cliqueSoFechaASegundaBarra() && segunda.painelVisivel()) {
        segunda.fechar();
        return;
    }
    if (recolhido) {
        abrir();
    } else {
        recolher();
    }
}

void AppDelegate::recolher() { modo_->recolher(); }

void AppDelegate::abrir() {
    diario().log("abrir");
    ++pedidoDeMostrar;
    segunda.fechar();
    modo_->abrir();
    recolhido = false;
    atualizarSeta();
    programarRecolher();
}

void AppDelegate::programarRecolher() {
    if (timer) timer->invalidate();
    timer.reset();
    if (!prefs.recolherDepois) return;
    timer = mainRunLoop().scheduledTimer(static_cast<double>(*prefs.recolherDepois), false,
                                         weakly(shared_from_this(), [](AppDelegate& app, Timer&) {
                                             if (app.recolhido) return;
                                             // The pointer on the bar or an open menu means the user is still
                                             // at it: start over.
                                             bool ocupado = (app.vigia && app.vigia->local().naBarra) ||
                                                            algumMenuAberto();
                                             if (ocupado) {
                                                 app.programarRecolher();
                                             } else {
                                                 app.recolher();
                                             }
                                         }));
}

void AppDelegate::restartarRecolherPendente() {
    if (!recolhido && timer && timer->isValid()) programarRecolher();
}

}  // namespace velarim
