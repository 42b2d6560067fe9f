// quandri-sim: runs the real Quandri on a simulated Mac, plays a short tour or takes commands.

#include <cstdlib>
#include <iostream>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "Simulador/Programa.h"

namespace {

// A variable set to nothing comes back as an empty string, not as absent.
std::optional<std::string> variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? std::optional<std::string>(valor) : std::nullopt;
}

std::optional<std::string> homeDaConta() {
    long tamanho = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system states no size.
    std::vector<char> buffer(tamanho > 0 ? static_cast<std::size_t>(tamanho) : 16384);
    passwd conta{};
    passwd* achada = nullptr;
    // An account that is not found still returns 0, with `achada` left null, so both are tested.
    if (::getpwuid_r(::getuid(), &conta, buffer.data(), buffer.size(), &achada) != 0 || !achada ||
        !conta.pw_dir)
        return std::nullopt;
    // The fields of `conta` point into `buffer`, so the path is copied before the buffer goes.
    return std::string(conta.pw_dir);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    quandri_sim::Ambiente ambiente{variavel("HOME"), variavel("XDG_CACHE_HOME"), homeDaConta(),
                                   variavel("DISPLAY")};
    return quandri_sim::rodarSimulador(argumentos, ambiente, STDIN_FILENO, std::cout, std::cerr);
}
