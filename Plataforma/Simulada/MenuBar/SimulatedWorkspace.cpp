#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"

#include <cctype>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Windows/FinderIcons.h"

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
        auto c = static_cast<unsigned char>(url[i]);
        bool valido = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!valido) return std::nullopt;
        esquema += static_cast<char>(std::tolower(c));
    }
    return esquema;
}

bool SimulatedWorkspace::openURL(const std::string& url) {
    auto app = urlForApplicationToOpenURL(url);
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

std::optional<std::string> SimulatedWorkspace::urlForApplicationWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    for (const auto& [caminho, identificador] : identificadores_)
        if (identificador == bundleIdentifier) return caminho;
    return std::nullopt;
}

std::optional<std::string> SimulatedWorkspace::executableOfBundleAtPath(const std::string& path) const {
    auto achado = executaveis_.find(path);
    if (achado == executaveis_.end()) return std::nullopt;
    return achado->second;
}

void SimulatedWorkspace::installApp(const std::string& appPath, std::string bundleIdentifier,
                                    std::string executable) {
    identificadores_[appPath] = std::move(bundleIdentifier);
    executaveis_[appPath] = std::move(executable);
}

std::shared_ptr<Image> SimulatedWorkspace::iconForFile(const std::string& path) const {
    if (identificadores_.contains(path) || executaveis_.contains(path)) return appIconImage(path);
    return genericFileIconImage();
}

void SimulatedWorkspace::activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) {
    selecoes_.push_back(fileURLs);
}

void SimulatedWorkspace::setDefaultApplication(const std::string& scheme,
                                               std::optional<std::string> appPath) {
    if (appPath)
        padroes_[scheme] = std::move(*appPath);
    else
        padroes_.erase(scheme);
}

void SimulatedWorkspace::setBundleIdentifier(const std::string& appPath,
                                             std::optional<std::string> bundleIdentifier) {
    identificadores_[appPath] = std::move(bundleIdentifier);
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedWorkspace::runningApplications() const {
    if (!processos_) return {};
    return processos_->running();
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedWorkspace::runningApplicationsWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    if (!processos_) return {};
    return processos_->withBundleIdentifier(bundleIdentifier);
}

void SimulatedWorkspace::openApplication(const std::string& bundlePath, OpenConfiguration configuration,
                                         std::function<void(std::optional<std::string>)> completion) {
    appsAbertos_.push_back({bundlePath, configuration.createsNewApplicationInstance});
    if (auto erro = std::exchange(falhaAoAbrir_, std::nullopt)) {
        // As every completion of the system's, off the main thread.
        backgroundQueue().async([completion = std::move(completion), erro] { completion(erro); }, [] {});
        return;
    }
    if (abrirApp_) abrirApp_(bundlePath, configuration, std::move(completion));
}

}  // namespace plataforma::simulada
