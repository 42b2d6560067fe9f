#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quandri_sim {

// What the simulator takes from its environment to find the person's folders.
struct Ambiente {
    // $HOME and $XDG_CACHE_HOME, when set.
    std::optional<std::string> home;
    std::optional<std::string> cache;
    // The account's home folder, as the user database has it.
    std::optional<std::string> homeDaConta;
    // $DISPLAY, for the window mode.
    std::optional<std::string> display = std::nullopt;
};

// The whole of quandri-sim: reads the command line (without the program's name), prepares its
// folders and plays the tour or takes commands from the file descriptor `entrada`. Answers the exit
// status: 0, 1 when something failed, 2 for a bad command line.
int rodarSimulador(const std::vector<std::string>& argumentos, const Ambiente& ambiente, int entrada,
                   std::ostream& saida, std::ostream& erros);

}  // namespace quandri_sim
