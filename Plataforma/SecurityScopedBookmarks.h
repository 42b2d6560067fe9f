#pragma once

#include <optional>
#include <string>

#include "Plataforma/Valores/Data.h"

namespace plataforma {

// Security-scoped bookmarks of a sandboxed app (NSURL's bookmarkData with .withSecurityScope, its
// resolving, and startAccessingSecurityScopedResource). A file outside the app's sandbox is
// readable only once the person chose it (in an open panel) or a bookmark made from that choice
// was resolved, and the access was started in this process. Paths are absolute POSIX paths.
class SecurityScopedBookmarks {
public:
    virtual ~SecurityScopedBookmarks() = default;

    struct Creation {
        std::optional<Data> bookmark;
        // The error's localised description when none was made.
        std::string error;
    };
    // bookmarkDataWithOptions:.withSecurityScope: only of a path the app may reach.
    virtual Creation create(const std::string& path) = 0;

    struct Resolution {
        std::optional<std::string> path;
        // The bookmark still resolves but should be made again (the file moved, the system changed).
        bool stale = false;
        std::string error;
    };
    // URLByResolvingBookmarkData:.withSecurityScope, no relative URL.
    virtual Resolution resolve(const Data& bookmark) = 0;

    // startAccessingSecurityScopedResource on a resolved or chosen path: false when the system
    // refused. The access lasts until stopped or the process ends.
    virtual bool startAccessing(const std::string& path) = 0;
};

}  // namespace plataforma
