/*
 * Keeps a tree of nodes in memory and answers file operations by walking it from the root. resolve
 * does the walk and follows links; find, parent and create build on it, and most public methods on
 * those. The app's reads, contentsAtPath and openForReading, first ask readableByApp, which
 * compares the path text with the protected and granted sets; contentsAt, typeAt and the listings
 * skip that check. trashItem and copyItem answer a failure as text and success as nullopt, and use
 * up a planned failure before looking at the disk.
 */
#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace plataforma::simulada {

// One entry of the tree. kind decides which fields count: contents for a regular file, target for
// a link, children for a folder. The ordered map is what gives listings their name order. readOnly
// is consulted by trashItem and copyItem, on the folder that holds or receives the item.
struct SimulatedFileSystem::Node {
    FileType kind = FileType::directory;
    Data contents;
    std::string target;
    std::map<std::string, std::shared_ptr<Node>> children;
    Date modified;
    std::set<std::string> attributes;
    bool readOnly = false;

    // Copying the struct copies the child pointers, so at first both folders share their children;
    // the loop replaces each with its own clone. Without it a change inside the copy would show in
    // the original. The copy is writable at every level.
    std::shared_ptr<Node> cloneNode() const {
        auto copy = std::make_shared<Node>(*this);
        for (auto& [name, child] : copy->children) child = child->cloneNode();
        copy->readOnly = false;
        return copy;
    }
};

namespace {

constexpr auto openQuote = "\xE2\x80\x9C";   // “
constexpr auto closeQuote = "\xE2\x80\x9D";  // ”
constexpr auto apostrophe = "\xE2\x80\x99";
constexpr int maximumSymlinks = 32;

// Splits at slashes and drops empty parts and ".": "/a//b/./c/" gives a, b, c, and "/" gives an
// empty list. ".." is kept, for resolve to refuse.
std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> list;
    std::size_t i = 0;
    while (i <= path.size()) {
        auto end = path.find('/', i);
        if (end == std::string::npos) end = path.size();
        auto part = path.substr(i, end - i);
        if (!part.empty() && part != ".") list.push_back(std::move(part));
        i = end + 1;
    }
    return list;
}

std::string last(const std::string& path) {
    auto list = parts(path);
    return list.empty() ? std::string("/") : list.back();
}

// "/a/b" gives "/a"; "/a" and "/" both give "/".
std::string withoutLast(const std::string& path) {
    auto list = parts(path);
    std::string folder;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) folder += "/" + list[i];
    return folder.empty() ? "/" : folder;
}

std::string doesNotExist(const std::string& path) {
    return std::string("The file ") + openQuote + last(path) + closeQuote + " doesn" + apostrophe +
           "t exist.";
}

// Follows a path from the root; links in the middle are always followed, the last one when asked.
std::shared_ptr<SimulatedFileSystem::Node> resolve(const std::shared_ptr<SimulatedFileSystem::Node>& root,
                                                   const std::string& path, bool followLast, int& hops) {
    // Null stands for every failure: a relative path, a missing part, a file used as a folder, or
    // too many links. hops is shared with the nested calls, so the limit covers the whole walk and
    // a cycle of links ends.
    if (path.empty() || path.front() != '/') return nullptr;
    auto list = parts(path);
    auto current = root;
    std::string folder;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == "..") return nullptr;  // not modelled; the product never asks
        if (current->kind != FileType::directory) return nullptr;
        auto found = current->children.find(list[i]);
        if (found == current->children.end()) return nullptr;
        auto next = found->second;
        const bool isLast = i + 1 == list.size();
        if (next->kind == FileType::symbolicLink && (!isLast || followLast)) {
            // The 32nd link is still followed and the 33rd fails.
            if (++hops > maximumSymlinks) return nullptr;
            // A relative target starts at the folder that holds the link: /a/l pointing to "b/c"
            // becomes /a/b/c. The nested call walks it from the root and also follows a link at
            // its end, so next is no longer a link.
            auto target = next->target.starts_with("/") ? next->target : folder + "/" + next->target;
            next = resolve(root, target, true, hops);
            if (!next) return nullptr;
        }
        // folder keeps the path as spelled, link names included; it serves to place later relative
        // targets.
        folder += "/" + list[i];
        current = next;
    }
    return current;
}

