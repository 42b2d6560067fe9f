#pragma once

// Stands for security-scoped bookmarks of a sandboxed app. A bookmark can be made only of a file
// the process may read now (chosen in an open panel, or reached through an access it started); it
// names the file and the machine's bookmark generation. Resolving it fails when the bytes are not a
// bookmark or the file is gone; it is stale once the generation moved on (the machine's knob for
// what moves a bookmark on a Mac: the file replaced, the system updated). A resolved or chosen path
// may then have its access started, which lets the process read it until the process ends; a path
// never resolved nor chosen in this process is refused. The bytes are this machine's own form, not
// a Mac's.

#include <set>
#include <string>

#include "Plataforma/SecurityScopedBookmarks.h"
#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"

namespace plataforma::simulada {

class SimulatedBookmarks final : public SecurityScopedBookmarks {
public:
    explicit SimulatedBookmarks(SimulatedFileSystem& files) : files_(files) {}

    Creation create(const std::string& path) override;
    Resolution resolve(const Data& bookmark) override;
    bool startAccessing(const std::string& path) override;

    // The open panel hands the process the file the person chose.
    void chosen(const std::string& path);
    // Every bookmark made so far resolves as stale from now on.
    void makeBookmarksStale() { ++generation_; }
    // A new process: nothing resolved, nothing started.
    void newProcess();
    int accessesStarted() const { return started_; }

private:
    SimulatedFileSystem& files_;
    std::set<std::string> reachable_;
    int generation_ = 1;
    int started_ = 0;
};

}  // namespace plataforma::simulada
