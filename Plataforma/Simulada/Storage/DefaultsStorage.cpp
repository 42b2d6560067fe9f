// Stands for cfprefsd and the files it keeps under ~/Library/Preferences: the values live in the
// daemon, which writes a domain's file whole and atomically some time after it changed, and never
// over a file it could not read.
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"

#include <set>
#include <system_error>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extension = ".plist";
// What a Mac stores in one domain at most: 4 MiB or more is refused.
constexpr std::size_t maximumPerDomain = std::size_t{4} << 20;

// A domain name that names exactly one file in the Preferences folder.
bool fileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

DefaultsStorage::DefaultsStorage(LogSink& log, std::optional<fs::path> home, RunLoop* flushLoop,
                                 FileOperations* files)
    : log_(log),
      home_(std::move(home)),
      loop_(flushLoop),
      ownFiles_(files ? nullptr : std::make_unique<FileOperations>()),
      files_(files ? *files : *ownFiles_,
             [this](LogLevel level, std::string text) { registrar(level, std::move(text)); }) {
    if (home_) {
        // The daemon's files are the home's: a link on the way that leaves it leads nowhere.
        files_.confineTo(home_->string());
        // A run killed in mid-write left its temporary file; nothing else will ever remove it.
        files_.removeLeftoverTemporaryFiles((*home_ / "Library" / "Preferences").string());
    }
}

DefaultsStorage::~DefaultsStorage() {
    // Nothing written now is news to anyone: the listeners' owners may be halfway gone.
    listeners_->byId.clear();
    flush();
    for (const auto& [name, d] : domains_)
        if (!d.pending.empty())
            registrar(LogLevel::error, std::to_string(d.pending.size()) +
                                           " change(s) of preferences domain " + name +
                                           " were never written: its file could not be read or written");
}

std::optional<fs::path> DefaultsStorage::fileForDomain(std::string_view name) const {
    if (!home_ || !fileName(name)) return std::nullopt;
    return *home_ / "Library" / "Preferences" / (std::string(name) + std::string(extension));
}

std::optional<PropertyList::Dictionary> DefaultsStorage::readFileInHome(const std::string& relativePath) {
    if (!home_) return std::nullopt;
    std::string reported;
    auto read = files_.read((*home_ / relativePath).string(), reported);
    if (read.outcome != DomainFileRead::Outcome::read) return std::nullopt;
    return std::move(read.values);
}

bool DefaultsStorage::writeFileInHome(const std::string& relativePath, const Data& bytes) {
    if (!home_) return false;
    const auto path = *home_ / relativePath;
    if (!files_.makeFolder(path.parent_path().string())) return false;
    auto turn = files_.takeTurn(path.string());
    return turn && files_.write(path.string(), bytes);
}

const PropertyList::Dictionary& DefaultsStorage::domain(std::string_view name) { return load(name).values; }

bool DefaultsStorage::hasDomain(std::string_view name) { return load(name).exists; }

