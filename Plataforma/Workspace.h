#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/RunningApplication.h"

namespace plataforma {

// Options of an activation request; none asks for the plain activation.
using ApplicationActivationOptions = std::uint64_t;

// The shared workspace: opening URLs, the default application for a URL, the Finder.
class Workspace {
public:
    virtual ~Workspace() = default;
    // False when no application could open it.
    virtual bool openURL(const std::string& url) = 0;
    // The path of the application bundle that would open the URL, when there is one.
    virtual std::optional<std::string> urlForApplicationToOpenURL(const std::string& url) const = 0;
    // The bundle identifier of the bundle at a path, when it is a bundle that has one.
    virtual std::optional<std::string> bundleIdentifierOfBundleAtPath(const std::string& path) const = 0;
    // The path of the installed application with this bundle identifier
    // (URLForApplicationWithBundleIdentifier:), when Launch Services knows one.
    virtual std::optional<std::string> urlForApplicationWithBundleIdentifier(
        const std::string& bundleIdentifier) const = 0;
    // The path of the executable of the bundle at a path (NSBundle bundleWithURL: executableURL),
    // when it is a bundle that has one.
    virtual std::optional<std::string> executableOfBundleAtPath(const std::string& path) const = 0;
    // The icon the Finder shows for the file at a path (iconForFile:), 32 × 32 points: an app's own
    // icon for an app bundle, a generic one otherwise, a path that does not exist included.
    virtual std::shared_ptr<Image> iconForFile(const std::string& path) const = 0;
    // Opens Finder windows with these files selected.
    virtual void activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) = 0;
    // Every running application of the person's session, the calling process included, in the
    // order the system gives (runningApplications).
    virtual std::vector<std::shared_ptr<RunningApplication>> runningApplications() const = 0;
    // The running apps with this bundle identifier, the calling process among them when it is one
    // (NSRunningApplication runningApplicationsWithBundleIdentifier:).
    virtual std::vector<std::shared_ptr<RunningApplication>> runningApplicationsWithBundleIdentifier(
        const std::string& bundleIdentifier) const = 0;

    // openApplicationAtURL:configuration:completionHandler:. The completion hears the error's
    // description, or none once the app has opened; it runs later, off the main thread.
    struct OpenConfiguration {
        bool createsNewApplicationInstance = false;
    };
    virtual void openApplication(const std::string& bundlePath, OpenConfiguration configuration,
                                 std::function<void(std::optional<std::string> error)> completion) = 0;

    // The app the person is working in (frontmostApplication), if any.
    virtual std::shared_ptr<RunningApplication> frontmostApplication() const = 0;
    // This app (NSRunningApplication currentApplication).
    virtual std::shared_ptr<RunningApplication> currentApplication() const = 0;
    // Asks the system to make the app active on behalf of `from`, the app active now, which must
    // have yielded its activation to it first (activateFromApplication:options:). False when the
    // system declines.
    virtual bool activateFromApplication(const RunningApplication& application,
                                         const RunningApplication& from,
                                         ApplicationActivationOptions options) = 0;
};

// The general pasteboard.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual void clearContents() = 0;
    virtual bool setString(const std::string& text) = 0;
    virtual std::optional<std::string> string() const = 0;
};

// One item handed to a sharing service: a text, or a file URL.
struct SharingItem {
    enum class Kind { text, fileURL } kind = Kind::text;
    std::string value;
    friend bool operator==(const SharingItem&, const SharingItem&) = default;
};

// A sharing service such as composing an e-mail.
class SharingService {
public:
    virtual ~SharingService() = default;
    virtual void setRecipients(std::vector<std::string> recipients) = 0;
    virtual void setSubject(std::string subject) = 0;
    virtual void performWithItems(const std::vector<SharingItem>& items) = 0;
};

inline constexpr auto sharingServiceNameComposeEmail = "com.apple.share.Mail.compose";

class SharingServices {
public:
    virtual ~SharingServices() = default;
    // Absent when the system has no such service.
    virtual std::shared_ptr<SharingService> sharingServiceNamed(const std::string& name) = 0;
};

}  // namespace plataforma
