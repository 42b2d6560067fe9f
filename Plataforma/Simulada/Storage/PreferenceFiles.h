#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

#include "Plataforma/Log.h"
#include "Plataforma/Simulada/Storage/FileOperations.h"
#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

// Which file a path held when it was read or written: another writer's rename, a rewrite in place
// or a truncation all change it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct DomainFileRead {
    // unreadable: the file is there but could not be read now (an I/O error, not a regular file,
    // too large, or corrupt and impossible to move aside). It must not be written over.
    enum class Outcome { missing, read, unreadable };
    Outcome outcome = Outcome::missing;
    PropertyList::Dictionary values;
    // The file that was read; absent when there is none (missing, or moved aside).
    std::optional<FileIdentity> identity;
    // For an unreadable file, why, as the log said it.
    std::string problem;
};

// The files of the preferences daemon: one domain's property list read whole, checked before a byte
// is read, corrupt contents set aside, and atomic writes that keep the file's mode and go through a
// symbolic link to its target. Every problem is logged when it happens.
//
// Confined to a home folder, nothing is read, written, moved or removed in a folder that resolves
// outside it (a link on the way that leaves it): such a file reads as one that cannot be read now.
// Writers in other processes take turns on a folder (a lock on the folder itself), so one's read,
// merge and write never interleaves with another's.
class PreferenceFiles {
public:
    using Logger = std::function<void(LogLevel, std::string)>;

    PreferenceFiles(FileOperations& files, Logger log) : files_(files), log_(std::move(log)) {}

    // Every folder used from now on must resolve inside this one (itself resolved now).
    void confineTo(const std::string& home);

    // A writer's turn on a folder, held until it is destroyed; other processes' turns wait for it.
    class Turn {
    public:
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        ~Turn();

    private:
        friend class PreferenceFiles;
        Turn(FileOperations& files, int fd) : files_(&files), fd_(fd) {}
        FileOperations* files_;
        int fd_;
    };
    // The turn on the folder holding the file at the end of path's links; absent (logged) when the
    // folder cannot be locked, or is held by another writer for longer than a write ever takes.
    std::optional<Turn> takeTurn(const std::string& path);

    // Reads the domain file at path, following its links. Contents that are not a dictionary are
    // corrupt: moved aside (<file>.corrupt, .corrupt-2, ...), and then the file reads as missing.
    // problemLogged: the text last logged for this file, so a lasting failure is logged once.
    DomainFileRead read(const std::string& path, std::string& problemLogged);
    // The identity of the file a write to path would replace now; absent when there is none or it
    // cannot be told (the caller reads again, which reports why).
    std::optional<FileIdentity> identity(const std::string& path);
    // Replaces the file at the end of path's links atomically with bytes; absent on failure, logged.
    std::optional<FileIdentity> write(const std::string& path, const Data& bytes);
    // Removes the domain file at path (a link itself, not its target). False on failure, logged.
    bool remove(const std::string& path);
    // Removes the temporary files a write cut short left in folder: only our own pattern, only
    // regular files.
    void removeLeftoverTemporaryFiles(const std::string& folder);
    // Creates the folder and its missing parents; false on failure, logged.
    bool makeFolder(const std::string& folder);

    // <file>.tmp-<pid>-<n>, for files ending in ".plist".
    static bool isTemporaryName(const std::string& name);

private:
    std::optional<Turn> lockFolder(const std::string& folder, const std::string& to);
    // The folder resolved when it leads outside the home; nothing when it stays inside (or there is
    // no home).
    std::optional<std::string> outsideHome(const std::string& folder);
    struct Target {
        std::string path;
        const char* call = "";
        int error = 0;
    };
    Target follow(const std::string& path);
    std::optional<std::string> setAside(const std::string& path, int& error);

    FileOperations& files_;
    Logger log_;
    std::optional<std::string> home_;
    std::uint64_t writes_ = 0;
};

}  // namespace plataforma::simulada
