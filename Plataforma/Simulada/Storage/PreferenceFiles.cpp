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

// Reads, replaces and removes preference files through the replaceable file calls, logging what
// fails and answering absent or false. Reading and writing first follow the path's links to the
// file that holds the bytes, then check that its folder lies inside home_, which confines nothing
// until confineTo sets it. A turn is an exclusive lock on a folder, released when the Turn object
// dies. The write takes no turn itself: its caller must hold one throughout, since the clean-up of
// leftovers takes the same lock and deletes every temporary file it finds.
constexpr std::string_view temporaryMark = ".plist.tmp-";
// As many links as the kernel follows before it answers ELOOP.
constexpr int maximumLinks = 40;
// A new domain file is the user's alone.
constexpr mode_t newMode = 0600;

// Works on the text alone: "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".".
std::string folderOf(const std::string& path) {
    auto bar = path.find_last_of('/');
    if (bar == std::string::npos) return ".";
    return bar == 0 ? "/" : path.substr(0, bar);
}

// A file replaced by rename normally shows another inode, and one edited in place another size or
// modification time, so comparing two identities tells whether someone changed the file.
FileIdentity identityOf(const struct stat& info) {
    return FileIdentity{info.st_dev, info.st_ino, info.st_size,
                        static_cast<std::int64_t>(info.st_mtim.tv_sec),
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::string failure(const char* call, int error) { return std::string(call) + ": " + describeErrno(error); }

// A write holds its folder's turn for milliseconds; a turn held longer than this is a writer stuck.
constexpr auto maximumWait = std::chrono::seconds(10);

// The path resolved as far as it exists (links and ".." of the part that exists), with the rest
// as it stands; absent when it cannot be resolved at all.
std::optional<std::string> resolved(FileOperations& files, const std::string& path) {
    std::string current = path, rest, real;
    // Drops one trailing component at a time until the remainder exists. For
    // /h/Library/Preferences with only /h present, current goes to /h/Library and then /h, while
    // rest grows to "/Library/Preferences".
    while (int error = files.realPath(current, real)) {
        // Only a missing part is worth going up for. Other errors, such as a denied search or a
        // loop of links, say nothing about where the path leads, and "/" and "." have no parent to
        // try.
        if ((error != ENOENT && error != ENOTDIR) || current == "/" || current == ".") return std::nullopt;
        auto bar = current.find_last_of('/');
        if (bar == std::string::npos) return std::nullopt;
        rest = current.substr(bar) + rest;
        current = folderOf(current);
    }
    // A real path of "/" joined to "/a" would give "//a", which would not match a home folder's
    // prefix.
    return real == "/" && !rest.empty() ? rest : real + rest;
}

}  // namespace

// Kept in resolved form because outsideHome compares it with resolved folders; a home reached
// through a link would otherwise never match.
void PreferenceFiles::confineTo(const std::string& home) { home_ = resolved(files_, home).value_or(home); }

// Absent means the folder is acceptable; a value is the place it leads to instead. A folder that
// cannot be resolved counts as outside and is answered under its own name.
std::optional<std::string> PreferenceFiles::outsideHome(const std::string& folder) {
    if (!home_) return std::nullopt;
    auto real = resolved(files_, folder);
    if (!real) return folder;
    // The added slash keeps siblings out: with a home of /tmp/home, /tmp/home2/x must not count as
    // inside.
    if (*real == *home_ || real->starts_with(*home_ + "/")) return std::nullopt;
    return real;
}

// The moved-from turn is left with -1, so the descriptor is closed once and the lock lasts until
// the final owner goes.
PreferenceFiles::Turn::Turn(Turn&& other) noexcept
    : files_(other.files_), fd_(std::exchange(other.fd_, -1)) {}

PreferenceFiles::Turn::~Turn() {
    // Closing the folder gives the turn back.
    if (fd_ >= 0) files_->close(fd_);
}

// Locks the folder where the bytes live, not the one holding the link, so writers that reach one
// file by different paths wait for each other. When the links cannot be followed, the path's own
// folder is used.
std::optional<PreferenceFiles::Turn> PreferenceFiles::takeTurn(const std::string& path) {
    Target target = follow(path);
    return lockFolder(folderOf(target.error ? path : target.path), path);
}

// Polls without blocking so that the wait can have a limit. The lock belongs to this opening of
// the folder, so a second turn on the same folder conflicts even within one process: code that
// already holds one must not ask for another, or it waits until the limit and fails.
std::optional<PreferenceFiles::Turn> PreferenceFiles::lockFolder(const std::string& folder,
                                                                 const std::string& to) {
    auto didNotFit = [&](const std::string& why) -> std::optional<Turn> {
        log_(LogLevel::error, "Could not take the turn to write " + to + " (" + why +
                                  "); its domain's changes are kept and written again later");
        return std::nullopt;
    };
    if (auto outside = outsideHome(folder))
        return didNotFit(folder + " leads outside the simulated home folder " + *home_ + ", to " + *outside);
    int fd = -1;
    if (int error = files_.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd))
        return didNotFit(failure("open", error));
    // Owns the descriptor before the lock is tried, so each failing return below closes it.
    Turn turn(files_, fd);
    auto pause = std::chrono::milliseconds(1);
    const auto limit = std::chrono::steady_clock::now() + maximumWait;
    while (int error = files_.lock(fd, LOCK_EX | LOCK_NB)) {
        if (error != EWOULDBLOCK) return didNotFit(failure("flock", error));
        if (std::chrono::steady_clock::now() >= limit)
            return didNotFit("another writer has held " + folder + " for more than " +
                             std::to_string(maximumWait.count()) + " s");
        std::this_thread::sleep_for(pause);
        // The waits run 1, 2, 4, 8, 16, 32 and then 50 ms, quick for a short write and light on a
        // long one.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return turn;
}

// Must match the names that write builds: "a.plist.tmp-812-3" passes, with the rest "812-3" split
// at its hyphen. "a.plist.tmp-812-" and "a.plist.tmp-812-3x" do not, nor does a name with nothing
// before the mark. Whatever passes here may be deleted as a leftover.
bool PreferenceFiles::isTemporaryName(const std::string& name) {
    auto mark = name.rfind(temporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    std::string_view rest = std::string_view(name).substr(mark + temporaryMark.size());
    auto hyphen = rest.find('-');
    if (hyphen == std::string_view::npos || hyphen == 0 || hyphen + 1 == rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != hyphen && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

// The path's bytes live at the end of its chain of links; a link's relative target is taken from
// the link's folder. A missing end (a dangling link) is where a write would create the file.
PreferenceFiles::Target PreferenceFiles::follow(const std::string& path) {
    Target target{path};
    // The extra pass examines what the fortieth link led to: a chain of 40 links resolves, and a
    // forty-first ends in ELOOP.
    for (int i = 0; i <= maximumLinks; ++i) {
        struct stat info {};
        if (int error = files_.lstat(target.path, info)) {
            // A missing end is returned without an error, so reading can report it as missing and
            // writing can create it there.
            if (error != ENOENT) target = Target{target.path, "lstat", error};
            return target;
        }
        if (!S_ISLNK(info.st_mode)) return target;
        std::string destination;
        if (int error = files_.readLink(target.path, destination))
            return Target{target.path, "readlink", error};
        // From /p/a.plist, a target of "../q/a.plist" becomes /p/../q/a.plist; the ".." stays in
        // the text and is resolved later by the kernel or by outsideHome.
        target.path = !destination.empty() && destination.front() == '/'
                          ? destination
                          : folderOf(target.path) + "/" + destination;
    }
    return Target{target.path, "readlink", ELOOP};
}

DomainFileRead PreferenceFiles::read(const std::string& path, std::string& problemLogged) {
    DomainFileRead read;
    auto unreadable = [&](std::string problem) {
        read.outcome = DomainFileRead::Outcome::unreadable;
        read.problem = problem;
        std::string text = "Preferences file " + path + " " + problem +
                           "; it is left as it is, and its domain is not written until it can be read";
        // The caller keeps the last message, so retrying the same unreadable file logs it once. A
        // different problem is logged again, as is the same one after a successful read has
        // cleared the text.
        if (text != problemLogged) log_(LogLevel::error, text);
        problemLogged = std::move(text);
        return read;
    };

    Target target = follow(path);
    if (target.error)
        return unreadable("could not be followed to its target (" + failure(target.call, target.error) + ")");
    if (auto outside = outsideHome(folderOf(target.path)))
        return unreadable("leads outside the simulated home folder " + *home_ + " (to " + *outside + "/)");
    // The file read is the one the links led to: a link put there meanwhile fails with ELOOP.
    auto reading = readRegularFile(files_, target.path, O_NOFOLLOW);
    using Outcome = RegularFileRead::Outcome;
    switch (reading.outcome) {
        case Outcome::missing:
            problemLogged.clear();
            return read;
        case Outcome::failed:
            return unreadable("could not be read (" + failure(reading.call, reading.error) + ")");
        case Outcome::notRegular:
            return unreadable("is not a regular file (" + describeFileKind(reading.info.st_mode) + ")");
        case Outcome::tooLarge:
            return unreadable("is larger than " + std::to_string(regularFileMaximumSize >> 20) + " MiB (" +
                              std::to_string(reading.info.st_size) + " bytes)");
        case Outcome::read:
            break;
    }

    PropertyListRefusal refusal = PropertyListRefusal::none;
    auto list = readPropertyList(reading.bytes, refusal);
    // A whole list that is only too large is no corrupt one: it stays where it is, unread.
    if (refusal == PropertyListRefusal::tooLarge)
        return unreadable("is too large to read: its " + std::to_string(reading.bytes.size()) +
                          " bytes expand past what the simulated Mac builds in memory");
    const char* reason = !list                 ? "it is not a property list"
                         : !list->dictionary() ? "its top level is not a dictionary"
                                               : nullptr;
    if (!reason) {
        problemLogged.clear();
        read.outcome = DomainFileRead::Outcome::read;
        read.values = std::move(*list->dictionary());
        // Uses the status that came with the bytes. A fresh look at the path could describe a
        // newer file, and that writer's change would then pass unnoticed.
        read.identity = identityOf(reading.info);
        return read;
    }
    // Corrupt: kept for whoever wants to look at it, and the domain starts afresh.
    int error = 0;
    // Moves the file at the end of the links, not the link itself, so the link stays and the next
    // write creates a new file where it points. The answer is then the same as for a missing file.
    if (auto destination = setAside(target.path, error)) {
        problemLogged.clear();
        log_(LogLevel::error, "Preferences file " + path + " was ignored because " + reason + "; moved " +
                                  (target.path == path ? "it" : target.path) + " to " + *destination);
        return read;
    }
    return unreadable(std::string("was ignored because ") + reason + ", and could not be moved aside (" +
                      failure("rename", error) + ")");
}

// <file>.corrupt, else .corrupt-2, -3...: a rename that never replaces, so an earlier copy stays.
std::optional<std::string> PreferenceFiles::setAside(const std::string& path, int& error) {
    std::string base = path + ".corrupt";
    for (int n = 1; n < 10000; ++n) {
        std::string destination = n == 1 ? base : base + "-" + std::to_string(n);
        error = files_.renameNoReplace(path, destination);
        if (error == 0) return destination;
        // Only a name already taken leads to the next number; any other error would come back for
        // every name.
        if (error != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Follows links as read and write do, so the identities describe the same file. A missing file and
// a failed look both give absent.
std::optional<FileIdentity> PreferenceFiles::identity(const std::string& path) {
    Target target = follow(path);
    struct stat info {};
    if (target.error || files_.lstat(target.path, info) != 0) return std::nullopt;
    return identityOf(info);
}

// A temporary file beside the target, written, given the target's mode, flushed to disk, then
// renamed over it: readers see the old file or the new one, never a part of either.
std::optional<FileIdentity> PreferenceFiles::write(const std::string& path, const Data& bytes) {
    auto failed = [&](const std::string& where, const char* call, int error) -> std::optional<FileIdentity> {
        log_(LogLevel::error, "Could not write preferences file " + where + " (" + failure(call, error) +
                                  "); its domain's changes are kept and written again later");
        return std::nullopt;
    };
    Target target = follow(path);
    if (target.error) return failed(path, target.call, target.error);
    if (auto outside = outsideHome(folderOf(target.path))) {
        log_(LogLevel::error, "Could not write preferences file " + path +
                                  ": it leads outside the simulated home folder " + *home_ + " (to " +
                                  *outside + "/), where nothing is written; its domain's changes are kept");
        return std::nullopt;
    }

    mode_t mode = newMode;
    struct stat current {};
    // An existing file keeps its permission bits through the replacement, for example 0644; a new
    // one gets 0600.
    if (files_.lstat(target.path, current) == 0 && S_ISREG(current.st_mode)) mode = current.st_mode & 07777;

    std::string temporary;
    int fd = -1;
    int error = 0;
    // O_EXCL refuses any name already there, even a link. The counter grows on each try, so a
    // leftover "a.plist.tmp-812-1" from an earlier process with the same number leads to
    // "a.plist.tmp-812-2".
    do {
        temporary = target.path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writes_);
        error = files_.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newMode, fd);
    } while (error == EEXIST);
    if (error) return failed(path, "open", error);

    const char* call = "";
    std::size_t done = 0;
    // Continues after a short write: if 4096 of 10000 bytes were taken, the next call starts at
    // byte 4096 with 5904 left.
    while (!error && done < bytes.size()) {
        std::size_t n = 0;
        call = "write";
        error = files_.write(fd, bytes.data() + done, bytes.size() - done, n);
        // A write that succeeds without moving anything would repeat forever, so it is turned into
        // an error.
        if (!error && n == 0) error = EIO;
        done += n;
    }
    // Set explicitly because the mode given to open is cut by the umask, and after the contents so
    // that the file stays private while it is filled. From here each step runs only if the earlier
    // ones succeeded, and call names the one that failed.
    if (!error && (error = files_.fchmod(fd, mode))) call = "fchmod";
    // Must come before the rename; otherwise a crash could leave the new name on a file whose
    // contents never reached the disk.
    if (!error && (error = files_.fsync(fd))) call = "fsync";
    struct stat written {};
    // Taken after the last change to the contents; the rename keeps inode, size and modification
    // time, so this identity also describes the file in its final place.
    if (!error && (error = files_.fstat(fd, written))) call = "fstat";
    // Runs even after an error, so the descriptor is not leaked, but its own error counts only
    // when it is the first.
    if (int errorOnClose = files_.close(fd); !error && errorOnClose) {
        error = errorOnClose;
        call = "close";
    }
    if (!error && (error = files_.rename(temporary, target.path))) call = "rename";
    if (error) {
        // The target has not been replaced at this point, so dropping the temporary file leaves
        // the old contents in force.
        files_.unlink(temporary);
        return failed(path, call, error);
    }
    // The rename itself reaches the disk with the folder's entry.
    int folder = -1;
    // Failures here are ignored: the new file is already in place, and reporting an error would
    // make the caller treat it as unwritten.
    if (files_.open(folderOf(target.path), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, folder) == 0) {
        files_.fsync(folder);
        files_.close(folder);
    }
    return identityOf(written);
}

// Unlinks the path itself: if it is a link, the link goes and its target stays, unlike in read and
// write. That is why the folder checked is the path's own.
bool PreferenceFiles::remove(const std::string& path) {
    if (auto outside = outsideHome(folderOf(path))) {
        log_(LogLevel::error, "Could not remove preferences file " + path +
                                  ": it lies outside the simulated home folder " + *home_ + " (in " +
                                  *outside + "/); its domain's removal is written again later");
        return false;
    }
    int error = files_.unlink(path);
    // A file already gone is the result wanted, so removing twice succeeds.
    if (error == 0 || error == ENOENT) return true;
    log_(LogLevel::error, "Could not remove preferences file " + path + " (" + failure("unlink", error) +
                              "); its domain's removal is written again later");
    return false;
}

void PreferenceFiles::removeLeftoverTemporaryFiles(const std::string& folder) {
    struct stat folderStatus {};
    // Without the folder there is nothing to clean, and this is not worth a message.
    if (files_.lstat(folder, folderStatus) != 0) return;
    if (auto outside = outsideHome(folder)) {
        log_(LogLevel::error, "The preferences folder " + folder +
                                  " leads outside the simulated home folder " + *home_ + " (to " + *outside +
                                  "); nothing is read or written there");
        return;
    }
    // With the folder's turn, no writer is in the middle of a write: every temporary file is a
    // leftover.
    auto turn = lockFolder(folder, folder + "/*.plist");
    if (!turn) return;
    std::vector<std::string> names;
    if (files_.listDirectory(folder, names) != 0) return;
    for (const auto& name : names) {
        if (!isTemporaryName(name)) continue;
        std::string path = folder + "/" + name;
        struct stat info {};
        // lstat does not follow links, so a link or folder that happens to bear such a name is
        // left alone.
        if (files_.lstat(path, info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (int error = files_.unlink(path))
            log_(LogLevel::error, "Could not remove " + path + ", left by a write that did not finish (" +
                                      failure("unlink", error) + ")");
        else
            log_(LogLevel::standard, "Removed " + path + ", left by a write that did not finish");
    }
}

// Creates missing parents first: for /h/Library/Preferences with only /h present, it recurses up
// to /h, then makes Library and Preferences on the way back. The home check works on folders that
// do not exist yet because resolved keeps their missing part.
bool PreferenceFiles::makeFolder(const std::string& folder) {
    if (auto outside = outsideHome(folder)) {
        log_(LogLevel::error, "Could not create " + folder + ": it leads outside the simulated home folder " +
                                  *home_ + " (to " + *outside + "), where nothing is written");
        return false;
    }
    struct stat info {};
    if (files_.lstat(folder, info) == 0) return true;
    auto parent = folderOf(folder);
    // "/" and "." are their own parents, which ends the recursion.
    if (parent != folder && !makeFolder(parent)) return false;
    int error = files_.makeDirectory(folder, 0700);
    // Another process may create the folder between the look and the call; that counts as success.
    if (error == 0 || error == EEXIST) return true;
    log_(LogLevel::error, "Could not create " + folder + " (" + failure("mkdir", error) + ")");
    return false;
}

}  // namespace plataforma::simulada
