// quandri-sim: runs the real Quandri on a simulated Mac, plays a short tour or takes commands.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "Simulador/Interativo.h"
#include "Simulador/Maquina.h"
#include "Simulador/Passeio.h"

namespace {

constexpr auto uso = R"(Usage: quandri-sim [options]
  --home DIR         the simulated Mac's home folder, kept between runs
                     (default: $XDG_CACHE_HOME/quandri-sim or ~/.cache/quandri-sim)
  --pictures DIR     where the pictures go (default: DIR-of-home/pictures)
  --interactive      take commands from standard input instead of playing the tour
  --real-time        in the interactive mode, let the wall clock drive the virtual one
  --no-screen-recording
                     the person has not allowed screen recording
  --language LANG    the simulated Mac's language (pt-BR or en)
  --fresh            start with an empty home folder
  --help             this text
)";

std::filesystem::path casaPadrao() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "quandri-sim";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "quandri-sim";
    return std::filesystem::temp_directory_path() / "quandri-sim";
}

}  // namespace

int main(int argc, char** argv) {
    quandri_sim::Opcoes opcoes;
    bool limpar = false;
    std::optional<std::filesystem::path> casa, fotos;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto valor = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--help") {
            std::cout << uso;
            return 0;
        } else if (a == "--interactive") {
            opcoes.interativo = true;
        } else if (a == "--real-time") {
            opcoes.tempoReal = true;
        } else if (a == "--no-screen-recording") {
            opcoes.gravacaoDeTela = false;
        } else if (a == "--fresh") {
            limpar = true;
        } else if (a == "--home" || a == "--pictures" || a == "--language") {
            auto v = valor();
            if (!v) {
                std::cerr << "quandri-sim: " << a << " needs a value\n" << uso;
                return 2;
            }
            if (a == "--home") casa = *v;
            if (a == "--pictures") fotos = *v;
            if (a == "--language") opcoes.idiomaDoSistema = *v;
        } else {
            std::cerr << "quandri-sim: unknown option " << a << "\n" << uso;
            return 2;
        }
    }
    opcoes.casa = casa.value_or(casaPadrao() / "home");
    opcoes.fotos = fotos.value_or(opcoes.casa.parent_path() / "pictures");

    std::error_code erro;
    if (limpar) std::filesystem::remove_all(opcoes.casa, erro);
    std::filesystem::create_directories(opcoes.casa, erro);
    if (erro) {
        std::cerr << "quandri-sim: cannot use " << opcoes.casa << ": " << erro.message() << "\n";
        return 1;
    }
    std::cout << "Simulated home folder: " << opcoes.casa.string() << "\n"
              << "Pictures: " << opcoes.fotos.string() << "\n";

    quandri_sim::Maquina maquina(opcoes, std::cout);
    if (opcoes.interativo) return quandri_sim::conversar(maquina, std::cin, std::cout, opcoes.tempoReal);
    return quandri_sim::passear(maquina, std::cout);
}
