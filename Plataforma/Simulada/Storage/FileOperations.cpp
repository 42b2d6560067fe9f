// The real file calls, each answering its own errno.
#include "Plataforma/Simulada/Storage/FileOperations.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plataforma::simulada {

// Passes each file operation to the system and answers 0 or the errno read straight after the
// call, with results handed back through reference parameters. The calls that open, read, write
// and lock are repeated while a signal interrupts them (EINTR); the others are made once. Callers
// look at the answer before the result, because a failed call gives no usable one.
int FileOperations::open(const std::string& path, int flags, mode_t mode, int& fd) {
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int FileOperations::fstat(int fd, struct stat& info) { return ::fstat(fd, &info) == 0 ? 0 : errno; }

int FileOperations::lstat(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0 ? 0 : errno;
}

int FileOperations::read(int fd, std::uint8_t* buffer, std::size_t size, std::size_t& count) {
    ssize_t n = 0;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    // On failure count keeps whatever the caller had in it.
    if (n < 0) return errno;
    count = static_cast<std::size_t>(n);
    return 0;
}

// The system may take fewer bytes than asked and still succeed, so 0 with a count below size is a
// normal answer; the caller loops for the rest.
int FileOperations::write(int fd, const std::uint8_t* bytes, std::size_t size, std::size_t& count) {
    ssize_t n = 0;
    do {
        n = ::write(fd, bytes, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno;
    count = static_cast<std::size_t>(n);
    return 0;
}

int FileOperations::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode) == 0 ? 0 : errno; }

int FileOperations::fsync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

// The descriptor is gone even when close fails (Linux never retries it).
int FileOperations::close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int FileOperations::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileOperations::renameNoReplace(const std::string& from, const std::string& to) {
    // The kernel checks for an existing destination and renames in one step, so no other process
    // can create it in between.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int FileOperations::unlink(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

int FileOperations::readLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    while (true) {
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return errno;
        // readlink cuts a long target without saying so, and a full buffer looks the same as a cut
        // one. A 255-byte target is accepted at once; one of 256 bytes fills the buffer and is
        // read again with 512.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            target = std::move(buffer);
            return 0;
        }
        // It may have been cut: try again with more room.
        buffer.resize(buffer.size() * 2);
    }
}

int FileOperations::makeDirectory(const std::string& path, mode_t mode) {
    return ::mkdir(path.c_str(), mode) == 0 ? 0 : errno;
}

int FileOperations::listDirectory(const std::string& path, std::vector<std::string>& names) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return errno;
    names.clear();
    int error = 0;
    while (true) {
        // readdir answers null both at the end and on an error; only an errno cleared beforehand
        // tells the two apart.
        errno = 0;
        dirent* entry = ::readdir(folder);
        if (!entry) {
            error = errno;
            break;
        }
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(folder);
    return error;
}

int FileOperations::lock(int fd, int operation) {
    int r = 0;
    do {
        // With LOCK_NB a lock held elsewhere comes back at once as EWOULDBLOCK; only an
        // interruption is retried.
        r = ::flock(fd, operation);
    } while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

int FileOperations::realPath(const std::string& path, std::string& resolved) {
    // Given a null buffer, realpath allocates the result with malloc, so it is copied and then
    // freed here.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return errno;
    resolved = real;
    std::free(real);
    return 0;
}

std::string describeErrno(int error) {
    return std::string(std::strerror(error)) + ", errno " + std::to_string(error);
}

}  // namespace plataforma::simulada