std::optional<PropertyList> DefaultsStorage::value(std::string_view name, std::string_view key) {
    const auto& values = load(name).values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void DefaultsStorage::setDomain(std::string_view name, PropertyList::Dictionary contents) {
    Domain& d = load(name);
    std::vector<Change> changes{{Change::Kind::exists, {}, {}}};
    for (const auto& [key, value] : d.values)
        if (contents.find(key) == contents.end()) changes.push_back({Change::Kind::remover, key, {}});
    for (auto& [key, value] : contents) {
        auto it = d.values.find(key);
        if (it == d.values.end() || !(it->second == value))
            changes.push_back({Change::Kind::set, key, std::move(value)});
    }
    applyChanges(name, d, std::move(changes));
}

void DefaultsStorage::setValue(std::string_view name, std::string_view key, PropertyList value) {
    applyChanges(name, load(name), {{Change::Kind::set, std::string(key), std::move(value)}});
}

bool DefaultsStorage::removeValue(std::string_view name, std::string_view key) {
    Domain& d = load(name);
    return remover(name, d, d.values.find(key) != d.values.end(),
                   {Change::Kind::remover, std::string(key), {}});
}

bool DefaultsStorage::removeDomain(std::string_view name) {
    Domain& d = load(name);
    return remover(name, d, d.exists, {Change::Kind::erase, {}, {}});
}

bool DefaultsStorage::remover(std::string_view name, Domain& d, bool present, Change removal) {
    if (present) {
        applyChanges(name, d, {std::move(removal)});
        return true;
    }
    // A file not read yet may hold what is removed: the removal waits with the domain's other changes.
    if (d.unreadable) {
        d.pending.push_back(std::move(removal));
        schedule();
    }
    return false;
}

void DefaultsStorage::flush() {
    scheduled_ = false;
    std::vector<std::string> names;
    for (const auto& [name, d] : domains_)
        if (d.unreadable || !d.pending.empty()) names.push_back(name);
    for (const auto& name : names) write(name);
}

bool DefaultsStorage::hasUnwrittenChanges() const {
    for (const auto& [name, d] : domains_)
        if (!d.pending.empty()) return true;
    return false;
}

std::vector<std::string> DefaultsStorage::domainNames() {
    std::set<std::string> names;
    for (const auto& [name, d] : domains_)
        // A file that cannot be read now is still there.
        if (d.exists || d.unreadable) names.insert(name);
    if (home_) {
        std::error_code fsError;
        for (fs::directory_iterator it(*home_ / "Library" / "Preferences", fsError), end;
             !fsError && it != end; it.increment(fsError)) {
            std::string file = it->path().filename().string();
            if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
            std::string name = file.substr(0, file.size() - extension.size());
            // A domain already in memory is as it is there (it may have been removed).
            if (!domains_.contains(name)) names.insert(std::move(name));
        }
    }
    return {names.begin(), names.end()};
}

ObserverToken DefaultsStorage::addChangeListener(std::function<void(std::string_view)> listener) {
    std::uint64_t id = listeners_->next++;
    listeners_->byId.emplace(id, std::move(listener));
    return ObserverToken([weak = std::weak_ptr<Listeners>(listeners_), id] {
        if (auto o = weak.lock()) o->byId.erase(id);
    });
}

DefaultsStorage::Domain& DefaultsStorage::load(std::string_view name) {
    auto it = domains_.find(name);
    if (it != domains_.end()) {
        // A file that could not be read is tried again at the end of every turn that uses it.
        if (it->second.unreadable) schedule();
        return it->second;
    }
    Domain& d = domains_.emplace(std::string(name), Domain{}).first->second;
    readFile(name, d);
    return d;
}

void DefaultsStorage::readFile(std::string_view name, Domain& d) {
    auto file = fileForDomain(name);
    if (!file) return;
    auto read = files_.read(file->string(), d.reportedProblem);
    switch (read.outcome) {
        case DomainFileRead::Outcome::missing:
            break;
        case DomainFileRead::Outcome::read:
            d.values = std::move(read.values);
            d.exists = true;
            d.onDisk = read.identity;
            break;
        case DomainFileRead::Outcome::unreadable:
            d.unreadable = true;
            schedule();
            break;
    }
}

void DefaultsStorage::applyChanges(std::string_view name, Domain& d, std::vector<Change> changes) {
    for (const auto& change : changes) apply(d.values, d.exists, change);
    if (fileForDomain(name)) {
        for (auto& change : changes) d.pending.push_back(std::move(change));
        if (loop_)
            schedule();
        else
            write(std::string(name));
    } else if (home_) {
        registrar(LogLevel::error,
                  "Preferences domain \"" + std::string(name) + "\" has no file name; kept in memory only");
    }
    announce(name);
}

void DefaultsStorage::apply(PropertyList::Dictionary& values, bool& exists, const Change& change) {
    switch (change.kind) {
        case Change::Kind::set:
            values.insert_or_assign(change.key, change.value);
            exists = true;
            break;
        case Change::Kind::remover:
            if (auto it = values.find(change.key); it != values.end()) values.erase(it);
            break;
        case Change::Kind::exists:
            exists = true;
            break;
        case Change::Kind::erase:
            values.clear();
            exists = false;
            break;
    }
}

// On the machine's loop, after what is already due now: the rest of this turn's changes join the
// same write.
void DefaultsStorage::schedule() {
    if (!loop_ || scheduled_) return;
    scheduled_ = true;
    // A loop that drops the task unrun (cleared) lets the next change schedule another.
    struct Scheduled {
        std::weak_ptr<DefaultsStorage*> alive;
        ~Scheduled() {
            if (auto storage = alive.lock()) (*storage)->scheduled_ = false;
        }
    };
    auto scheduled = std::make_shared<Scheduled>();
    scheduled->alive = alive_;
    loop_->async([scheduled] {
        if (auto storage = scheduled->alive.lock()) (*storage)->flush();
    });
}

void DefaultsStorage::write(const std::string& name) {
    auto it = domains_.find(name);
    auto file = fileForDomain(name);
    if (it == domains_.end() || !file) return;
    Domain& d = it->second;
    const std::string path = file->string();
    if (!d.unreadable && d.pending.empty()) return;

    // The listeners hear of new contents once the turn is given back: what they change is written
    // in a turn of its own.
    struct AnnounceOnExit {
        DefaultsStorage& storage;
        const std::string& name;
        bool changed = false;
        ~AnnounceOnExit() {
            if (changed) storage.announce(name);
        }
    } announcement{*this, name};
    // Writers in other processes take turns from the check below to the rename: none replaces the
    // file between another's look at it and its write.
    if (!files_.makeFolder(file->parent_path().string())) return;
    auto turn = files_.takeTurn(path);
    if (!turn) return;

    // A file that could not be read, or that another writer replaced since it was read, is read
    // again, and the changes still waiting are made once more on what it holds now.
    const bool changedOnDisk = !d.unreadable && files_.identity(path) != d.onDisk;
    if (d.unreadable || changedOnDisk) {
        if (changedOnDisk)
            registrar(LogLevel::standard,
                      "Preferences file " + path + " changed on disk since it was read; reading it again");
        const bool wasUnreadable = d.unreadable;
        auto read = files_.read(path, d.reportedProblem);
        if (read.outcome == DomainFileRead::Outcome::unreadable) {
            d.unreadable = true;
            return;
        }
        d.unreadable = false;
        d.onDisk = read.identity;
        bool exists = read.outcome == DomainFileRead::Outcome::read;
        PropertyList::Dictionary values = std::move(read.values);
        for (const auto& change : d.pending) apply(values, exists, change);
        if (wasUnreadable)
            registrar(LogLevel::standard, "Preferences file " + path + " can be read again; " +
                                              std::to_string(d.pending.size()) +
                                              " change(s) made meanwhile are made again on its contents");
        if (values != d.values || exists != d.exists) {
            d.values = std::move(values);
            d.exists = exists;
            announcement.changed = true;
        }
    }
    if (d.pending.empty()) return;

    if (!d.exists) {
        if (!d.onDisk && !files_.identity(path)) {
            d.pending.clear();
        } else if (files_.remove(path)) {
            d.onDisk.reset();
            d.pending.clear();
        }
        return;
    }
    auto bytes = binaryPropertyList(PropertyList(d.values));
    if (bytes.size() >= maximumPerDomain) {
        // As a Mac refuses it: the values go back to the last good file's, which stays.
        registrar(
            LogLevel::error,
            "Attempting to store >= 4194304 bytes of data in CFPreferences/NSUserDefaults on this platform "
            "is invalid. Preferences domain " +
                name + " (" + std::to_string(bytes.size()) + " bytes) is not written; " +
                std::to_string(d.pending.size()) + " change(s) are undone and its last good file is kept");
        d.pending.clear();
        auto read = files_.read(path, d.reportedProblem);
        if (read.outcome == DomainFileRead::Outcome::unreadable) {
            d.unreadable = true;
            return;
        }
        const bool exists = read.outcome == DomainFileRead::Outcome::read;
        d.onDisk = read.identity;
        if (read.values != d.values || exists != d.exists) {
            d.values = std::move(read.values);
            d.exists = exists;
            announcement.changed = true;
        }
        return;
    }
    if (auto written = files_.write(path, bytes)) {
        d.onDisk = written;
        d.pending.clear();
    }
}

void DefaultsStorage::announce(std::string_view name) {
    // A listener may register or remove listeners, or change the storage again; the ids present now
    // are called, each only while it is still registered.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, f] : listeners_->byId) ids.push_back(id);
    auto listeners = listeners_;
    std::string domainName(name);
    for (auto id : ids) {
        auto it = listeners->byId.find(id);
        if (it == listeners->byId.end()) continue;
        auto f = it->second;
        f(domainName);
    }
}

void DefaultsStorage::registrar(LogLevel level, std::string text) {
    log_.write("com.apple.cfprefsd", "simulada", level, std::move(text));
}

}  // namespace plataforma::simulada
