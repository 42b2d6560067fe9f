#pragma once

// The tours' steps as the person at the terminal follows them: each step's title, what it says,
// the menu bar and a picture at its end, and the storyboard of them all beside the pictures.

#include <ostream>
#include <string>

#include "Simulador/Maquina.h"
#include "Simulador/Roteiro.h"

namespace quandri_sim {

// Between the last app and the system's items, and between Wi-Fi and Bateria. The system's items
// keep their distance from the bar's right end, so these count from there, on any screen.
inline double xDaDireita(Maquina& maquina, double distancia) {
    return maquina.mac().menuBar().screenFrame().value_or(plataforma::Rect::make(0, 0, 1440, 900)).maxX() -
           distancia;
}
inline double xAntesDoSpotlight(Maquina& maquina) { return xDaDireita(maquina, 190); }
inline double xDepoisDoWiFi(Maquina& maquina) { return xDaDireita(maquina, 120); }
// Long enough for the app's watcher to take a stay as a rest on the arrow, and as a leave of the bar.
constexpr double repouso = 0.5;
constexpr double foraDaBarra = 1;

class Passos {
public:
    Passos(Maquina& maquina, std::ostream& saida) : maquina_(maquina), saida_(saida) {
        maquina_.aoDizer([this](std::string_view linha) { roteiro_.linha(linha); });
    }
    ~Passos() { maquina_.aoDizer({}); }
    Passos(const Passos&) = delete;
    Passos& operator=(const Passos&) = delete;

    void passo(const std::string& titulo) {
        saida_ << "\n── " << ++numero_ << ". " << titulo << " ──\n";
        roteiro_.passo(titulo);
    }
    void fim(const std::string& foto) {
        maquina_.esperarABarra();
        maquina_.mostrar();
        maquina_.fotografar(foto);
    }
    void diz(const std::string& texto) {
        saida_ << "  " << texto << "\n";
        roteiro_.linha(texto);
    }
    // The storyboard beside the pictures.
    void escreverRoteiro() {
        if (auto pagina = maquina_.escreverPagina("passeio", roteiro_.html()))
            saida_ << "\nThe whole tour on one page: " << pagina->string() << "\n";
    }

private:
    Roteiro roteiro_;
    Maquina& maquina_;
    std::ostream& saida_;
    int numero_ = 0;
};

inline const char* descricaoDaSeta(Maquina& maquina) {
    return maquina.mac().findItem("Esconder ícones") ? "Esconder ícones" : "Mostrar ícones escondidos";
}

inline bool recolhida(Maquina& maquina) {
    return maquina.mac().findItem("Mostrar ícones escondidos").has_value();
}

// The tour's last step: Command-Q in the status menu quits Quandri; then the storyboard. 0 when the
// app quit and every picture was written.
int sairComCommandQ(Passos& p, Maquina& maquina, std::ostream& saida);

// The tour's steps on macOS 27 once the app may use the list: a collapse through it, the second
// bar of the hidden apps and icons, a click that gives one back and presses it, and the expand.
int continuarNoMacOS27(Passos& p, Maquina& maquina, std::ostream& saida);

}  // namespace quandri_sim
