#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

namespace quandri_sim {

// One simulator at a time per folder: an advisory lock (flock) on a file in the folder, holding the
// process identifier of its holder so that the next simulator can say who has it. The system drops
// the lock when the process ends, however it ends, so a killed run never leaves a stale one.
class Trava {
public:
    static constexpr const char* nomeDoArquivo = ".quandri-sim.lock";

    struct Ocupada {
        // The holder's process identifier, when it could be read.
        std::optional<pid_t> processo;
    };
    struct Falhou {
        std::string motivo;
    };
    using Resultado = std::variant<Trava, Ocupada, Falhou>;

    static Resultado tomar(const std::filesystem::path& pasta);

    Trava(Trava&& outra) noexcept;
    Trava& operator=(Trava&& outra) noexcept;
    Trava(const Trava&) = delete;
    Trava& operator=(const Trava&) = delete;
    ~Trava();

private:
    explicit Trava(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace quandri_sim
