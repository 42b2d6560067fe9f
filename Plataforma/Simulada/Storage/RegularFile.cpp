#include "Plataforma/Simulada/Storage/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>

namespace plataforma::simulada {

RegularFileRead readRegularFile(FileOperations& files, const std::string& path, int extraFlags,
                                std::size_t maximumSize) {
    using Outcome = RegularFileRead::Outcome;
    RegularFileRead leitura;
    auto falhou = [&](const char* chamada, int erro) {
        leitura.outcome = Outcome::failed;
        leitura.bytes = {};
        leitura.call = chamada;
        leitura.error = erro;
        return leitura;
    };
    int fd = -1;
    if (int erro = files.open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extraFlags, 0, fd)) {
        falhou("open", erro);
        if (erro == ENOENT) leitura.outcome = Outcome::missing;
        return leitura;
    }
    struct Fechar {
        FileOperations& files;
        int fd;
        ~Fechar() { files.close(fd); }
    } fechar{files, fd};

    if (int erro = files.fstat(fd, leitura.info)) return falhou("fstat", erro);
    if (!S_ISREG(leitura.info.st_mode)) {
        leitura.outcome = Outcome::notRegular;
        return leitura;
    }
    if (leitura.info.st_size < 0 || static_cast<std::size_t>(leitura.info.st_size) > maximumSize) {
        leitura.outcome = Outcome::tooLarge;
        return leitura;
    }
    leitura.bytes.resize(static_cast<std::size_t>(leitura.info.st_size));
    std::size_t lidos = 0;
    while (true) {
        std::size_t n = 0;
        if (lidos < leitura.bytes.size()) {
            if (int erro = files.read(fd, leitura.bytes.data() + lidos, leitura.bytes.size() - lidos, n))
                return falhou("read", erro);
            if (n == 0) break;  // it shrank since fstat
            lidos += n;
            continue;
        }
        // Past the size fstat gave: it ends here unless it grew meanwhile.
        std::uint8_t mais[4096];
        if (int erro = files.read(fd, mais, sizeof mais, n)) return falhou("read", erro);
        if (n == 0) break;
        if (lidos + n > maximumSize) {
            leitura.bytes = {};
            leitura.outcome = Outcome::tooLarge;
            return leitura;
        }
        leitura.bytes.insert(leitura.bytes.end(), mais, mais + n);
        lidos += n;
    }
    leitura.bytes.resize(lidos);
    leitura.outcome = Outcome::read;
    return leitura;
}

std::optional<Data> readRegularFile(const std::filesystem::path& path) {
    FileOperations files;
    auto leitura = readRegularFile(files, path.string());
    if (leitura.outcome != RegularFileRead::Outcome::read) return std::nullopt;
    return std::move(leitura.bytes);
}

std::string describeFileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of another kind";
}

}  // namespace plataforma::simulada
