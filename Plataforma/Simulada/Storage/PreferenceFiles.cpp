// Stands for how cfprefsd treats the files under ~/Library/Preferences: a file it cannot read now is
// left alone, bad contents are kept aside, and every write replaces the file whole and atomically.
#include "Plataforma/Simulada/Storage/PreferenceFiles.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr std::string_view marcaTemporaria = ".plist.tmp-";
// As many links as the kernel follows before it answers ELOOP.
constexpr int maximoDeLigacoes = 40;
// A new domain file is the user's alone.
constexpr mode_t modoNovo = 0600;

std::string pastaDe(const std::string& caminho) {
    auto barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

FileIdentity identidadeDe(const struct stat& info) {
    return FileIdentity{info.st_dev, info.st_ino, info.st_size,
                        static_cast<std::int64_t>(info.st_mtim.tv_sec),
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::string falha(const char* chamada, int erro) { return std::string(chamada) + ": " + describeErrno(erro); }

// A write holds its folder's turn for milliseconds; a turn held longer than this is a writer stuck.
constexpr auto esperaMaxima = std::chrono::seconds(10);

// The path resolved as far as it exists (links and ".." of the part that exists), with the rest
// as it stands; absent when it cannot be resolved at all.
std::optional<std::string> resolvido(FileOperations& files, const std::string& caminho) {
    std::string atual = caminho, resto, real;
    while (int erro = files.realPath(atual, real)) {
        if ((erro != ENOENT && erro != ENOTDIR) || atual == "/" || atual == ".") return std::nullopt;
        auto barra = atual.find_last_of('/');
        if (barra == std::string::npos) return std::nullopt;
        resto = atual.substr(barra) + resto;
        atual = pastaDe(atual);
    }
    return real == "/" && !resto.empty() ? resto : real + resto;
}

}  // namespace

void PreferenceFiles::confineTo(const std::string& home) { casa_ = resolvido(files_, home).value_or(home); }

std::optional<std::string> PreferenceFiles::foraDaCasa(const std::string& pasta) {
    if (!casa_) return std::nullopt;
    auto real = resolvido(files_, pasta);
    if (!real) return pasta;
    if (*real == *casa_ || real->starts_with(*casa_ + "/")) return std::nullopt;
    return real;
}

PreferenceFiles::Turn::Turn(Turn&& other) noexcept
    : files_(other.files_), fd_(std::exchange(other.fd_, -1)) {}

PreferenceFiles::Turn::~Turn() {
    // Closing the folder gives the turn back.
    if (fd_ >= 0) files_->close(fd_);
}

std::optional<PreferenceFiles::Turn> PreferenceFiles::takeTurn(const std::string& path) {
    Alvo alvo = seguir(path);
    return travarPasta(pastaDe(alvo.erro ? path : alvo.caminho), path);
}

std::optional<PreferenceFiles::Turn> PreferenceFiles::travarPasta(const std::string& pasta,
                                                                  const std::string& para) {
    auto naoDeu = [&](const std::string& porque) -> std::optional<Turn> {
        log_(LogLevel::error, "Could not take the turn to write " + para + " (" + porque +
                                  "); its domain's changes are kept and written again later");
        return std::nullopt;
    };
    if (auto fora = foraDaCasa(pasta))
        return naoDeu(pasta + " leads outside the simulated home folder " + *casa_ + ", to " + *fora);
    int fd = -1;
    if (int erro = files_.open(pasta, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd))
        return naoDeu(falha("open", erro));
    Turn vez(files_, fd);
    auto pausa = std::chrono::milliseconds(1);
    const auto limite = std::chrono::steady_clock::now() + esperaMaxima;
    while (int erro = files_.lock(fd, LOCK_EX | LOCK_NB)) {
        if (erro != EWOULDBLOCK) return naoDeu(falha("flock", erro));
        if (std::chrono::steady_clock::now() >= limite)
            return naoDeu("another writer has held " + pasta + " for more than " +
                          std::to_string(esperaMaxima.count()) + " s");
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, std::chrono::milliseconds(50));
    }
    return vez;
}

bool PreferenceFiles::isTemporaryName(const std::string& name) {
    auto marca = name.rfind(marcaTemporaria);
    if (marca == std::string::npos || marca == 0) return false;
    std::string_view resto = std::string_view(name).substr(marca + marcaTemporaria.size());
    auto hifen = resto.find('-');
    if (hifen == std::string_view::npos || hifen == 0 || hifen + 1 == resto.size()) return false;
    for (std::size_t i = 0; i < resto.size(); ++i)
        if (i != hifen && (resto[i] < '0' || resto[i] > '9')) return false;
    return true;
}

// The path's bytes live at the end of its chain of links; a link's relative target is taken from
// the link's folder. A missing end (a dangling link) is where a write would create the file.
PreferenceFiles::Alvo PreferenceFiles::seguir(const std::string& caminho) {
    Alvo alvo{caminho};
    for (int i = 0; i <= maximoDeLigacoes; ++i) {
        struct stat info {};
        if (int erro = files_.lstat(alvo.caminho, info)) {
            if (erro != ENOENT) alvo = Alvo{alvo.caminho, "lstat", erro};
            return alvo;
        }
        if (!S_ISLNK(info.st_mode)) return alvo;
        std::string destino;
        if (int erro = files_.readLink(alvo.caminho, destino)) return Alvo{alvo.caminho, "readlink", erro};
        alvo.caminho =
            !destino.empty() && destino.front() == '/' ? destino : pastaDe(alvo.caminho) + "/" + destino;
    }
    return Alvo{alvo.caminho, "readlink", ELOOP};
}

DomainFileRead PreferenceFiles::read(const std::string& path, std::string& problemLogged) {
    DomainFileRead lido;
    auto ilegivel = [&](std::string problema) {
        lido.outcome = DomainFileRead::Outcome::unreadable;
        lido.problem = problema;
        std::string texto = "Preferences file " + path + " " + problema +
                            "; it is left as it is, and its domain is not written until it can be read";
        if (texto != problemLogged) log_(LogLevel::error, texto);
        problemLogged = std::move(texto);
        return lido;
    };

    Alvo alvo = seguir(path);
    if (alvo.erro)
        return ilegivel("could not be followed to its target (" + falha(alvo.chamada, alvo.erro) + ")");
    if (auto fora = foraDaCasa(pastaDe(alvo.caminho)))
        return ilegivel("leads outside the simulated home folder " + *casa_ + " (to " + *fora + "/)");
    // The file read is the one the links led to: a link put there meanwhile fails with ELOOP.
    auto leitura = readRegularFile(files_, alvo.caminho, O_NOFOLLOW);
    using Outcome = RegularFileRead::Outcome;
    switch (leitura.outcome) {
        case Outcome::missing:
            problemLogged.clear();
            return lido;
        case Outcome::failed:
            return ilegivel("could not be read (" + falha(leitura.call, leitura.error) + ")");
        case Outcome::notRegular:
            return ilegivel("is not a regular file (" + describeFileKind(leitura.info.st_mode) + ")");
        case Outcome::tooLarge:
            return ilegivel("is larger than " + std::to_string(regularFileMaximumSize >> 20) + " MiB (" +
                            std::to_string(leitura.info.st_size) + " bytes)");
        case Outcome::read:
            break;
    }

    PropertyListRefusal recusa = PropertyListRefusal::none;
    auto lista = readPropertyList(leitura.bytes, recusa);
    // A whole list that is only too large is no corrupt one: it stays where it is, unread.
    if (recusa == PropertyListRefusal::tooLarge)
        return ilegivel("is too large to read: its " + std::to_string(leitura.bytes.size()) +
                        " bytes expand past what the simulated Mac builds in memory");
    const char* motivo = !lista                 ? "it is not a property list"
                         : !lista->dictionary() ? "its top level is not a dictionary"
                                                : nullptr;
    if (!motivo) {
        problemLogged.clear();
        lido.outcome = DomainFileRead::Outcome::read;
        lido.values = std::move(*lista->dictionary());
        lido.identity = identidadeDe(leitura.info);
        return lido;
    }
    // Corrupt: kept for whoever wants to look at it, and the domain starts afresh.
    int erro = 0;
    if (auto destino = porDeLado(alvo.caminho, erro)) {
        problemLogged.clear();
        log_(LogLevel::error, "Preferences file " + path + " was ignored because " + motivo + "; moved " +
                                  (alvo.caminho == path ? "it" : alvo.caminho) + " to " + *destino);
        return lido;
    }
    return ilegivel(std::string("was ignored because ") + motivo + ", and could not be moved aside (" +
                    falha("rename", erro) + ")");
}

// <file>.corrupt, else .corrupt-2, -3...: a rename that never replaces, so an earlier copy stays.
std::optional<std::string> PreferenceFiles::porDeLado(const std::string& caminho, int& erro) {
    std::string base = caminho + ".corrupt";
    for (int n = 1; n < 10000; ++n) {
        std::string destino = n == 1 ? base : base + "-" + std::to_string(n);
        erro = files_.renameNoReplace(caminho, destino);
        if (erro == 0) return destino;
        if (erro != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<FileIdentity> PreferenceFiles::identity(const std::string& path) {
    Alvo alvo = seguir(path);
    struct stat info {};
    if (alvo.erro || files_.lstat(alvo.caminho, info) != 0) return std::nullopt;
    return identidadeDe(info);
}

// A temporary file beside the target, written, given the target's mode, flushed to disk, then
// renamed over it: readers see the old file or the new one, never a part of either.
std::optional<FileIdentity> PreferenceFiles::write(const std::string& path, const Data& bytes) {
    auto falhou = [&](const std::string& onde, const char* chamada, int erro) -> std::optional<FileIdentity> {
        log_(LogLevel::error, "Could not write preferences file " + onde + " (" + falha(chamada, erro) +
                                  "); its domain's changes are kept and written again later");
        return std::nullopt;
    };
    Alvo alvo = seguir(path);
    if (alvo.erro) return falhou(path, alvo.chamada, alvo.erro);
    if (auto fora = foraDaCasa(pastaDe(alvo.caminho))) {
        log_(LogLevel::error, "Could not write preferences file " + path +
                                  ": it leads outside the simulated home folder " + *casa_ + " (to " + *fora +
                                  "/), where nothing is written; its domain's changes are kept");
        return std::nullopt;
    }

    mode_t modo = modoNovo;
    struct stat atual {};
    if (files_.lstat(alvo.caminho, atual) == 0 && S_ISREG(atual.st_mode)) modo = atual.st_mode & 07777;

    std::string temporario;
    int fd = -1;
    int erro = 0;
    do {
        temporario = alvo.caminho + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++gravacoes_);
        erro = files_.open(temporario, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modoNovo, fd);
    } while (erro == EEXIST);
    if (erro) return falhou(path, "open", erro);

    const char* chamada = "";
    std::size_t feito = 0;
    while (!erro && feito < bytes.size()) {
        std::size_t n = 0;
        chamada = "write";
        erro = files_.write(fd, bytes.data() + feito, bytes.size() - feito, n);
        if (!erro && n == 0) erro = EIO;
        feito += n;
    }
    if (!erro && (erro = files_.fchmod(fd, modo))) chamada = "fchmod";
    if (!erro && (erro = files_.fsync(fd))) chamada = "fsync";
    struct stat escrito {};
    if (!erro && (erro = files_.fstat(fd, escrito))) chamada = "fstat";
    if (int erroAoFechar = files_.close(fd); !erro && erroAoFechar) {
        erro = erroAoFechar;
        chamada = "close";
    }
    if (!erro && (erro = files_.rename(temporario, alvo.caminho))) chamada = "rename";
    if (erro) {
        files_.unlink(temporario);
        return falhou(path, chamada, erro);
    }
    // The rename itself reaches the disk with the folder's entry.
    int pasta = -1;
    if (files_.open(pastaDe(alvo.caminho), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, pasta) == 0) {
        files_.fsync(pasta);
        files_.close(pasta);
    }
    return identidadeDe(escrito);
}

bool PreferenceFiles::remove(const std::string& path) {
    if (auto fora = foraDaCasa(pastaDe(path))) {
        log_(LogLevel::error, "Could not remove preferences file " + path +
                                  ": it lies outside the simulated home folder " + *casa_ + " (in " + *fora +
                                  "/); its domain's removal is written again later");
        return false;
    }
    int erro = files_.unlink(path);
    if (erro == 0 || erro == ENOENT) return true;
    log_(LogLevel::error, "Could not remove preferences file " + path + " (" + falha("unlink", erro) +
                              "); its domain's removal is written again later");
    return false;
}

void PreferenceFiles::removeLeftoverTemporaryFiles(const std::string& folder) {
    struct stat pasta {};
    if (files_.lstat(folder, pasta) != 0) return;
    if (auto fora = foraDaCasa(folder)) {
        log_(LogLevel::error, "The preferences folder " + folder +
                                  " leads outside the simulated home folder " + *casa_ + " (to " + *fora +
                                  "); nothing is read or written there");
        return;
    }
    // With the folder's turn, no writer is in the middle of a write: every temporary file is a
    // leftover.
    auto vez = travarPasta(folder, folder + "/*.plist");
    if (!vez) return;
    std::vector<std::string> nomes;
    if (files_.listDirectory(folder, nomes) != 0) return;
    for (const auto& nome : nomes) {
        if (!isTemporaryName(nome)) continue;
        std::string caminho = folder + "/" + nome;
        struct stat info {};
        if (files_.lstat(caminho, info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (int erro = files_.unlink(caminho))
            log_(LogLevel::error, "Could not remove " + caminho + ", left by a write that did not finish (" +
                                      falha("unlink", erro) + ")");
        else
            log_(LogLevel::standard, "Removed " + caminho + ", left by a write that did not finish");
    }
}

bool PreferenceFiles::makeFolder(const std::string& folder) {
    if (auto fora = foraDaCasa(folder)) {
        log_(LogLevel::error, "Could not create " + folder + ": it leads outside the simulated home folder " +
                                  *casa_ + " (to " + *fora + "), where nothing is written");
        return false;
    }
    struct stat info {};
    if (files_.lstat(folder, info) == 0) return true;
    auto pai = pastaDe(folder);
    if (pai != folder && !makeFolder(pai)) return false;
    int erro = files_.makeDirectory(folder, 0700);
    if (erro == 0 || erro == EEXIST) return true;
    log_(LogLevel::error, "Could not create " + folder + " (" + falha("mkdir", erro) + ")");
    return false;
}

}  // namespace plataforma::simulada
