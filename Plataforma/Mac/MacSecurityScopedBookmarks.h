#pragma once

#include <memory>
#include <string>

#include "Plataforma/SecurityScopedBookmarks.h"

namespace plataforma::mac {

// Security-scoped bookmarks (NSURL bookmarkDataWithOptions: and URLByResolvingBookmarkData: with
// the security scope). The scope lives in the URL a resolution gives, not in its path: the access is
// started on that URL, which is kept by path for the life of the process.
class MacSecurityScopedBookmarks final : public SecurityScopedBookmarks {
public:
    MacSecurityScopedBookmarks();
    ~MacSecurityScopedBookmarks() override;

    Creation create(const std::string& path) override;
    Resolution resolve(const Data& bookmark) override;
    bool startAccessing(const std::string& path) override;

private:
    // The resolved URLs by path.
    struct Resolved;
    std::unique_ptr<Resolved> resolved_;
};

}  // namespace plataforma::mac
