#include "Plataforma/Mac/MacSecurityScopedBookmarks.h"

#import <Foundation/Foundation.h>
#include <map>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

struct MacSecurityScopedBookmarks::Resolved {
    std::map<std::string, NSURL*> urls;

    NSURL* urlFor(const std::string& path) const {
        if (auto found = urls.find(path); found != urls.end()) return found->second;
        return toFileURL(path);
    }
};

MacSecurityScopedBookmarks::MacSecurityScopedBookmarks() : resolved_(std::make_unique<Resolved>()) {}
MacSecurityScopedBookmarks::~MacSecurityScopedBookmarks() = default;

SecurityScopedBookmarks::Creation MacSecurityScopedBookmarks::create(const std::string& path) {
    NSError* error = nil;
    NSData* bookmark = [resolved_->urlFor(path) bookmarkDataWithOptions:NSURLBookmarkCreationWithSecurityScope
                                         includingResourceValuesForKeys:nil
                                                          relativeToURL:nil
                                                                  error:&error];
    if (!bookmark) return {std::nullopt, toString(error.localizedDescription)};
    return {toData(bookmark), ""};
}

SecurityScopedBookmarks::Resolution MacSecurityScopedBookmarks::resolve(const Data& bookmark) {
    BOOL stale = NO;
    NSError* error = nil;
    NSURL* url = [NSURL URLByResolvingBookmarkData:toNSData(bookmark)
                                           options:NSURLBookmarkResolutionWithSecurityScope
                                     relativeToURL:nil
                               bookmarkDataIsStale:&stale
                                             error:&error];
    auto path = toPath(url);
    if (!path) return {std::nullopt, false, toString(error.localizedDescription)};
    resolved_->urls[*path] = url;
    return {path, static_cast<bool>(stale), ""};
}

bool MacSecurityScopedBookmarks::startAccessing(const std::string& path) {
    // A path chosen in an open panel is the process's to read already; its plain URL has no scope
    // to start, which the system answers with NO though the file is readable.
    NSURL* url = resolved_->urlFor(path);
    if ([url startAccessingSecurityScopedResource]) return true;
    return !resolved_->urls.contains(path) &&
           [[NSFileManager defaultManager] isReadableFileAtPath:toNSString(path)];
}

}  // namespace plataforma::mac
