// The mouse over the menu bar. The gestures' handlers arrive with the mouse-driven showing; only
// the Command-drag's list-mode re-collapse is part of start-up.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"

namespace velarim {

void AppDelegate::mouseParouNosIcones() {}

void AppDelegate::mouseSaiuDaBarra() {}

void AppDelegate::mouseRolouNosIcones() {}

void AppDelegate::mouseClicouNaBarra() {}

void AppDelegate::mouseArrastouNaBarra() {
    // A drag in the bar can bring hidden apps back in list mode; collapse again if still collapsed.
    if (!macOS27 || !recolhido) return;
    plataforma::mainRunLoop().after(0.6, plataforma::weakly(shared_from_this(), [](AppDelegate& app) {
                                        if (app.recolhido) app.recolher();
                                    }));
}

}  // namespace velarim