// Holds a share of the node, not its path. When create puts a new node under the same name, an
// open handle goes on reading the old bytes.
class ReadHandle final : public FileHandle {
public:
    explicit ReadHandle(std::shared_ptr<SimulatedFileSystem::Node> node) : node_(std::move(node)) {}
    std::optional<FileType> type() const override { return node_->kind; }
    std::optional<Data> readUpToCount(std::size_t count) override {
        switch (node_->kind) {
            case FileType::regular: {
                // A file of 10 bytes read 4 at a time gives 4, 4, 2, then empty data, which marks
                // the end. nullopt is kept for a failed read.
                auto start = std::min(position_, node_->contents.size());
                auto end = std::min(node_->contents.size(), start + count);
                position_ = end;
                return Data(node_->contents.begin() + static_cast<std::ptrdiff_t>(start),
                            node_->contents.begin() + static_cast<std::ptrdiff_t>(end));
            }
            case FileType::characterDevice:
                return Data(count, 0);
            case FileType::fifo:
                // Opened without blocking and no writer: read answers the end at once.
                return Data();
            default:
                return std::nullopt;  // EISDIR
        }
    }

private:
    std::shared_ptr<SimulatedFileSystem::Node> node_;
    std::size_t position_ = 0;
};

}  // namespace

// now must be callable already: the root and the starting folders take their dates from it here.
SimulatedFileSystem::SimulatedFileSystem(std::function<Date()> now)
    : now_(std::move(now)), root_(std::make_shared<Node>()) {
    root_->modified = now_();
    makeDirectory(std::string(home) + "/Library/Logs/DiagnosticReports");
    makeDirectory(trashFolder());
    makeDirectory("/Applications");
}

SimulatedFileSystem::~SimulatedFileSystem() = default;

// The pointer is borrowed from the tree and holds only while the entry stays there. Code that must
// outlive a removal keeps the shared pointer from resolve, as openForReading does.
SimulatedFileSystem::Node* SimulatedFileSystem::find(const std::string& path, bool followLast) const {
    int hops = 0;
    return resolve(root_, path, followLast, hops).get();
}

// Puts the last part of the path in name and returns the folder that holds it, with links
// followed, or null when that is missing or not a folder. The entry itself need not exist.
SimulatedFileSystem::Node* SimulatedFileSystem::parent(const std::string& path, std::string& name,
                                                       bool createFolders) {
    name = last(path);
    auto folder = withoutLast(path);
    if (createFolders) makeDirectory(folder);
    auto* node = find(folder, true);
    return node && node->kind == FileType::directory ? node : nullptr;
}

// Puts a fresh node at the path, making missing folders first. Whatever was there is replaced, not
// changed: its attributes are gone, and a link is overwritten instead of followed. The new node is
// a folder until the caller sets its kind.
SimulatedFileSystem::Node& SimulatedFileSystem::create(const std::string& path) {
    std::string name;
    Node* folder = parent(path, name, true);
    if (!folder) {
        std::fprintf(stderr, "simulated file system: no folder for %s\n", path.c_str());
        std::abort();
    }
    auto& node = folder->children[name];
    node = std::make_shared<Node>();
    node->modified = now_();
    folder->modified = node->modified;
    return *node;
}

void SimulatedFileSystem::makeDirectory(const std::string& path) {
    Node* current = root_.get();
    std::string walked;
    for (const auto& part : parts(path)) {
        walked += "/" + part;
        // The lookup inserts an empty pointer for a missing name, so it must be filled at once;
        // other code dereferences children unchecked. Existing entries keep their dates.
        auto& child = current->children[part];
        if (!child) {
            child = std::make_shared<Node>();
            child->modified = now_();
        } else if (child->kind == FileType::symbolicLink) {
            // A link to a folder is stepped through, so the rest is made in its target: with /t
            // linking to /p/t, "/t/a" makes /p/t/a.
            if (auto* target = find(walked, true)) {
                current = target;
                continue;
            }
        }
        current = child.get();
    }
}

void SimulatedFileSystem::writeFile(const std::string& path, Data contents, std::optional<Date> modified) {
    Node& node = create(path);
    node.kind = FileType::regular;
    node.contents = std::move(contents);
    // A given date applies to the file alone; its folder keeps the date that create took from
    // now_.
    if (modified) node.modified = *modified;
    // Matched on the path text as given, so a write through another spelling or a link is not
    // passed on.
    if (auto disk = onDisk_.find(path); disk != onDisk_.end()) disk->second(node.contents);
}

void SimulatedFileSystem::makeSymbolicLink(const std::string& path, std::string target) {
    Node& node = create(path);
    node.kind = FileType::symbolicLink;
    node.target = std::move(target);
}

