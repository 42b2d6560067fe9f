#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/WeakCapture.h"

namespace velarim {

class AppDelegate;

// How the app hides the icons left of the arrow, chosen once at start-up: by the divider made long
// enough to push them off the screen (ModoDaBarrinha), or on macOS 27, where that hides nothing,
// through the system's list of apps allowed in the menu bar (ModoDaLista). The delegate keeps what
// both share (the arrow, the collapsed flag, the timer, the second bar) and hands each of these to
// the mode, which keeps its own state.
class ModoDeRecolher {
public:
    virtual ~ModoDeRecolher() = default;

    // What a launch does once the arrow exists: what an earlier run left hidden is given back, and a
    // later launch collapses.
    virtual void aoAbrir(bool primeiroUso) = 0;
    // A collapse request.
    virtual void recolher() = 0;
    // The mode's share of an expand, before the bar counts as expanded.
    virtual void abrir() = 0;
    // Everything hidden is given back: the app quits.
    virtual void devolver() = 0;
    // The app opens again in a new process through `reabrir`, which answers whether it will: nothing
    // stays pushed off the screen meanwhile, and without a new process the bar is as it was.
    virtual void aoReabrir(const std::function<bool()>& reabrir) = 0;

    // What the status menu shows of the mode: the header's count of what a collapse hides, whether
    // the list is still to be granted, and whether the divider may be put next to the clock.
    struct NoMenu {
        long escondidos = 0;
        bool faltaALista = false;
        bool divisaPertoDoRelogio = false;
    };
    virtual NoMenu noMenu() = 0;
    // The arrow's span, from the one its window shows now (absent while off the screen).
    virtual std::optional<plataforma::ClosedRange<plataforma::CGFloat>> trechoDaSeta(
        std::optional<plataforma::ClosedRange<plataforma::CGFloat>> naJanela) = 0;

    // The arrow stands in a new place while the bar is expanded.
    virtual void seguirASeta() = 0;
    // The defaults changed: the person may have Command-dragged the arrow.
    virtual void padroesMudaram() = 0;
    // A Command-drag in the bar ended.
    virtual void depoisDeArrastar() = 0;

    // The second bar: opened by a rest on the collapsed arrow, and a click on one of its icons.
    virtual void mostrarSegundaBarra() = 0;
    virtual void clicouNaSegundaBarra(const std::string& chave) = 0;
    // A click on the arrow while the second bar is open only closes it.
    virtual bool cliqueSoFechaASegundaBarra() const = 0;
    // An item pressed for the person once the bar shows it: how long the bar takes to lay it out,
    // how many more looks it is given before the press gives up, and whether an item found must
    // also have its window on screen.
    struct ParaApertar {
        double espera = 0;
        long olhadas = 0;
        bool soNaTela = false;
    };
    virtual ParaApertar paraApertar() const = 0;
};

// The mode of this Mac's system version, for the delegate that owns it.
std::unique_ptr<ModoDeRecolher> modoParaEsteMac(AppDelegate& app);

// A block for later that holds the delegate weakly, as every delayed block of the app does, and does
// nothing once the delegate is gone. A mode lives as long as its delegate, so the block may use it.
template <typename App, typename Bloco>
auto enquantoOAppViver(App& app, Bloco bloco) {
    return plataforma::weakly(app.shared_from_this(), [bloco = std::move(bloco)](App&, auto&&... argumentos) {
        bloco(std::forward<decltype(argumentos)>(argumentos)...);
    });
}

}  // namespace velarim
