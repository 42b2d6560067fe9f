#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace quandri_sim {

// One of the small files the simulator keeps in its folders (the home's mark, the list of
// pictures), read as the simulated Mac reads every file: opened once without blocking and without
// following a link, and read only when it is a regular file within the limit. A FIFO, a device, a
// folder or a link planted under its name is refused, never waited on or read without end.
struct ArquivoDoSimulador {
    enum class Resultado { lido, ausente, recusado };
    Resultado resultado = Resultado::ausente;
    std::string conteudo;
    // For a refused one, what is wrong, to follow its path: "is a link", "is not a regular file (a
    // FIFO)", "is larger than 4096 bytes", "cannot be read (Permission denied, errno 13)".
    std::string problema;
};

ArquivoDoSimulador lerArquivoDoSimulador(const std::filesystem::path& caminho, std::size_t limite);

}  // namespace quandri_sim