void SimulatedFileSystem::makeFIFO(const std::string& path) { create(path).kind = FileType::fifo; }

void SimulatedFileSystem::makeCharacterDevice(const std::string& path) {
    create(path).kind = FileType::characterDevice;
}

void SimulatedFileSystem::setModificationDate(const std::string& path, Date modified) {
    // Not following the last link dates the link itself. A missing path is ignored.
    if (auto* node = find(path, false)) node->modified = modified;
}

void SimulatedFileSystem::setReadOnly(const std::string& folder, bool readOnly) {
    if (auto* node = find(folder, true)) node->readOnly = readOnly;
}

void SimulatedFileSystem::setExtendedAttribute(const std::string& path, const std::string& name,
                                               bool recursive) {
    // A std::function, so that the lambda can call itself by name. A link given as path is
    // followed, but links met below it are marked themselves and not entered.
    std::function<void(Node&)> mark = [&](Node& node) {
        node.attributes.insert(name);
        if (recursive)
            for (auto& [n, child] : node.children) mark(*child);
    };
    if (auto* node = find(path, true)) mark(*node);
}

bool SimulatedFileSystem::removeExtendedAttribute(const std::string& path, const std::string& name,
                                                  bool recursive) {
    auto* node = find(path, true);
    if (!node) return false;
    std::function<void(Node&)> take = [&](Node& n) {
        n.attributes.erase(name);
        if (recursive)
            for (auto& [childName, child] : n.children) take(*child);
    };
    take(*node);
    // True means the entry exists, even if it did not carry the attribute.
    return true;
}

std::optional<std::vector<std::string>> SimulatedFileSystem::contentsOfDirectory(
    const std::string& path, bool skipsHiddenFiles) const {
    auto* node = find(path, true);
    if (!node || node->kind != FileType::directory) return std::nullopt;
    std::vector<std::string> list;
    // Results keep the caller's spelling: listing a link to a folder gives paths under the link's
    // name, not its target's.
    const std::string base = path.ends_with("/") ? path : path + "/";
    for (const auto& [name, child] : node->children) {
        if (skipsHiddenFiles && name.starts_with(".")) continue;
        list.push_back(base + name);
    }
    return list;
}

std::optional<Date> SimulatedFileSystem::contentModificationDate(const std::string& path) const {
    auto* node = find(path, false);
    if (!node) return std::nullopt;
    return node->modified;
}

// A link whose target is missing does not exist here, although typeAt still reports the link.
bool SimulatedFileSystem::fileExists(const std::string& path) const { return find(path, true) != nullptr; }

