// What the pointer alone may do to the menu bar: a rest on the arrow shows the hidden icons (in
// the second bar, or by expanding in place until the pointer leaves the bar), leaving the bar puts
// back what the pointer opened, a scroll on the arrow toggles, a click in the bar hands a
// pointer-made expansion to the timed re-collapse, and in list mode a Command-drag is followed by
// a fresh collapse.

#include "Plataforma/Platform.h"
#include "Plataforma/WeakCapture.h"
#include "Velarim/AppDelegate/AppDelegate.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

namespace {

// The bar lays the items out again after a drag.
constexpr double esperaDepoisDoArraste = 0.5;

}  // namespace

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

void AppDelegate::mouseArrastouNaBarra() {
    // The person may have moved an item among its app's others, whose keys (by index) may then
    // name one another's: the pictures are taken again where the items now stand.
    if (!macOS27 && !recolhido) {
        mainRunLoop().after(esperaDepoisDoArraste,
                            weakly(shared_from_this(), [](AppDelegate& app) { app.fotografarVisiveis(); }));
        return;
    }
    // A drag in the bar can bring hidden apps back in list mode; collapse again if still collapsed.
    if (!macOS27 || !recolhido) return;
    mainRunLoop().after(0.6, weakly(shared_from_this(), [](AppDelegate& app) {
                            if (app.recolhido) app.recolher();
                        }));
}

std::optional<Screen> AppDelegate::telaDoMouse() const {
    if (!vigia) return std::nullopt;
    const Point p = vigia->posicaoDoMouse();
    for (const auto& tela : screens().screens())
        if (tela.frame.contains(p)) return tela;
    return std::nullopt;
}

}  // namespace velarim
