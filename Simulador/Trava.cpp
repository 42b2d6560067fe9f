/*
 * Takes the folder's lock in a fixed order: open the file, lock it without waiting, and only then
 * replace its content with this process's number. The lock belongs to the open descriptor, so the
 * returned Trava owns that descriptor and gives up the lock by closing it.
 */
#include "Simulador/Trava.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace quandri_sim {

namespace {

std::optional<pid_t> processoDoArquivo(int fd) {
    char texto[32] = {};
    auto lidos = ::pread(fd, texto, sizeof texto - 1, 0);
    // The file is empty between its holder's truncation and write, so a busy lock may come with no
    // number.
    if (lidos <= 0) return std::nullopt;
    std::string_view t(texto, static_cast<std::size_t>(lidos));
    while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.remove_suffix(1);
    pid_t pid = 0;
    auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), pid);
    if (erro != std::errc{} || fim != t.data() + t.size() || pid <= 0) return std::nullopt;
    return pid;
}

}  // namespace

Trava::Resultado Trava::tomar(const std::filesystem::path& pasta) {
    auto caminho = pasta / nomeDoArquivo;
    // O_NOFOLLOW: a link planted in the folder must not make the simulator write elsewhere.
    int fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Falhou{caminho.string() + ": " + std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        int erro = errno;
        if (erro == EWOULDBLOCK) {
            auto processo = processoDoArquivo(fd);
            ::close(fd);
            return Ocupada{processo};
        }
        ::close(fd);
        return Falhou{caminho.string() + ": " + std::strerror(erro)};
    }
    auto texto = std::to_string(::getpid()) + "\n";
    // Without the truncation a shorter number would leave a tail: "99" written over "12345" would
    // read as 99, then 45.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, texto.data(), texto.size(), 0) < 0) {
        int erro = errno;
        ::close(fd);
        return Falhou{caminho.string() + ": " + std::strerror(erro)};
    }
    return Trava(fd);
}

// The source is left with -1, so its destructor does not close the descriptor the new object now
// owns.
Trava::Trava(Trava&& outra) noexcept : fd_(std::exchange(outra.fd_, -1)) {}

Trava& Trava::operator=(Trava&& outra) noexcept {
    if (this != &outra) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(outra.fd_, -1);
    }
    return *this;
}

Trava::~Trava() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quandri_sim
