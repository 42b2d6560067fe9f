#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Plataforma/Simulada/Machine/SimulatedMac.h"

namespace quandri_sim {

// What happens on the simulated Mac without a line of the simulator's saying so: a run of the app
// that starts, quits, crashes or relaunches itself, the About panel, the update window or one of
// the app's own windows (the welcome window) opening,
// and an older copy of it asked to quit, quitting or
// forced, what the app hands to other apps (an e-mail Mail opens, a link the system opens). Each is said
// once, as it is seen; the machine is looked at after every command, between the tasks of a wait, and before
// each of the app's log lines, so a new run is announced before what it logs.
class Anuncios {
public:
    using Diz = std::function<void(std::string_view linha)>;

    Anuncios(plataforma::simulada::SimulatedMac& mac, Diz diz) : mac_(mac), diz_(std::move(diz)) {}

    void olhar();
    // Adds how to close a window to the lines that show it (the interactive mode's commands).
    void comDicas(bool dicas) { dicas_ = dicas; }

private:
    void olharOsProcessos();
    void olharAsJanelas();
    void olharOsOutrosApps();
    void olharAsCopias();

    plataforma::simulada::SimulatedMac& mac_;
    Diz diz_;
    bool dicas_ = false;
    // The last run whose start, and whose end, have been said (runs are numbered from 1).
    int iniciosDitos_ = 0;
    int finsDitos_ = 0;
    // The run whose windows were counted, and how many of its panels and update windows were said.
    int runDasJanelas_ = 0;
    std::size_t paineisDitos_ = 0;
    std::size_t janelasDeAtualizacaoDitas_ = 0;
    // The app's own windows said while they stay on the screen; one shown again is said again.
    std::set<const void*> janelasDoAppDitas_;
    // The machine's records of e-mails composed and links opened, as far as they were said.
    std::size_t emailsDitos_ = 0;
    std::size_t linksDitos_ = 0;
    // The older copies of the app: by process, how many requests to quit, and whether its end, were said.
    std::map<int, std::pair<std::size_t, bool>> copiasDitas_;
};

// "English (en)", "Portuguese (pt-BR)"; a code the app has no table for as it is.
std::string nomeDoIdioma(std::string_view codigo);
// "0.5 s", "3 s": to three digits.
std::string segundos(double s);
// "SIGKILL" for 9, and so on; "signal N" for one without a usual name.
std::string nomeDoSinal(int sinal);

}  // namespace quandri_sim