// Works on the text alone, so the file need not exist. Trailing slashes are skipped: "/a/b.txt/"
// gives "b.txt". A path of slashes only, or an empty one, comes back unchanged.
std::string SimulatedFileSystem::displayNameAtPath(const std::string& path) const {
    auto end = path.find_last_not_of('/');
    if (end == std::string::npos) return path;
    auto start = path.find_last_of('/', end);
    return path.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Moves the entry itself, so a link goes to the Trash and its target stays.
std::optional<std::string> SimulatedFileSystem::trashItem(const std::string& path) {
    if (auto failure = std::exchange(trashFailure_, std::nullopt)) return failure;
    std::string name;
    Node* folder = parent(path, name, false);
    if (!folder || !folder->children.contains(name)) return doesNotExist(path);
    if (folder->readOnly)
        return openQuote + name + closeQuote + " couldn" + apostrophe +
               "t be moved to the trash because you don" + apostrophe + "t have permission to access it.";
    Node* trash = find(trashFolder(), true);
    // A name already in the Trash gets a number, as the Finder gives it.
    auto point = name.rfind('.');
    // The number goes before the last extension: a second "a.txt" becomes "a 2.txt", and
    // "b.tar.gz" becomes "b.tar 2.gz". A dot in first place starts no extension, so ".env" becomes
    // ".env 2".
    const auto nameRoot = point == std::string::npos || point == 0 ? name : name.substr(0, point);
    const auto extension = nameRoot.size() == name.size() ? std::string() : name.substr(point);
    std::string destination = name;
    for (int n = 2; trash->children.contains(destination); ++n)
        destination = nameRoot + " " + std::to_string(n) + extension;
    // The node is moved, not copied, so its dates, attributes and open handles go with it.
    trash->children[destination] = std::move(folder->children[name]);
    // The move left a null pointer under the old name, which a later walk would dereference.
    folder->children.erase(name);
    folder->modified = now_();
    return std::nullopt;
}

// Nothing is overwritten and no folder is made: the destination's folder must exist and the name
// be free. A link is copied as a link. The clone is finished before it enters the tree, so a
// folder copied into itself does not contain the new copy.
std::optional<std::string> SimulatedFileSystem::copyItem(const std::string& from, const std::string& to) {
    if (auto failure = std::exchange(copyFailure_, std::nullopt)) return failure;
    auto* origin = find(from, false);
    if (!origin) return doesNotExist(from);
    std::string name;
    Node* folder = parent(to, name, false);
    if (!folder)
        return std::string("The folder ") + openQuote + last(withoutLast(to)) + closeQuote + " doesn" +
               apostrophe + "t exist.";
    const auto folderName = last(withoutLast(to));
    if (folder->children.contains(name))
        return openQuote + last(from) + closeQuote + " couldn" + apostrophe + "t be copied to " + openQuote +
               folderName + closeQuote + " because an item with the same name already exists.";
    if (folder->readOnly)
        return openQuote + last(from) + closeQuote + " couldn" + apostrophe + "t be copied because you don" +
               apostrophe + "t have permission to access " + openQuote + folderName + closeQuote + ".";
    // A copy keeps the dates and the extended attributes, the quarantine among them.
    folder->children[name] = origin->cloneNode();
    folder->modified = now_();
    return std::nullopt;
}

bool SimulatedFileSystem::readableByApp(const std::string& path) const {
    return !protected_.contains(path) || granted_.contains(path);
}

int SimulatedFileSystem::appReadsForTesting(const std::string& path) const {
    auto found = appReads_.find(path);
    return found == appReads_.end() ? 0 : found->second;
}

std::optional<Data> SimulatedFileSystem::contentsAtPath(const std::string& path) const {
    // Counted before the permission check, so refused reads count too; reads through
    // openForReading do not.
    ++appReads_[path];
    if (!readableByApp(path)) return std::nullopt;
    return contentsAt(path);
}

// Null covers both a refused and a missing path. A folder does open; the failure comes when it is
// read.
std::unique_ptr<FileHandle> SimulatedFileSystem::openForReading(const std::string& path, bool nonBlocking) {
    if (!readableByApp(path)) return nullptr;
    int hops = 0;
    // Shared with its folder, so the open file outlives its removal as on a Mac.
    auto node = resolve(root_, path, true, hops);
    if (!node) return nullptr;
    if (node->kind == FileType::fifo && !nonBlocking) {
        const auto why = "open() of the FIFO " + path + " waits for a writer, and none ever comes";
        // The hook may return, and the open then fails with null. Without a hook the process
        // aborts, so the simulated hang cannot stall a test.
        if (lock_) return lock_(why), nullptr;
        std::fprintf(stderr, "simulated Mac: the app hangs for ever: %s\n", why.c_str());
        std::abort();
    }
    return std::make_unique<ReadHandle>(std::move(node));
}

std::optional<FileType> SimulatedFileSystem::typeAt(const std::string& path) const {
    auto* node = find(path, false);
    if (!node) return std::nullopt;
    return node->kind;
}

// Follows links and gives nullopt for anything but a regular file, while an empty file gives empty
// data.
std::optional<Data> SimulatedFileSystem::contentsAt(const std::string& path) const {
    auto* node = find(path, true);
    if (!node || node->kind != FileType::regular) return std::nullopt;
    return node->contents;
}

std::vector<std::string> SimulatedFileSystem::extendedAttributes(const std::string& path) const {
    auto* node = find(path, false);
    if (!node) return {};
    return {node->attributes.begin(), node->attributes.end()};
}

// Lists a folder before its contents. Links are listed but not entered, so a link back to a parent
// cannot loop the walk.
std::vector<std::string> SimulatedFileSystem::listTree(const std::string& folder) const {
    std::vector<std::string> list;
    std::function<void(const Node&, const std::string&)> walk = [&](const Node& node,
                                                                    const std::string& base) {
        for (const auto& [name, child] : node.children) {
            list.push_back(base + "/" + name);
            if (child->kind == FileType::directory) walk(*child, base + "/" + name);
        }
    };
    // The root starts from an empty base, or its entries would read "//name".
    if (auto* node = find(folder, true)) walk(*node, folder == "/" ? "" : folder);
    return list;
}

}  // namespace plataforma::simulada
