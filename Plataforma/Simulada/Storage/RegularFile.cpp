/*
 * Reads a whole file through one descriptor, so the kind and size that fstat reports belong to the
 * file whose bytes are returned, even if the path is renamed over meanwhile. That size is only a
 * starting point: the loop reads on to the end of the file, and the bytes grow or are cut to
 * match. The overload taking only a path runs the same steps and turns every outcome but a
 * complete read into absent.
 */
#include "Plataforma/Simulada/Storage/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>

namespace plataforma::simulada {

RegularFileRead readRegularFile(FileOperations& files, const std::string& path, int extraFlags,
                                std::size_t maximumSize) {
    using Outcome = RegularFileRead::Outcome;
    RegularFileRead reading;
    // Drops the bytes so that an error midway never hands out part of a file.
    auto failed = [&](const char* call, int error) {
        reading.outcome = Outcome::failed;
        reading.bytes = {};
        reading.call = call;
        reading.error = error;
        return reading;
    };
    int fd = -1;
    if (int error = files.open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extraFlags, 0, fd)) {
        failed("open", error);
        // ENOENT also covers a missing parent folder and a link whose target is gone.
        if (error == ENOENT) reading.outcome = Outcome::missing;
        return reading;
    }
    // Declared only once the open succeeded, so each return below closes the descriptor.
    struct CloseFile {
        FileOperations& files;
        int fd;
        ~CloseFile() { files.close(fd); }
    } close{files, fd};

    if (int error = files.fstat(fd, reading.info)) return failed("fstat", error);
    if (!S_ISREG(reading.info.st_mode)) {
        reading.outcome = Outcome::notRegular;
        return reading;
    }
    if (reading.info.st_size < 0 || static_cast<std::size_t>(reading.info.st_size) > maximumSize) {
        reading.outcome = Outcome::tooLarge;
        return reading;
    }
    reading.bytes.resize(static_cast<std::size_t>(reading.info.st_size));
    std::size_t read = 0;
    while (true) {
        std::size_t n = 0;
        if (read < reading.bytes.size()) {
            if (int error = files.read(fd, reading.bytes.data() + read, reading.bytes.size() - read, n))
                return failed("read", error);
            if (n == 0) break;  // it shrank since fstat
            read += n;
            continue;
        }
        // Past the size fstat gave: it ends here unless it grew meanwhile.
        std::uint8_t more[4096];
        if (int error = files.read(fd, more, sizeof more, n)) return failed("read", error);
        if (n == 0) break;
        // With a limit of 12 and 10 bytes read, 2 more are kept and 3 more are refused.
        if (read + n > maximumSize) {
            reading.bytes = {};
            reading.outcome = Outcome::tooLarge;
            return reading;
        }
        reading.bytes.insert(reading.bytes.end(), more, more + n);
        read += n;
    }
    // Cuts the zero-filled tail of a file that shrank: sized 10 with 6 read leaves 6.
    reading.bytes.resize(read);
    reading.outcome = Outcome::read;
    return reading;
}

std::optional<Data> readRegularFile(const std::filesystem::path& path) {
    FileOperations files;
    auto reading = readRegularFile(files, path.string());
    if (reading.outcome != RegularFileRead::Outcome::read) return std::nullopt;
    return std::move(reading.bytes);
}

std::string describeFileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of another kind";
}

}  // namespace plataforma::simulada
