#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Log.h"
#include "Plataforma/Notifications.h"
#include "Plataforma/RunLoop.h"
#include "Plataforma/Simulada/Storage/FileOperations.h"
#include "Plataforma/Simulada/Storage/PreferenceFiles.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

// The simulated Mac's preferences daemon: every preference domain (an app's bundle identifier, a
// system domain) and its keys. In memory for tests, or kept as binary property lists at
// <home>/Library/Preferences/<domain>.plist, each read on first use.
//
// Reads and changes work on the values in memory at once. In the folder mode the changes a domain
// gets in one turn of the machine's loop are written as one atomic replacement of its file, at the
// end of that turn (without a loop, each change at once), and whatever is still unwritten is
// written when the storage is flushed or destroyed. A file that cannot be read now is left where it
// is and its domain is not written over: its changes wait in memory, and once it reads they are
// made again on top of what it holds. A file another writer changed since it was read is read
// again the same way before it is written. See docs/SIMULATION.md for every rule.
//
// Apps, the menu bar and the other parts of the simulated Mac all read and write through one
// storage; whoever must hear of a domain's changes registers a listener.
class DefaultsStorage {
public:
    // flushLoop: the machine's loop, which runs the end-of-turn writes (a process's loop would drop
    // them when the process ends); it must outlive the storage. files: the file calls, for tests
    // that make them fail; the real ones when null.
    explicit DefaultsStorage(LogSink& log, std::optional<std::filesystem::path> home = {},
                             RunLoop* flushLoop = nullptr, FileOperations* files = nullptr);
    ~DefaultsStorage();
    DefaultsStorage(const DefaultsStorage&) = delete;
    DefaultsStorage& operator=(const DefaultsStorage&) = delete;

    // The domain's keys; empty for a domain never written. The reference lives as long as the storage
    // and follows the domain's changes.
    const PropertyList::Dictionary& domain(std::string_view name);
    // Whether the domain was written and not removed since (in the folder mode: has a file).
    bool hasDomain(std::string_view name);
    std::optional<PropertyList> value(std::string_view name, std::string_view key);

    // Each change is made in memory, then announced to the listeners; its file is written later.
    void setDomain(std::string_view name, PropertyList::Dictionary contents);
    void setValue(std::string_view name, std::string_view key, PropertyList value);
    // False, and nothing announced, when there was nothing to remove.
    bool removeValue(std::string_view name, std::string_view key);
    bool removeDomain(std::string_view name);

    // Writes every domain with unwritten changes now (and tries again the files that could not be
    // read). Also what the end of a turn does.
    void flush();
    // Whether some change is not in its file yet.
    bool hasUnwrittenChanges() const;

    // The domains that exist: those written here and, in the folder mode, those with a file.
    std::vector<std::string> domainNames();

    const std::optional<std::filesystem::path>& home() const { return home_; }
    // Where a domain lives in the folder mode; absent in memory or for a name that is no file name.
    std::optional<std::filesystem::path> fileForDomain(std::string_view name) const;

    // A file the daemon keeps elsewhere in the home (another app's group container), at a path
    // relative to it: read and written through the same checks, turns and confinement as the
    // domains' files. Nothing without a home folder. The read is absent when the file is missing or
    // cannot be read (logged; corrupt contents are set aside); the write is false when it failed
    // (logged).
    std::optional<PropertyList::Dictionary> readFileInHome(const std::string& relativePath);
    bool writeFileInHome(const std::string& relativePath, const Data& bytes);

    // Hears every change of every domain in memory, with the domain's name, when it is made
    // (including contents that reach memory from a file read again). Listeners may change the
    // storage themselves.
    [[nodiscard]] ObserverToken addChangeListener(std::function<void(std::string_view domain)> listener);

private:
    // One change as it is made again on a file read later. A whole domain set is kept as the keys
    // it changed, so keys another writer added meanwhile survive it.
    struct Change {
        enum class Kind { set, remover, exists, erase };
        Kind kind;
        std::string key;
        PropertyList value;
    };
    struct Domain {
        PropertyList::Dictionary values;
        bool exists = false;
        // In the folder mode: the file as last read or written, absent when there was none.
        std::optional<FileIdentity> onDisk;
        // The file is there but could not be read; it is not written over.
        bool unreadable = false;
        // The changes not in the file yet, in order, to be made again on what the file holds.
        std::vector<Change> pending;
        std::string reportedProblem;
    };
    struct Listeners {
        std::uint64_t next = 0;
        std::map<std::uint64_t, std::function<void(std::string_view)>> byId;
    };

    Domain& load(std::string_view name);
    void readFile(std::string_view name, Domain& domain);
    void applyChanges(std::string_view name, Domain& domain, std::vector<Change> changes);
    // Removes what is present now; false when nothing was there to remove.
    bool remover(std::string_view name, Domain& domain, bool present, Change removal);
    static void apply(PropertyList::Dictionary& values, bool& exists, const Change& change);
    void schedule();
    void write(const std::string& name);
    void announce(std::string_view name);
    void registrar(LogLevel level, std::string text);

    LogSink& log_;
    std::optional<std::filesystem::path> home_;
    RunLoop* loop_;
    std::unique_ptr<FileOperations> ownFiles_;
    PreferenceFiles files_;
    std::map<std::string, Domain, std::less<>> domains_;
    bool scheduled_ = false;
    // The end-of-turn write holds it weakly, so it does nothing once the storage is gone.
    std::shared_ptr<DefaultsStorage*> alive_ = std::make_shared<DefaultsStorage*>(this);
    // Shared with the tokens, so a token that outlives the storage removes nothing.
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace plataforma::simulada
