#pragma once

// Stands for the shared workspace of the Mac: which app opens a URL (Launch Services' default
// handler for its scheme), the bundle identifier of an app on disk, opening URLs and the Finder
// showing files. The machine knows a table of default apps by scheme (Mail for "mailto", Safari for
// "http" and "https", System Settings for its deep links) and the identifiers of those apps; tests
// change either table. Opening a URL only records it with the app that took it: no app starts.
// The running apps are the machine's processes (SimulatedRunningApplications): the system's agents
// and the other apps, the app under test while it runs and other copies of it, in the order of
// their process identifiers, the order they were launched in. Opening an app is recorded and
// handed to the machine, which answers the completion off the main thread.
//
// Activation: the apps in the order they were last active, the frontmost first. An app that
// activates goes to the front; one that hides leaves the order, and so does one whose process
// ended; the next one is frontmost (with none left, no app is). Activating on behalf of another app
// succeeds only while that app is frontmost and has yielded its activation to this one (cooperative
// activation); the yield is spent then. Launching the app under test leaves the frontmost app as it
// was (a choice: a launch at login or by a helper does not come forward).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"
#include "Plataforma/Workspace.h"

namespace plataforma::simulada {

class SimulatedWorkspace final : public Workspace {
public:
    static constexpr auto mailPath = "/System/Applications/Mail.app";
    static constexpr auto safariPath = "/Applications/Safari.app";
    static constexpr auto systemSettingsPath = "/System/Applications/System Settings.app";

    struct OpenedURL {
        std::string url;
        // The app bundle that opened it.
        std::string application;
        friend bool operator==(const OpenedURL&, const OpenedURL&) = default;
    };

    SimulatedWorkspace();

    bool openURL(const std::string& url) override;
    std::optional<std::string> urlForApplicationToOpenURL(const std::string& url) const override;
    std::optional<std::string> bundleIdentifierOfBundleAtPath(const std::string& path) const override;
    // Launch Services' registered app of that identifier: the first installed path, in path order.
    std::optional<std::string> urlForApplicationWithBundleIdentifier(
        const std::string& bundleIdentifier) const override;
    std::optional<std::string> executableOfBundleAtPath(const std::string& path) const override;
    // An installed app's own icon (the one its running app shows), else the generic document icon.
    std::shared_ptr<Image> iconForFile(const std::string& path) const override;
    void activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) override;
    std::vector<std::shared_ptr<RunningApplication>> runningApplications() const override;
    std::vector<std::shared_ptr<RunningApplication>> runningApplicationsWithBundleIdentifier(
        const std::string& bundleIdentifier) const override;
    void openApplication(const std::string& bundlePath, OpenConfiguration configuration,
                         std::function<void(std::optional<std::string>)> completion) override;

    struct OpenedApplication {
        std::string bundlePath;
        bool newInstance = false;
    };
    using OpenApplication = std::function<void(const std::string& bundlePath, OpenConfiguration,
                                               std::function<void(std::optional<std::string>)>)>;
    void setOpenApplication(OpenApplication open) { openApp_ = std::move(open); }
    // The next openApplication opens nothing and its completion hears this error.
    void failNextOpenApplication(std::string error) { openFailure_ = std::move(error); }
    const std::vector<OpenedApplication>& openedApplications() const { return openedApps_; }
    void setRunningApplications(SimulatedRunningApplications* processes) { processes_ = processes; }
    std::shared_ptr<RunningApplication> frontmostApplication() const override;
    std::shared_ptr<RunningApplication> currentApplication() const override;
    bool activateFromApplication(const RunningApplication& application, const RunningApplication& from,
                                 ApplicationActivationOptions options) override;

    // Activation, by process identifier.
    void activate(int processIdentifier);
    void hide(int processIdentifier);
    void yieldActivation(int from, int to);
    bool activateOnBehalf(int processIdentifier, int from);
    std::optional<int> frontmostProcessIdentifier() const;
    bool isRunning(int processIdentifier) const;

    // The default app for a scheme (lower case); none leaves the scheme without a handler.
    void setDefaultApplication(const std::string& scheme, std::optional<std::string> appPath);
    // The identifier in the Info.plist of the bundle at a path; none makes it a bundle without one.
    void setBundleIdentifier(const std::string& appPath, std::optional<std::string> bundleIdentifier);
    // An installed app: its bundle identifier and its executable's path.
    void installApp(const std::string& appPath, std::string bundleIdentifier, std::string executable);

    const std::vector<OpenedURL>& openedURLs() const { return opened_; }
    // Each Finder reveal, with the files it selected.
    const std::vector<std::vector<std::string>>& finderSelections() const { return selections_; }

    // The scheme of a URL in lower case, when the text starts with a valid one.
    static std::optional<std::string> schemeOf(const std::string& url);

private:
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::optional<std::string>> identifiers_;
    std::map<std::string, std::string> executables_;
    std::vector<OpenedURL> opened_;
    SimulatedRunningApplications* processes_ = nullptr;
    OpenApplication openApp_;
    std::optional<std::string> openFailure_;
    std::vector<OpenedApplication> openedApps_;
    std::vector<std::vector<std::string>> selections_;
    // Front first.
    std::vector<int> order_;
    std::vector<std::pair<int, int>> given_;
};

}  // namespace plataforma::simulada
