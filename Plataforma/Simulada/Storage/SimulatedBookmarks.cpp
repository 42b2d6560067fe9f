/*
 * Turns a path into bookmark bytes and back, and tracks which paths the running process may open.
 * A successful resolve, or chosen, puts the path in reachable_; startAccessing requires it there
 * and then grants the read in the shared file system. newProcess empties both the reachable paths
 * and the grants.
 */
#include "Plataforma/Simulada/Storage/SimulatedBookmarks.h"

#include <string_view>

namespace plataforma::simulada {

namespace {

constexpr std::string_view header = "simulated-bookmark\n";
constexpr auto withoutPermission =
    "The file couldn\u2019t be opened because you don\u2019t have permission to view it.";

}  // namespace

SecurityScopedBookmarks::Creation SimulatedBookmarks::create(const std::string& path) {
    if (!files_.fileExists(path)) return {std::nullopt, "The file doesn\u2019t exist."};
    if (!files_.readableByApp(path)) return {std::nullopt, withoutPermission};
    return {dataFromText(std::string(header) + std::to_string(generation_) + "\n" + path), {}};
}

SecurityScopedBookmarks::Resolution SimulatedBookmarks::resolve(const Data& bookmark) {
    const std::string text(bookmark.begin(), bookmark.end());
    // For bytes shorter than the header the search starts past the end and gives npos, so they are
    // refused below.
    const auto generationEnd = text.find('\n', header.size());
    if (!text.starts_with(header) || generationEnd == std::string::npos)
        return {std::nullopt, false,
                "The file couldn\u2019t be opened because it isn\u2019t in the correct format."};
    const auto generation = text.substr(header.size(), generationEnd - header.size());
    const auto path = text.substr(generationEnd + 1);
    if (!files_.fileExists(path)) return {std::nullopt, false, "The file doesn\u2019t exist."};
    reachable_.insert(path);
    // Generations are compared as text: bytes holding 1, after one makeBookmarksStale, meet 2, so
    // the path comes back marked stale but still reachable.
    return {path, generation != std::to_string(generation_), {}};
}

bool SimulatedBookmarks::startAccessing(const std::string& path) {
    if (!reachable_.contains(path)) return false;
    files_.grantAccess(path);
    ++started_;
    return true;
}

void SimulatedBookmarks::chosen(const std::string& path) {
    reachable_.insert(path);
    files_.grantAccess(path);
}

void SimulatedBookmarks::newProcess() {
    reachable_.clear();
    files_.revokeGrants();
}

}  // namespace plataforma::simulada
