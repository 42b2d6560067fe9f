#pragma once

// The tours' steps as the person at the terminal follows them: what the person does, what it
// brings once the machine confirms it (or, plainly, that it could not happen and what shows
// instead), the lines said meanwhile, the menu bar and a picture at its end, and the storyboard of
// them all beside the pictures.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
    Passos(Maquina& maquina, std::ostream& saida);
    ~Passos();
    Passos(const Passos&) = delete;
    Passos& operator=(const Passos&) = delete;

    // Begins a step with what the person does. Its lines are held until the step ends, when its
    // title says what the step brought, checked on the machine first.
    void passo(std::string acao);
    // Ends the step: the bar is let settle, shown and pictured, then `afirmacao` (what the person
    // now sees) is said in the title when `verdade` holds; otherwise the step says it could not
    // happen and what shows instead.
    void fim(const std::string& foto, const std::string& afirmacao, const std::function<bool()>& verdade);
    // The same without a picture (the step pictured itself on the way).
    void concluir(const std::string& afirmacao, bool verdade);
    void diz(const std::string& texto);
    // The storyboard beside the pictures.
    void escreverRoteiro();

    int passos() const { return numero_; }
    int naoAconteceram() const { return naoAconteceram_; }

    // A text of the app as it shows it in the running app's language (the key when it is not running).
    std::string texto(std::string_view chave) const;
    // A choice of "Recolher sozinho" as its row reads: "Depois de 5 s".
    std::string depoisDe(long segundos) const;

private:
    void soltar(const std::string& titulo);

    Roteiro roteiro_;
    Maquina& maquina_;
    std::ostream& saida_;
    std::string acao_;
    std::string retido_;
    bool aberto_ = false;
    int numero_ = 0;
    int naoAconteceram_ = 0;
};

// The description the arrow goes by now, in the running app's language, for the person's gestures.
std::string descricaoDaSeta(Maquina& maquina);

// Chooses the path in the status menu the arrow opens; whether it was chosen.
bool escolherNoMenuDeStatus(Maquina& maquina, const std::vector<std::string>& caminho);
// With the bar expanded, lets it collapse by itself first, and says so.
void recolherSozinhaPrimeiro(Passos& p, Maquina& maquina);

// The tour's last step: Command-Q in the status menu quits Quandri; then the storyboard. 0 when the
// app quit and every picture was written.
int sairComCommandQ(Passos& p, Maquina& maquina, std::ostream& saida);

}  // namespace quandri_sim
