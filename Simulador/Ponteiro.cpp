// The pointer's commands: moving it, resting, scrolling, clicking and Command-dragging where it is.
// They are the gestures the app's event monitors see, unlike "click" and "drag", which act on an
// item directly. Points are typed from the top-left corner of the screen with the menu bar, y down,
// as a person reads the screen; the machine keeps them with the origin at the bottom left, y up.

#include "Simulador/Ponteiro.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Simulador/Interativo.h"
#include "Simulador/Listas.h"
#include "Simulador/Textos.h"
#include "Velarim/AppDelegate/AppDelegate.h"

namespace quandri_sim {

using plataforma::Point;

namespace {

// A Command-drag with the pointer takes this long from the press to the release.
constexpr double duracaoDoArraste = 0.3;
// Both limits are inclusive and hold for either sign: "scroll" takes -50 to 50 and "swipe" -2000
// to 2000. The messages are built from the same constants, so a change here keeps text and check
// together.
constexpr int entalhesMaximos = 50;
constexpr double deslizeMaximo = 2000;

// The static_cast makes no run-time check, so this holds only while the machine's screens are a
// SimulatedScreens. An empty answer has to be handled by the caller, as pontoNaTela does.
std::optional<plataforma::Screen> telaDaBarra(plataforma::simulada::SimulatedMac& mac) {
    return static_cast<const plataforma::simulada::SimulatedScreens&>(mac.screens()).originScreen();
}

// 1262.5 stays 1262.5, 1300.0 is 1300.
std::string numero(double valor) {
    // Rounds to one decimal, so 12.34 gives "12.3". The size test keeps the position given to
    // compare from wrapping below zero. A tiny negative such as -0.04 prints as "-0.0", loses its
    // ".0" and is then turned from "-0" into "0".
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f", valor);
    std::string s = texto;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

// Cuts at the first space or tab and leaves the rest, without its leading blanks, in `segundo`:
// "10 20 30" answers "10" and leaves "20 30". `segundo` is a view into the caller's text, so that
// text must outlive it. A text that begins with a blank answers an empty word.
std::string separarEmDois(std::string_view texto, std::string_view& segundo) {
    auto espaco = texto.find_first_of(" \t");
    if (espaco == std::string_view::npos) {
        segundo = {};
        return std::string(texto);
    }
    // When the blank is the last character, espaco + 1 equals the size, which substr accepts and
    // answers with an empty view.
    segundo = texto.substr(espaco + 1);
    while (!segundo.empty() && (segundo.front() == ' ' || segundo.front() == '\t')) segundo.remove_prefix(1);
    return std::string(texto.substr(0, espaco));
}

}  // namespace

std::vector<std::string> linhasDoPonteiro(plataforma::simulada::SimulatedMac& mac) {
    const Point p = mac.person().pointerLocation();
    const auto& telas = mac.screens().screens();
    std::string onde = "off every screen";
    for (std::size_t i = 0; i < telas.size(); ++i) {
        const auto& f = telas[i].frame;
        if (!f.contains(p)) continue;
        // Undoes the conversion in pontoNaTela: on a screen whose frame runs from y 0 to 900, a
        // pointer kept at y 890 is shown as y 10. The first screen that contains the pointer is
        // the one named.
        onde = "x " + numero(p.x - f.minX()) + ", y " + numero(f.maxY() - p.y) + " on screen " +
               std::to_string(i + 1) + " (" + numero(f.width()) + " × " + numero(f.height()) +
               ", counted from its top-left corner)";
        break;
    }
    std::string sobre;
    for (const auto& item : mac.statusItems()) {
        const auto& r = item.frame;
        // The right edge is left out, so on the border between two touching items just the
        // right-hand one matches. The top edge is kept in, because a pointer typed at Y 0 lies
        // exactly on the screen's maxY and must still count as over an item that reaches up there.
        if (!item.visible || !item.onScreen || p.x < r.minX() || p.x >= r.maxX() || p.y < r.minY() ||
            p.y > r.maxY())
            continue;
        const auto& nome = item.title.empty() ? item.description : item.title;
        // There is no break, so if frames overlap the last matching item with a name is the one
        // reported. An item with neither title nor description leaves the text as it was.
        if (!nome.empty()) sobre = ", over the item " + citar(nome);
    }
    std::vector<std::string> linhas{"pointer: " + onde + sobre};

    std::shared_ptr<velarim::AppDelegate> app;
    // The application is asked for only while it runs, and the cast gives null for a delegate of
    // another type. The shared pointer keeps the delegate alive while its fields are read below.
    if (auto* aplicacao = mac.isRunning() ? mac.application() : nullptr)
        app = std::dynamic_pointer_cast<velarim::AppDelegate>(aplicacao->delegate());
    if (!app || !app->vigia) {
        linhas.emplace_back("Quandri's pointer watcher: not running");
        return linhas;
    }
    const auto local = app->vigia->local();
    // naBarra is tested first, so nosIcones matters only for a pointer already in the bar.
    std::string visto = !local.naBarra    ? "off the menu bar"
                        : local.nosIcones ? "in the menu bar, on the arrow"
                                          : "in the menu bar, not on the arrow";
    linhas.push_back("Quandri's pointer watcher: " + visto);
    if (app->abertoPeloMouse && !app->recolhido)
        linhas.emplace_back("  the pointer expanded the bar: it collapses once the pointer leaves the bar");
    return linhas;
}

// Reads "X Y" and answers the point in the machine's coordinates. Whatever the refusal, recusar
// has already been called with the reason, so callers just return nadaMais and add no message.
std::optional<Point> Interativo::pontoNaTela(std::string_view argumentos) {
    auto tela = telaDaBarra(maquina_.mac());
    if (!tela) {
        recusar(std::string(comando_) + ": the machine has no screen for the pointer.");
        return std::nullopt;
    }
    const auto& f = tela->frame;
    const std::string faixa =
        "X from 0 to " + numero(f.width()) + " and Y from 0 to " + numero(f.height()) +
        ", in points from the top-left corner of the screen (the menu bar is Y 0 to 24)";
    std::string_view resto;
    auto textoX = separarEmDois(argumentos, resto);
    // The second split exists to catch a third word: "10 20 30" leaves "30" in `depois` and is
    // refused, while a trailing blank leaves it empty and passes.
    std::string_view depois;
    auto textoY = separarEmDois(resto, depois);
    if (textoX.empty() || textoY.empty()) {
        recusar(std::string(comando_) + ": needs X and Y, " + faixa);
        return std::nullopt;
    }
    if (!depois.empty()) {
        recusar(std::string(comando_) + ": takes only X and Y, " + faixa + "; got " + citar(argumentos));
        return std::nullopt;
    }
    auto x = lerNumero(textoX);
    auto y = lerNumero(textoY);
    // Each optional is tested before it is read. Both ends of the range are accepted, so 0 and the
    // full width or height are valid.
    if (!x || *x < 0 || *x > f.width() || !y || *y < 0 || *y > f.height()) {
        recusar(std::string(comando_) + ": " + faixa + "; got " + citar(argumentos));
        return std::nullopt;
    }
    // Adds the screen's own origin and flips y: with a frame that starts at x 0 and has its top at
    // 900, "100 10" becomes the point (100, 890).
    return Point{f.minX() + *x, f.maxY() - *y};
}

// Answers nothing when no menu is open, otherwise the result of the refusal for the caller to
// return. Gestures call it before they touch the pointer, so a refused command leaves the pointer
// where it was.
std::optional<Interativo::Resultado> Interativo::semGestoNoMenu() {
    if (!maquina_.mac().person().openMenu()) return std::nullopt;
    return recusar(std::string(comando_) +
                   ": a menu is open; choose in it or \"close-menu\" first (the pointer's gestures "
                   "work on the bar and the screen).");
}

Interativo::Resultado Interativo::apontar(std::string_view argumentos) {
    if (auto r = semGestoNoMenu()) return *r;
    auto ponto = pontoNaTela(argumentos);
    if (!ponto) return Resultado::nadaMais;
    maquina_.mac().person().movePointer(*ponto);
    return Resultado::feito;
}

Interativo::Resultado Interativo::apontarSeta(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    if (auto r = semGestoNoMenu()) return *r;
    // The arrow must be on the screen before the pointer is sent to it by its description; either
    // failure ends in the same answer, setaFora.
    if (!setaNaTela() || !maquina_.mac().person().movePointerOnto(descricaoDaSeta())) return setaFora();
    return Resultado::feito;
}

Interativo::Resultado Interativo::apontarItem(std::string_view argumentos) {
    if (auto r = semGestoNoMenu()) return *r;
    auto& mac = maquina_.mac();
    if (argumentos.empty())
        return recusar("point-item: needs the text of an item on the screen: " + listar(itensNaTela(mac)));
    // The typed text is first matched against the items on the screen, and the name found is what
    // the pointer is sent to. The move can fail too, so both cases share one refusal.
    const auto nome = nomeDigitado(argumentos, itensNaTela(mac));
    if (!nome || !mac.person().movePointerOnto(*nome))
        return recusar("point-item: no item " + citar(argumentos) +
                       " shows on the screen; the items on it are: " + listar(itensNaTela(mac)));
    return Resultado::feito;
}

// Unlike the gestures, this does not ask semGestoNoMenu, so time can pass while a menu is open.
// Zero is accepted.
Interativo::Resultado Interativo::descansar(std::string_view argumentos) {
    const std::string faixa = "a number of seconds from 0 to 86400 (one day)";
    if (argumentos.empty()) return recusar("rest: needs N, " + faixa);
    auto s = lerNumero(argumentos);
    if (!s || *s < 0 || *s > esperaMaxima)
        return recusar("rest: N must be " + faixa + "; got " + citar(argumentos));
    // A hand that keeps still makes no events: time passes, as in "wait", and what the app does
    // meanwhile (a rest on the arrow, say) is said as it happens.
    maquina_.esperar(*s);
    return Resultado::feito;
}

Interativo::Resultado Interativo::rolarARoda(std::string_view argumentos) {
    if (auto r = semGestoNoMenu()) return *r;
    const std::string faixa = "a whole number of notches from -" + std::to_string(entalhesMaximos) + " to " +
                              std::to_string(entalhesMaximos) +
                              ", not 0 (positive scrolls up, negative down)";
    if (argumentos.empty()) return recusar("scroll: needs N, " + faixa);
    auto n = lerNumero(argumentos);
    // The trunc test refuses fractions such as 2.5. With the limit of 50 it makes the cast to int
    // below exact.
    if (!n || *n != std::trunc(*n) || *n == 0 || std::abs(*n) > entalhesMaximos)
        return recusar("scroll: N must be " + faixa + "; got " + citar(argumentos));
    maquina_.mac().person().scrollWheel(static_cast<int>(*n));
    return Resultado::feito;
}

Interativo::Resultado Interativo::deslizar(std::string_view argumentos) {
    if (auto r = semGestoNoMenu()) return *r;
    const std::string faixa = "a distance in points from -" + numero(deslizeMaximo) + " to " +
                              numero(deslizeMaximo) + ", not 0 (positive scrolls up, negative down)";
    if (argumentos.empty()) return recusar("swipe: needs D, " + faixa);
    auto d = lerNumero(argumentos);
    // A swipe may have a fraction, so there is no whole-number test here as there is in
    // rolarARoda.
    if (!d || *d == 0 || std::abs(*d) > deslizeMaximo)
        return recusar("swipe: D must be " + faixa + "; got " + citar(argumentos));
    maquina_.mac().person().swipe(*d);
    return Resultado::feito;
}

Interativo::Resultado Interativo::arrastarComComando(std::string_view argumentos) {
    if (auto r = semGestoNoMenu()) return *r;
    // The target is read before any key or button goes down, so a refused point leaves nothing
    // held.
    auto ponto = pontoNaTela(argumentos);
    if (!ponto) return Resultado::nadaMais;
    auto& pessoa = maquina_.mac().person();
    // Command goes down before the button and comes up after it, so both the press and the release
    // happen with the key held. The press lands where the pointer already is, and the typed point
    // is where the button is let go.
    pessoa.holdCommand();
    pessoa.pressButton();
    pessoa.movePointer(*ponto, duracaoDoArraste);
    pessoa.releaseButton();
    pessoa.releaseCommand();
    return Resultado::feito;
}

Interativo::Resultado Interativo::clicarAqui(std::string_view argumentos) {
    if (auto r = semArgumentos(argumentos)) return *r;
    if (auto r = semGestoNoMenu()) return *r;
    maquina_.mac().person().clickButton();
    return Resultado::feito;
}

}  // namespace quandri_sim
