/*
 * Answers workspace questions from in-memory tables and records what was asked to open or be
 * revealed. A URL is reduced to its lower-case scheme, which is looked up among the default apps;
 * bundle paths lead to identifiers and executables in two further tables. Lists of running apps
 * come from a process table attached from outside, and opening an app is passed to a callback
 * unless a failure was queued for it.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"

#include <cctype>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Windows/FinderIcons.h"

namespace plataforma::simulada {

SimulatedWorkspace::SimulatedWorkspace()
    : defaults_{{"mailto", mailPath},
                {"http", safariPath},
                {"https", safariPath},
                {"x-apple.systempreferences", systemSettingsPath}},
      identifiers_{{mailPath, "com.apple.mail"},
                   {safariPath, "com.apple.Safari"},
                   {systemSettingsPath, "com.apple.systempreferences"}} {}

std::optional<std::string> SimulatedWorkspace::schemeOf(const std::string& url) {
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ":".
    auto end = url.find(':');
    // A text without a colon, or with nothing before it, has no scheme.
    if (end == std::string::npos || end == 0) return std::nullopt;
    std::string scheme;
    for (std::size_t i = 0; i < end; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        bool valid = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!valid) return std::nullopt;
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool SimulatedWorkspace::openURL(const std::string& url) {
    auto app = urlForApplicationToOpenURL(url);
    // With no handler for the scheme, nothing is recorded.
    if (!app) return false;
    opened_.push_back({url, *app});
    return true;
}

std::optional<std::string> SimulatedWorkspace::urlForApplicationToOpenURL(const std::string& url) const {
    auto scheme = schemeOf(url);
    if (!scheme) return std::nullopt;
    auto found = defaults_.find(*scheme);
    if (found == defaults_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> SimulatedWorkspace::bundleIdentifierOfBundleAtPath(const std::string& path) const {
    auto found = identifiers_.find(path);
    if (found == identifiers_.end()) return std::nullopt;
    // The stored value is itself optional, so a bundle known to have no identifier and an unknown
    // path give the same answer.
    return found->second;
}

std::optional<std::string> SimulatedWorkspace::urlForApplicationWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    // The map is keyed by path, so this walks in path order and the first match wins. An entry
    // without an identifier compares unequal to any string and is skipped.
    for (const auto& [path, identifier] : identifiers_)
        if (identifier == bundleIdentifier) return path;
    return std::nullopt;
}

std::optional<std::string> SimulatedWorkspace::executableOfBundleAtPath(const std::string& path) const {
    auto found = executables_.find(path);
    if (found == executables_.end()) return std::nullopt;
    return found->second;
}

void SimulatedWorkspace::installApp(const std::string& appPath, std::string bundleIdentifier,
                                    std::string executable) {
    identifiers_[appPath] = std::move(bundleIdentifier);
    executables_[appPath] = std::move(executable);
}

std::shared_ptr<Image> SimulatedWorkspace::iconForFile(const std::string& path) const {
    // Presence of the key is enough: a bundle set to have no identifier still shows an app icon.
    if (identifiers_.contains(path) || executables_.contains(path)) return appIconImage(path);
    return genericFileIconImage();
}

void SimulatedWorkspace::activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) {
    selections_.push_back(fileURLs);
}

void SimulatedWorkspace::setDefaultApplication(const std::string& scheme,
                                               std::optional<std::string> appPath) {
    // The scheme is stored as given, while lookups use the lower-case form from schemeOf; a
    // handler stored under "HTTP" would not be found.
    if (appPath)
        defaults_[scheme] = std::move(*appPath);
    else
        defaults_.erase(scheme);
}

void SimulatedWorkspace::setBundleIdentifier(const std::string& appPath,
                                             std::optional<std::string> bundleIdentifier) {
    identifiers_[appPath] = std::move(bundleIdentifier);
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedWorkspace::runningApplications() const {
    // The process table is not owned and is null until attached; until then no app is running.
    if (!processes_) return {};
    return processes_->running();
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedWorkspace::runningApplicationsWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    if (!processes_) return {};
    return processes_->withBundleIdentifier(bundleIdentifier);
}

void SimulatedWorkspace::openApplication(const std::string& bundlePath, OpenConfiguration configuration,
                                         std::function<void(std::optional<std::string>)> completion) {
    // Recorded before the outcome is known, so an attempt that fails is listed too.
    openedApps_.push_back({bundlePath, configuration.createsNewApplicationInstance});
    // The exchange empties the queued error as it reads it, so one queued failure spoils one
    // opening and the next goes through to openApp_.
    if (auto error = std::exchange(openFailure_, std::nullopt)) {
        // As every completion of the system's, off the main thread.
        backgroundQueue().async([completion = std::move(completion), error] { completion(error); }, [] {});
        return;
    }
    if (openApp_) openApp_(bundlePath, configuration, std::move(completion));
}

}  // namespace plataforma::simulada
