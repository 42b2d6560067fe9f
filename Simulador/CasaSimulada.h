#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "Simulador/Trava.h"

namespace quandri_sim {

// The simulated Mac's home folder on the person's disk. The simulator writes into it (and --fresh
// removes what it wrote), so it takes only a folder it made itself: one it created, found empty, or
// marked on an earlier run with the mark's own words. It never takes the root, the person's own
// home, or a folder that holds someone else's files; and it holds the folder's lock for as long as
// it runs. --fresh waits for no one: while another simulator holds a folder inside, it refuses.
struct PedidoDeCasa {
    std::filesystem::path pasta;
    // The simulator's own default folder in its cache, taken even when an older simulator left it
    // unmarked (unless it, or the cache folder holding it, is a link).
    bool padrao = false;
    bool limpar = false;
    // The person's home folders ($HOME and the account's), never taken.
    std::vector<std::filesystem::path> casasDaPessoa;
};

struct CasaAberta {
    // Absolute, with links and ".." resolved.
    std::filesystem::path pasta;
    Trava trava;
    // What --fresh found in the home and left, as the simulator did not make it.
    std::vector<std::filesystem::path> deixados;
};

constexpr const char* marcaDaCasa = ".quandri-sim-home";

// The folder ready for the machine, or a message saying why it was refused.
std::variant<CasaAberta, std::string> abrirCasa(const PedidoDeCasa& pedido);

// The path as the system resolves it: absolute, links and ".." resolved as far as it exists.
std::filesystem::path resolver(const std::filesystem::path& caminho);

}  // namespace quandri_sim
