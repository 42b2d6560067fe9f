#include "Plataforma/Mac/MacFileManager.h"

#import <Foundation/Foundation.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

NSFileManager* manager() { return [NSFileManager defaultManager]; }

std::optional<std::string> failure(NSError* error) {
    return toString(error.localizedDescription ? error.localizedDescription
                                               : @"The operation could not be completed.");
}

// An open file descriptor, closed when released.
class PosixFileHandle final : public FileHandle {
public:
    explicit PosixFileHandle(int descriptor) : descriptor_(descriptor) {}
    ~PosixFileHandle() override { ::close(descriptor_); }
    PosixFileHandle(const PosixFileHandle&) = delete;
    PosixFileHandle& operator=(const PosixFileHandle&) = delete;

    std::optional<FileType> type() const override {
        struct stat info {};
        if (::fstat(descriptor_, &info) != 0) return std::nullopt;
        switch (info.st_mode & S_IFMT) {
            case S_IFREG:
                return FileType::regular;
            case S_IFDIR:
                return FileType::directory;
            case S_IFLNK:
                return FileType::symbolicLink;
            case S_IFIFO:
                return FileType::fifo;
            case S_IFCHR:
                return FileType::characterDevice;
            case S_IFSOCK:
                return FileType::socket;
            default:
                // A block device reads as a device does.
                return FileType::characterDevice;
        }
    }

    std::optional<Data> readUpToCount(std::size_t count) override {
        Data bytes(count);
        ssize_t read;
        do {
            read = ::read(descriptor_, bytes.data(), count);
        } while (read < 0 && errno == EINTR);
        if (read < 0) return std::nullopt;
        bytes.resize(static_cast<std::size_t>(read));
        return bytes;
    }

private:
    int descriptor_;
};

int openDescriptor(const std::string& path, bool nonBlocking) {
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

}  // namespace

std::string MacFileManager::homeDirectory() const { return toString(NSHomeDirectory()); }

std::optional<std::vector<std::string>> MacFileManager::contentsOfDirectory(const std::string& path,
                                                                            bool skipsHiddenFiles) const {
    NSError* error = nil;
    NSArray<NSURL*>* entries =
        [manager() contentsOfDirectoryAtURL:toFileURL(path)
                 includingPropertiesForKeys:@[]
                                    options:skipsHiddenFiles ? NSDirectoryEnumerationSkipsHiddenFiles : 0
                                      error:&error];
    if (!entries) return std::nullopt;
    std::vector<std::string> paths;
    for (NSURL* entry in entries)
        if (auto p = toPath(entry)) paths.push_back(*p);
    return paths;
}

std::optional<Date> MacFileManager::contentModificationDate(const std::string& path) const {
    // The attributes of a link are the link's own.
    NSDictionary<NSFileAttributeKey, id>* attributes = [manager() attributesOfItemAtPath:toNSString(path)
                                                                                   error:nil];
    NSDate* date = attributes.fileModificationDate;
    if (!date) return std::nullopt;
    return toDate(date);
}

bool MacFileManager::fileExists(const std::string& path) const {
    return [manager() fileExistsAtPath:toNSString(path)];
}

std::string MacFileManager::displayNameAtPath(const std::string& path) const {
    return toString([manager() displayNameAtPath:toNSString(path)]);
}

std::optional<Data> MacFileManager::contentsAtPath(const std::string& path) const {
    // Opened without waiting and checked as regular before any read: a FIFO or a device in its
    // place reads as no file, not as a read that never ends.
    const int descriptor = openDescriptor(path, true);
    if (descriptor < 0) return std::nullopt;
    PosixFileHandle file(descriptor);
    if (file.type() != FileType::regular) return std::nullopt;
    NSFileHandle* handle = [[NSFileHandle alloc] initWithFileDescriptor:descriptor closeOnDealloc:NO];
    NSError* error = nil;
    NSData* contents = [handle readDataToEndOfFileAndReturnError:&error];
    if (!contents) return std::nullopt;
    return toData(contents);
}

std::optional<std::string> MacFileManager::trashItem(const std::string& path) {
    NSError* error = nil;
    if ([manager() trashItemAtURL:toFileURL(path) resultingItemURL:nil error:&error]) return std::nullopt;
    return failure(error);
}

std::optional<std::string> MacFileManager::copyItem(const std::string& from, const std::string& to) {
    NSError* error = nil;
    if ([manager() copyItemAtPath:toNSString(from) toPath:toNSString(to) error:&error]) return std::nullopt;
    return failure(error);
}

std::unique_ptr<FileHandle> MacFileManager::openForReading(const std::string& path, bool nonBlocking) {
    const int descriptor = openDescriptor(path, nonBlocking);
    if (descriptor < 0) return nullptr;
    return std::make_unique<PosixFileHandle>(descriptor);
}

}  // namespace plataforma::mac
