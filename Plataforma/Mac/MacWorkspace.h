#pragma once

// The shared workspace and what it lists: NSWorkspace, NSRunningApplication, the general
// NSPasteboard and NSSharingService.

#import <AppKit/AppKit.h>

#include "Plataforma/Workspace.h"

namespace plataforma::mac {

// The NSRunningApplication behind a running application this adapter listed; nil for any other.
NSRunningApplication* toNSRunningApplication(const RunningApplication& application);

class MacRunningApplication final : public RunningApplication {
public:
    explicit MacRunningApplication(NSRunningApplication* application) : app_(application) {}
    NSRunningApplication* nsRunningApplication() const { return app_; }

    int processIdentifier() const override;
    std::optional<std::string> bundleIdentifier() const override;
    std::optional<std::string> bundleURL() const override;
    std::optional<std::string> executableURL() const override;
    ActivationPolicy activationPolicy() const override;
    std::string localizedName() const override;
    std::shared_ptr<Image> icon() const override;
    std::optional<Date> launchDate() const override;
    bool isTerminated() const override;
    bool terminate() override;
    bool forceTerminate() override;

private:
    NSRunningApplication* app_;
};

class MacWorkspace final : public Workspace {
public:
    bool openURL(const std::string& url) override;
    std::optional<std::string> urlForApplicationToOpenURL(const std::string& url) const override;
    std::optional<std::string> bundleIdentifierOfBundleAtPath(const std::string& path) const override;
    std::optional<std::string> urlForApplicationWithBundleIdentifier(
        const std::string& bundleIdentifier) const override;
    std::optional<std::string> executableOfBundleAtPath(const std::string& path) const override;
    std::shared_ptr<Image> iconForFile(const std::string& path) const override;
    void activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) override;
    std::vector<std::shared_ptr<RunningApplication>> runningApplications() const override;
    std::vector<std::shared_ptr<RunningApplication>> runningApplicationsWithBundleIdentifier(
        const std::string& bundleIdentifier) const override;
    void openApplication(const std::string& bundlePath, OpenConfiguration configuration,
                         std::function<void(std::optional<std::string> error)> completion) override;
    std::shared_ptr<RunningApplication> frontmostApplication() const override;
    std::shared_ptr<RunningApplication> currentApplication() const override;
    bool activateFromApplication(const RunningApplication& application, const RunningApplication& from,
                                 ApplicationActivationOptions options) override;
};

class MacPasteboard final : public Pasteboard {
public:
    void clearContents() override;
    bool setString(const std::string& text) override;
    std::optional<std::string> string() const override;
};

class MacSharingServices final : public SharingServices {
public:
    std::shared_ptr<SharingService> sharingServiceNamed(const std::string& name) override;
};

}  // namespace plataforma::mac
