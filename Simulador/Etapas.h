#pragma once

// The tours as tables of steps: each step says when it happens, what the person does, the picture
// at its end and what it checks, and one loop plays them through `Passos`.

#include <concepts>
#include <iosfwd>
#include <span>
#include <string>

#include "Simulador/Maquina.h"
#include "Simulador/Passos.h"

namespace quandri_sim {

// What a tour's steps share: the machine and the person, and what a step leaves for its check or for
// a later step.
struct Passeio {
    Passos& p;
    Maquina& maquina;
    plataforma::simulada::SimulatedMac& mac;
    plataforma::simulada::Person& pessoa;
    bool primeiraVez;
    bool boasVindas = false;
    // The step's gesture went through (each step starts without).
    bool feito = false;
    // The picture of the second bar the pointer went onto to click it, by its name.
    std::string naFoto{};
    bool recolhidaAntes = false;

    // An alert the tour did not plan for takes its default button, as a person who reads it would.
    void alertasSemPlano();
};

// What a step says: a text whose braces hold the app's own texts, "\"{Como usar…}\" in the status
// menu", each as the running app shows it; or, where it tells what the step found, made then.
class Texto {
public:
    constexpr Texto() = default;
    constexpr Texto(const char* modelo) : modelo_(modelo) {}
    template <std::invocable<Passeio&> Feito>
    constexpr Texto(Feito feito) : feito_(static_cast<std::string (*)(Passeio&)>(feito)) {}

    explicit operator bool() const { return modelo_ || feito_; }
    std::string em(Passeio& t) const;

private:
    const char* modelo_ = nullptr;
    std::string (*feito_)(Passeio&) = nullptr;
};

// A step of a tour: when it happens (always, without), what the person does as its title says it,
// their gestures and the machine's time, then the picture at its end and what the person now sees,
// checked on the machine. A step without a picture shows the bar itself on the way; without a
// title, it is something done between two steps.
struct Etapa {
    bool (*quando)(Passeio&) = nullptr;
    Texto titulo{};
    void (*faz)(Passeio&) = nullptr;
    const char* foto = nullptr;
    Texto afirmacao{};
    bool (*confere)(Passeio&) = nullptr;
};

void seguir(Passeio& t, std::span<const Etapa> etapas);

// Quandri quits and is opened again; the tour waits that many seconds for its launch.
void sairEAbrirDeNovo(Passeio& t, double espera);

// "Usar a segunda barra", as the app reads it: on unless the person switched it off.
bool segundaBarraLigada(plataforma::simulada::SimulatedMac& mac);
// Switches the second bar on in the status menu, saying so, when it is off.
void ligarASegundaBarra(Passeio& t);

// The shortcut ⌃⌥⌘H recorded in the status menu's recorder, then pressed: `feito` when the
// defaults keep it, and `recolhidaAntes` how the bar was before the press.
void gravarEApertarOAtalho(Passeio& t);

// The tour's steps on macOS 27 once the app may use the list: a collapse through it, the second
// bar of the hidden apps and icons, a click that gives one back and presses it, the expand and the
// shortcut; then Command-Q.
int continuarNoMacOS27(Passeio& t, std::ostream& saida);

}  // namespace quandri_sim
