/*
 * Answers workspace queries from tables in memory and records requests instead of launching
 * anything. Opening a URL takes its scheme, looks up the default application for it and logs the
 * pair; bundle identifiers are looked up by application path in a second table. The running
 * applications are those added by hand plus the one that atual_ supplies at the moment of the
 * call, and the search by bundle identifier filters that same list.
 */
#include "Plataforma/Simulada/SimulatedWorkspace.h"

#include <algorithm>
#include <cctype>

namespace plataforma::simulada {

SimulatedWorkspace::SimulatedWorkspace()
    : padroes_{{"mailto", mailPath},
               {"http", safariPath},
               {"https", safariPath},
               {"x-apple.systempreferences", systemSettingsPath}},
      identificadores_{{mailPath, "com.apple.mail"},
                       {safariPath, "com.apple.Safari"},
                       {systemSettingsPath, "com.apple.systempreferences"}} {}

std::optional<std::string> SimulatedWorkspace::schemeOf(const std::string& url) {
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ":".
    auto fim = url.find(':');
    if (fim == std::string::npos || fim == 0) return std::nullopt;
    std::string esquema;
    for (std::size_t i = 0; i < fim; ++i) {
        // The cctype functions are undefined for negative values, which a plain char may hold for
        // non-ASCII bytes.
        auto c = static_cast<unsigned char>(url[i]);
        bool valido = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!valido) return std::nullopt;
        esquema += static_cast<char>(std::tolower(c));
    }
    return esquema;
}

bool SimulatedWorkspace::openURL(const std::string& url) {
    auto app = urlForApplicationToOpenURL(url);
    // A URL that no application handles leaves no record.
    if (!app) return false;
    abertas_.push_back({url, *app});
    return true;
}

std::optional<std::string> SimulatedWorkspace::urlForApplicationToOpenURL(const std::string& url) const {
    auto esquema = schemeOf(url);
    if (!esquema) return std::nullopt;
    auto achado = padroes_.find(*esquema);
    if (achado == padroes_.end()) return std::nullopt;
    return achado->second;
}

std::optional<std::string> SimulatedWorkspace::bundleIdentifierOfBundleAtPath(const std::string& path) const {
    auto achado = identificadores_.find(path);
    if (achado == identificadores_.end()) return std::nullopt;
    return achado->second;
}

void SimulatedWorkspace::activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) {
    selecoes_.push_back(fileURLs);
}

// Lookups use the lower-cased scheme without its colon, so a key in another form is not found.
// Passing no path removes the handler, and openURL then returns false for that scheme.
void SimulatedWorkspace::setDefaultApplication(const std::string& scheme,
                                               std::optional<std::string> appPath) {
    if (appPath)
        padroes_[scheme] = std::move(*appPath);
    else
        padroes_.erase(scheme);
}

void SimulatedWorkspace::setBundleIdentifier(const std::string& appPath,
                                             std::optional<std::string> bundleIdentifier) {
    // Passing no identifier keeps the path in the table with an empty value, which reads the same
    // as an unknown path.
    identificadores_[appPath] = std::move(bundleIdentifier);
}

std::vector<RunningApplication> SimulatedWorkspace::runningApplications() const {
    auto lista = rodando_;
    // atual_ may be unset, or may return nothing; either way only the added applications are
    // listed.
    if (atual_)
        if (auto app = atual_()) lista.push_back(std::move(*app));
    std::stable_sort(lista.begin(), lista.end(),
                     [](const RunningApplication& a, const RunningApplication& b) {
                         return a.processIdentifier < b.processIdentifier;
                     });
    return lista;
}

std::vector<RunningApplication> SimulatedWorkspace::runningApplicationsWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    std::vector<RunningApplication> lista;
    // The loop owns the returned copy, so moving from its elements leaves rodando_ intact.
    for (auto& app : runningApplications())
        if (app.bundleIdentifier == bundleIdentifier) lista.push_back(std::move(app));
    return lista;
}

void SimulatedWorkspace::addRunningApplication(RunningApplication app) { rodando_.push_back(std::move(app)); }

void SimulatedWorkspace::removeRunningApplication(int processIdentifier) {
    // Drops every added entry with this identifier; the application from atual_ is not affected.
    std::erase_if(rodando_,
                  [&](const RunningApplication& app) { return app.processIdentifier == processIdentifier; });
}

}  // namespace plataforma::simulada
