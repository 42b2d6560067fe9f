#pragma once

// Stands for the Mac's file system as the product touches it, kept in memory: the person's home
// folder (/Users/pessoa), its Library/Logs/DiagnosticReports, the Trash (~/.Trash), /Applications
// and the app's own bundle. In memory rather than in a real folder because the app's bundle lives
// at Mac paths (/Applications, /Volumes/...) that a Linux folder cannot stand for, because every
// date must be the virtual clock's, and because a FIFO must behave as a Mac's does without ever
// hanging the test: an open for reading without O_NONBLOCK waits for a writer, and none ever comes,
// so the machine's hang hook ends the test with a message instead.
//
// Entries are folders, regular files, symbolic links, FIFOs and character devices (which read as
// endless zero bytes, as /dev/zero does); each has a modification date and extended attributes.
// Folders list their entries in name order (a choice: APFS gives no promised order). A folder may
// be made read-only: nothing can be created in it or taken out of it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Plataforma/FileManager.h"

namespace plataforma::simulada {

class SimulatedFileSystem final : public FileManager {
public:
    static constexpr auto home = "/Users/pessoa";

    // now() gives the date that new or changed entries take.
    explicit SimulatedFileSystem(std::function<Date()> now);
    ~SimulatedFileSystem() override;

    std::string homeDirectory() const override { return home; }
    std::optional<std::vector<std::string>> contentsOfDirectory(const std::string& path,
                                                                bool skipsHiddenFiles) const override;
    std::optional<Date> contentModificationDate(const std::string& path) const override;
    bool fileExists(const std::string& path) const override;
    // The last path component as it is, extension included: the Finder here shows every extension
    // and knows no localised names.
    std::string displayNameAtPath(const std::string& path) const override;
    std::optional<std::string> trashItem(const std::string& path) override;
    std::optional<std::string> copyItem(const std::string& from, const std::string& to) override;
    std::unique_ptr<FileHandle> openForReading(const std::string& path, bool nonBlocking) override;
    std::optional<Data> contentsAtPath(const std::string& path) const override;

    // The protection of other apps' group containers (what a Mac guards of them from an app that is
    // not sandboxed; the product has no sandbox of its own). A protected path (a file in another
    // app's group container) neither opens nor reads for the app until the running process was
    // granted it: by the person's choice in an open panel, or by a security-scoped access it
    // started. Grants end with the process. Paths are compared as given, with no link followed: the
    // grant is for the exact file. Everything else of the person's is the app's to read.
    void protectInGroupContainer(const std::string& path) { protected_.insert(path); }
    void grantAccess(const std::string& path) { granted_.insert(path); }
    void revokeGrants() { granted_.clear(); }
    bool readableByApp(const std::string& path) const;
    // How many times the app asked for the contents of the file at the path (as given).
    int appReadsForTesting(const std::string& path) const;

    // The machine and tests build the disk. Missing parent folders are made; a date of none is now.
    void makeDirectory(const std::string& path);
    void writeFile(const std::string& path, Data contents, std::optional<Date> modified = std::nullopt);
    void makeSymbolicLink(const std::string& path, std::string target);
    void makeFIFO(const std::string& path);
    void makeCharacterDevice(const std::string& path);
    void setModificationDate(const std::string& path, Date modified);
    void setReadOnly(const std::string& folder, bool readOnly);
    void setExtendedAttribute(const std::string& path, const std::string& name, bool recursive);
    // xattr -d[r]: false when the entry is missing.
    bool removeExtendedAttribute(const std::string& path, const std::string& name, bool recursive);
    // Every later write of the file at path (as given) is also handed to `write`: a file the
    // machine keeps on a real disk as well.
    void keepOnDisk(const std::string& path, std::function<void(const Data&)> write) {
        onDisk_[path] = std::move(write);
    }
    // The next trash or copy fails with this description.
    void failNextTrash(std::string description) { trashFailure_ = std::move(description); }
    void failNextCopy(std::string description) { copyFailure_ = std::move(description); }
    // Called when the app blocks for ever (a FIFO opened without O_NONBLOCK); aborts by default.
    void setHang(std::function<void(const std::string& why)> hang) { lock_ = std::move(hang); }

    // What tests look at.
    std::optional<FileType> typeAt(const std::string& path) const;
    std::optional<Data> contentsAt(const std::string& path) const;
    std::vector<std::string> extendedAttributes(const std::string& path) const;
    // Every path under the folder (itself excluded), in order.
    std::vector<std::string> listTree(const std::string& folder) const;
    std::string trashFolder() const { return std::string(home) + "/.Trash"; }

    struct Node;

private:
    Node* find(const std::string& path, bool followLast) const;
    Node* parent(const std::string& path, std::string& name, bool create);
    Node& create(const std::string& path);

    std::function<Date()> now_;
    std::shared_ptr<Node> root_;
    std::optional<std::string> trashFailure_;
    std::optional<std::string> copyFailure_;
    std::function<void(const std::string&)> lock_;
    std::set<std::string> protected_;
    std::set<std::string> granted_;
    mutable std::map<std::string, int> appReads_;
    std::map<std::string, std::function<void(const Data&)>> onDisk_;
};

}  // namespace plataforma::simulada
