#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/Date.h"

namespace plataforma {

// What an open file is (fstat's st_mode).
enum class FileType { regular, directory, symbolicLink, fifo, characterDevice, socket };

// A file opened for reading (open(2) and read(2)); closed when released.
class FileHandle {
public:
    virtual ~FileHandle() = default;
    // What the open file is, links followed; absent when fstat fails.
    virtual std::optional<FileType> type() const = 0;
    // One read of at most count bytes: fewer at the end, or from a pipe or device; absent on a
    // read error. A read from a FIFO or a device opened without O_NONBLOCK may block.
    virtual std::optional<Data> readUpToCount(std::size_t count) = 0;
};

// The file manager (NSFileManager, NSURL resource values) and opening files for reading. Paths
// are absolute POSIX paths.
class FileManager {
public:
    virtual ~FileManager() = default;
    // The person's home folder (NSHomeDirectory).
    virtual std::string homeDirectory() const = 0;
    // The full paths of the folder's entries, in the order the file system lists them, without the
    // hidden ones when asked; absent when the folder cannot be listed.
    virtual std::optional<std::vector<std::string>> contentsOfDirectory(const std::string& path,
                                                                        bool skipsHiddenFiles) const = 0;
    // The entry's content modification date, of the entry itself (a link's own); absent when it
    // cannot be read.
    virtual std::optional<Date> contentModificationDate(const std::string& path) const = 0;
    virtual bool fileExists(const std::string& path) const = 0;
    // The name the Finder shows for the entry (displayNameAtPath:): localised, with its extension
    // or without it as the person's Finder settings say; the last path component when it has no
    // other.
    virtual std::string displayNameAtPath(const std::string& path) const = 0;
    // The whole regular file's bytes (NSData dataWithContentsOfFile:); absent when it cannot be
    // read: missing, not a regular file, or outside what the sandbox lets the app read.
    virtual std::optional<Data> contentsAtPath(const std::string& path) const = 0;
    // Moves the item to the Trash (trashItemAtURL:); the error's description when it could not.
    virtual std::optional<std::string> trashItem(const std::string& path) = 0;
    // Copies the item, a folder with everything in it; fails when the destination exists.
    virtual std::optional<std::string> copyItem(const std::string& from, const std::string& to) = 0;
    // open(path, O_RDONLY, plus O_NONBLOCK when asked), links followed. Without O_NONBLOCK the
    // open of a FIFO waits for a writer, for ever if none comes. Absent when the open fails.
    virtual std::unique_ptr<FileHandle> openForReading(const std::string& path, bool nonBlocking) = 0;
};

}  // namespace plataforma
