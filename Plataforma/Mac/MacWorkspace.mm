#include "Plataforma/Mac/MacWorkspace.h"

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

std::shared_ptr<RunningApplication> wrap(NSRunningApplication* application) {
    if (!application) return nullptr;
    return std::make_shared<MacRunningApplication>(application);
}

std::vector<std::shared_ptr<RunningApplication>> wrapAll(NSArray<NSRunningApplication*>* applications) {
    std::vector<std::shared_ptr<RunningApplication>> out;
    for (NSRunningApplication* application in applications) out.push_back(wrap(application));
    return out;
}

// A "file://" URL as it stands; anything else is taken as a path.
NSURL* toURLOrFileURL(const std::string& text) {
    if (text.starts_with("file://")) {
        if (NSURL* url = [NSURL URLWithString:toNSString(text)]) return url;
    }
    return toFileURL(text);
}

class MacSharingService final : public SharingService {
public:
    explicit MacSharingService(NSSharingService* service) : service_(service) {}
    void setRecipients(std::vector<std::string> recipients) override {
        service_.recipients = toNSStringArray(recipients);
    }
    void setSubject(std::string subject) override { service_.subject = toNSString(subject); }
    void performWithItems(const std::vector<SharingItem>& items) override {
        NSMutableArray* objects = [NSMutableArray arrayWithCapacity:items.size()];
        for (const auto& item : items) {
            if (item.kind == SharingItem::Kind::text) {
                [objects addObject:toNSString(item.value)];
            } else {
                [objects addObject:toURLOrFileURL(item.value)];
            }
        }
        [service_ performWithItems:objects];
    }

private:
    NSSharingService* service_;
};

}  // namespace

NSRunningApplication* toNSRunningApplication(const RunningApplication& application) {
    auto* mac = dynamic_cast<const MacRunningApplication*>(&application);
    return mac ? mac->nsRunningApplication() : nil;
}

int MacRunningApplication::processIdentifier() const { return app_.processIdentifier; }

std::optional<std::string> MacRunningApplication::bundleIdentifier() const {
    return toOptionalString(app_.bundleIdentifier);
}

std::optional<std::string> MacRunningApplication::bundleURL() const { return toPath(app_.bundleURL); }

std::optional<std::string> MacRunningApplication::executableURL() const { return toPath(app_.executableURL); }

ActivationPolicy MacRunningApplication::activationPolicy() const {
    return static_cast<ActivationPolicy>(app_.activationPolicy);
}

std::string MacRunningApplication::localizedName() const { return toString(app_.localizedName); }

std::shared_ptr<Image> MacRunningApplication::icon() const { return toImage(app_.icon); }

std::optional<Date> MacRunningApplication::launchDate() const {
    NSDate* date = app_.launchDate;
    if (!date) return std::nullopt;
    return toDate(date);
}

bool MacRunningApplication::isTerminated() const { return app_.terminated; }

bool MacRunningApplication::terminate() { return [app_ terminate]; }

bool MacRunningApplication::forceTerminate() { return [app_ forceTerminate]; }

bool MacWorkspace::openURL(const std::string& url) {
    NSURL* u = [NSURL URLWithString:toNSString(url)];
    return u && [NSWorkspace.sharedWorkspace openURL:u];
}

std::optional<std::string> MacWorkspace::urlForApplicationToOpenURL(const std::string& url) const {
    NSURL* u = [NSURL URLWithString:toNSString(url)];
    if (!u) return std::nullopt;
    return toPath([NSWorkspace.sharedWorkspace URLForApplicationToOpenURL:u]);
}

std::optional<std::string> MacWorkspace::bundleIdentifierOfBundleAtPath(const std::string& path) const {
    return toOptionalString([NSBundle bundleWithPath:toNSString(path)].bundleIdentifier);
}

std::optional<std::string> MacWorkspace::urlForApplicationWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    return toPath(
        [NSWorkspace.sharedWorkspace URLForApplicationWithBundleIdentifier:toNSString(bundleIdentifier)]);
}

std::optional<std::string> MacWorkspace::executableOfBundleAtPath(const std::string& path) const {
    return toPath([NSBundle bundleWithURL:toFileURL(path)].executableURL);
}

std::shared_ptr<Image> MacWorkspace::iconForFile(const std::string& path) const {
    NSImage* icon = [NSWorkspace.sharedWorkspace iconForFile:toNSString(path)];
    icon.size = NSMakeSize(32, 32);
    return toImage(icon);
}

void MacWorkspace::activateFileViewerSelectingURLs(const std::vector<std::string>& fileURLs) {
    NSMutableArray<NSURL*>* urls = [NSMutableArray arrayWithCapacity:fileURLs.size()];
    for (const auto& u : fileURLs) [urls addObject:toURLOrFileURL(u)];
    [NSWorkspace.sharedWorkspace activateFileViewerSelectingURLs:urls];
}

std::vector<std::shared_ptr<RunningApplication>> MacWorkspace::runningApplications() const {
    return wrapAll(NSWorkspace.sharedWorkspace.runningApplications);
}

std::vector<std::shared_ptr<RunningApplication>> MacWorkspace::runningApplicationsWithBundleIdentifier(
    const std::string& bundleIdentifier) const {
    return wrapAll(
        [NSRunningApplication runningApplicationsWithBundleIdentifier:toNSString(bundleIdentifier)]);
}

void MacWorkspace::openApplication(const std::string& bundlePath, OpenConfiguration configuration,
                                   std::function<void(std::optional<std::string> error)> completion) {
    NSWorkspaceOpenConfiguration* c = [NSWorkspaceOpenConfiguration configuration];
    c.createsNewApplicationInstance = configuration.createsNewApplicationInstance;
    [NSWorkspace.sharedWorkspace openApplicationAtURL:toFileURL(bundlePath)
                                        configuration:c
                                    completionHandler:^(NSRunningApplication*, NSError* error) {
                                      if (!completion) return;
                                      if (error) {
                                          completion(toString(error.localizedDescription));
                                      } else {
                                          completion(std::nullopt);
                                      }
                                    }];
}

std::shared_ptr<RunningApplication> MacWorkspace::frontmostApplication() const {
    return wrap(NSWorkspace.sharedWorkspace.frontmostApplication);
}

std::shared_ptr<RunningApplication> MacWorkspace::currentApplication() const {
    return wrap(NSRunningApplication.currentApplication);
}

bool MacWorkspace::activateFromApplication(const RunningApplication& application,
                                           const RunningApplication& from,
                                           ApplicationActivationOptions options) {
    NSRunningApplication* target = toNSRunningApplication(application);
    NSRunningApplication* source = toNSRunningApplication(from);
    if (!target || !source) return false;
    return [target activateFromApplication:source
                                   options:static_cast<NSApplicationActivationOptions>(options)];
}

void MacPasteboard::clearContents() { [NSPasteboard.generalPasteboard clearContents]; }

bool MacPasteboard::setString(const std::string& text) {
    return [NSPasteboard.generalPasteboard setString:toNSString(text) forType:NSPasteboardTypeString];
}

std::optional<std::string> MacPasteboard::string() const {
    return toOptionalString([NSPasteboard.generalPasteboard stringForType:NSPasteboardTypeString]);
}

std::shared_ptr<SharingService> MacSharingServices::sharingServiceNamed(const std::string& name) {
    NSSharingService* service = [NSSharingService sharingServiceNamed:toNSString(name)];
    if (!service) return nullptr;
    return std::make_shared<MacSharingService>(service);
}

}  // namespace plataforma::mac
