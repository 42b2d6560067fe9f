// What the pointer alone may do to the menu bar: a rest on the arrow shows the hidden icons (in
// the second bar, or by expanding in place until the pointer leaves the bar), leaving the bar puts
// back what the pointer opened, a scroll on the arrow toggles, a click in the bar hands a
// pointer-made expansion to the timed re-collapse, and a Command-drag is the mode's to follow.

#include "Plataforma/Platform.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

void AppDelegate::mouseParouNosIcones() {
    diario().log("mouse parou nos ícones");
    if (!recolhido || !prefs.mostrarAoPassar) return;
    if (prefs.segundaBarra && privacy().accessibilityTrusted()) {
        mostrarSegundaBarra();
        return;
    }
    // In place: the expansion lasts while the pointer stays in the bar, so no timer runs.
    abrir();
    if (timer) timer->invalidate();
    timer.reset();
    abertoPeloMouse = true;
}

void AppDelegate::mouseSaiuDaBarra() {
    diario().log("mouse saiu da barra (aberto pelo mouse: %{bool,public}d)", abertoPeloMouse);
    if (segunda.painelVisivel()) segunda.fechar();
    if (abertoPeloMouse && !recolhido) recolher();
}

void AppDelegate::mouseRolouNosIcones() {
    diario().log("rolou nos ícones");
    if (!prefs.mostrarAoRolar) return;
    if (recolhido) {
        abrir();
    } else {
        recolher();
    }
}

void AppDelegate::mouseClicouNaBarra() {
    diario().log("clicou na barra");
    if (!abertoPeloMouse) return;
    abertoPeloMouse = false;
    programarRecolher();
}

void AppDelegate::mouseArrastouNaBarra() { modo_->depoisDeArrastar(); }

std::optional<Screen> AppDelegate::telaDoMouse() const {
    if (!vigia) return std::nullopt;
    const Point p = vigia->posicaoDoMouse();
    for (const auto& tela : screens().screens())
        if (tela.frame.contains(p)) return tela;
    return std::nullopt;
}

}  // namespace velarim
