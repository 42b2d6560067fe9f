// The machine's side of the app's bundle on the disk, other copies of the app, opening an app
// through Launch Services, and crash reports left for the app to find.

#include <ctime>

#include "Plataforma/Simulada/Machine/SimulatedBundle.h"
#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr auto quarantine = "com.apple.quarantine";

bool fromDownload(const std::string& path) {
    return path.starts_with("/Volumes/") || path.find("/AppTranslocation/") != std::string::npos;
}

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

// The bundle the app runs from: its Info.plist and its executable. One opened from a disk image or
// a translocated place carries the quarantine a download gives (a choice: the real attribute comes
// from the browser that downloaded the image), and a disk image is read-only.
void SimulatedMac::writeBundle() {
    SimulatedBundle bundle(options_.bundlePath, log_, options_.systemLanguages, options_.resources);
    if (auto name = bundle.objectForInfoDictionaryKey("CFBundleExecutable"); name && name->text())
        executable_ = *name->text();
    appName_ = executable_;
    if (auto name = bundle.objectForInfoDictionaryKey("CFBundleName"); name && name->text())
        appName_ = *name->text();
    appInfo_ = readRegularFile(options_.resources / "Info.plist").value_or(Data());
    const auto& path = options_.bundlePath;
    files_.writeFile(path + "/Contents/Info.plist", appInfo_);
    files_.writeFile(path + "/Contents/MacOS/" + executable_, dataFromText("executable"));
    if (fromDownload(path)) files_.setExtendedAttribute(path, quarantine, true);
    if (path.starts_with("/Volumes/")) {
        const auto volume = path.substr(0, path.find('/', std::string("/Volumes/").size()));
        files_.setReadOnly(volume, true);
    }
}

ProcessDescription SimulatedMac::appDescription(ActivationPolicy policy) const {
    return {bundleIdentifier_, options_.bundlePath, policy, appName_,
            options_.bundlePath + "/Contents/MacOS/" + executable_};
}

int SimulatedMac::startOtherCopy(OtherCopy copy) {
    const int pid = nextPid_++;
    SimulatedRunningApplications::Process other;
    other.kind = SimulatedRunningApplications::Kind::copy;
    other.processIdentifier = pid;
    // An agent, as the app itself becomes once it starts.
    other.description = appDescription(ActivationPolicy::accessory);
    other.owner = bundleIdentifier_;
    other.launched = personNow().addingTimeInterval(-copy.startedSecondsAgo);
    other.quitsAfter = copy.quitsAfter;
    processes_.add(std::move(other));
    return pid;
}

void SimulatedMac::launchFrom(const std::string& path) {
    clock_.after(0.2, [this, path] {
        if (process_ || !entryPoint_) return;
        options_.bundlePath = path;
        launch(entryPoint_);
    });
}

// Launch Services: an app is a folder with Contents/Info.plist. The app's own bundle (an Info.plist
// like its own) starts as a new run; while the app runs, a new instance asked for starts only once
// the run has ended, as the machine runs one process of the app at a time (a choice: a Mac starts
// it at once). Without a new instance the running app is only brought forward. Any other app is
// recorded and opens nothing.
void SimulatedMac::openApp(const std::string& path, Workspace::OpenConfiguration configuration,
                           std::function<void(std::optional<std::string>)> onDone) {
    std::optional<std::string> error;
    auto info = files_.contentsAt(path + "/Contents/Info.plist");
    if (!info)
        error = "The application \xE2\x80\x9C" + nameOf(path) + "\xE2\x80\x9D can\xE2\x80\x99t be opened.";
    else if (*info == appInfo_ && (!process_ || configuration.createsNewApplicationInstance)) {
        if (process_)
            openWhenEnded_ = path;
        else
            launchFrom(path);
    }
    // The completion handler runs on a queue of the system's, off the main thread.
    platform_.backgroundQueue().async([onDone = std::move(onDone), error] { onDone(error); }, [] {});
}

std::string SimulatedMac::diagnosticReportsFolder() const {
    return files_.homeDirectory() + "/Library/Logs/DiagnosticReports";
}

std::string SimulatedMac::leaveCrashReport(std::optional<Date> modified, const std::string& bugType) {
    const Date when = modified.value_or(personNow());
    const auto seconds = static_cast<std::time_t>(when.secondsSince1970);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char data[32];
    std::strftime(data, sizeof data, "%Y-%m-%d-%H%M%S", &parts);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S.00 +0000", &parts);
    auto path = diagnosticReportsFolder() + "/" + executable_ + "-" + data + ".ips";
    // Two JSON documents: a one-line header, then the report itself.
    auto text = std::string(R"({"app_name":")") + executable_ + R"(","timestamp":")" + stamp +
                R"(","app_version":"1.0","bug_type":")" + bugType + R"(","bundleID":")" + bundleIdentifier_ +
                R"j(","os_version":"macOS 14.5 (23F79)","name":")j" + executable_ + "\"}\n" +
                R"({"exception":{"type":"EXC_BAD_ACCESS","signal":"SIGSEGV"},"procName":")" + executable_ +
                "\"}\n";
    files_.writeFile(path, dataFromText(text), when);
    return path;
}

}  // namespace plataforma::simulada
