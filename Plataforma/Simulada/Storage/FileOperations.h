#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace plataforma::simulada {

// The file calls the simulated Mac's preferences storage makes, one virtual function each, so a test
// can make any of them fail with a chosen errno. Each answers 0 on success or the errno of that very
// call, taken before anything else can touch errno, so a failure is never reported with a stale
// one. The base class makes the real calls; a test overrides what it means to break.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual int open(const std::string& path, int flags, mode_t mode, int& fd);
    virtual int fstat(int fd, struct stat& info);
    virtual int lstat(const std::string& path, struct stat& info);
    // Retries an interrupted call; count is what moved (0 at the end of a file).
    virtual int read(int fd, std::uint8_t* buffer, std::size_t size, std::size_t& count);
    virtual int write(int fd, const std::uint8_t* bytes, std::size_t size, std::size_t& count);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    // Fails with EEXIST rather than replace what is at `to`.
    virtual int renameNoReplace(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
    virtual int readLink(const std::string& path, std::string& target);
    virtual int makeDirectory(const std::string& path, mode_t mode);
    // The names in the folder, without "." and "..".
    virtual int listDirectory(const std::string& path, std::vector<std::string>& names);
    // flock(2): operation is LOCK_EX, LOCK_UN, with LOCK_NB or without.
    virtual int lock(int fd, int operation);
    // realpath(3): absolute, every link and ".." resolved; the path must exist.
    virtual int realPath(const std::string& path, std::string& resolved);
};

// The errno's text and number, as the storage's messages show it: "Input/output error, errno 5".
std::string describeErrno(int error);

}  // namespace plataforma::simulada
