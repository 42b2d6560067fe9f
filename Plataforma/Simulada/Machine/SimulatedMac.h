#pragma once

// The simulated Mac: one machine that lives for a whole test (or simulator session) and runs the
// app in it as processes. The machine keeps what a Mac keeps across runs of an app: the clock, the
// preferences domains, the log, the screens, the menu bar with every app's status items, the person
// at the keyboard and what happened (alerts shown, how each run ended). Each launch starts the app
// as a new process would: process-wide values reset, a new process identifier, its own run loop,
// notification centre, standard user defaults, main bundle (its languages fixed at launch), process
// info, shared application and status bar. When the run ends its tasks, timers, status items and
// objects end with it; the machine's own work goes on.
//
// Its platform side (platform(), a SimulatedPlatform) is what the app's process reaches through the
// seam: install it with plataforma::PlatformScope for the whole test; the areas it hands out are
// those of the run under way. The rest of this class is the machine's controls, for tests and the
// desktop simulator: launching and ending runs, the clock, the other apps and their items, the
// person, and the records of what happened.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/Simulada/Machine/SimulatedBackgroundQueue.h"
#include "Plataforma/Simulada/Machine/SimulatedEventMonitors.h"
#include "Plataforma/Simulada/Machine/SimulatedHotKeys.h"
#include "Plataforma/Simulada/Machine/SimulatedLog.h"
#include "Plataforma/Simulada/Machine/SimulatedLoginItemService.h"
#include "Plataforma/Simulada/Machine/SimulatedMacOptions.h"
#include "Plataforma/Simulada/Machine/SimulatedPasteboard.h"
#include "Plataforma/Simulada/Machine/SimulatedPlatform.h"
#include "Plataforma/Simulada/Machine/SimulatedPrivacy.h"
#include "Plataforma/Simulada/Machine/SimulatedSharingServices.h"
#include "Plataforma/Simulada/Machine/SimulatedSignals.h"
#include "Plataforma/Simulada/Machine/SimulatedSystemCalls.h"
#include "Plataforma/Simulada/Machine/SimulatedTasks.h"
#include "Plataforma/Simulada/Machine/SimulatedUpdateFramework.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/MenuBar/OtherAppsMenus.h"
#include "Plataforma/Simulada/MenuBar/PositionsInDefaults.h"
#include "Plataforma/Simulada/MenuBar/SimulatedAccessibility.h"
#include "Plataforma/Simulada/MenuBar/SimulatedLayout.h"
#include "Plataforma/Simulada/MenuBar/SimulatedMenuTracking.h"
#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"
#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"
#include "Plataforma/Simulada/MenuBar/SystemAgents.h"
#include "Plataforma/Simulada/Person/Person.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Simulada/Storage/SimulatedBookmarks.h"
#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"
#include "Plataforma/Simulada/Storage/SimulatedPreferences.h"
#include "Plataforma/Simulada/Storage/SimulatedPropertyListSerialization.h"
#include "Plataforma/Simulada/Storage/StoredDomain.h"
#include "Plataforma/Simulada/Windows/PopplerImageSupport.h"
#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"
#include "Plataforma/Simulada/Windows/SimulatedOpenPanels.h"
#include "Plataforma/Simulada/Windows/SimulatedScreenCapture.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Plataforma/Simulada/Windows/SimulatedTextSystem.h"
#include "Plataforma/Simulada/Windows/SimulatedWindowList.h"
#include "Plataforma/Simulada/Windows/SimulatedWindows.h"

namespace plataforma::simulada {

class SimulatedApplication;
struct AppProcess;

// Another copy of the app, running already: a scripted process of the machine.
struct OtherCopy {
    // It quits this long after it is asked to; none when it refuses until it is forced.
    std::optional<double> quitsAfter = 0.5;
    // How long before now it started.
    double startedSecondsAgo = 60;
};

// A status item of another app (or of the system), already on the bar.
struct OtherStatusItem {
    std::string owner;
    // What it shows: a title, or a glyph standing for its icon.
    std::string title;
    CGFloat length = variableStatusItemLength;
    std::string autosaveName;
    // Written to the owner's defaults before the item is placed.
    std::optional<double> storedPosition;
    // Its accessibility description.
    std::string description;
    // Held at the right end next to the clock, as Control Center is: nothing may stand right of it
    // and the person cannot drag it.
    bool pinned = false;
};

// A status item as the person (or a test) sees it on the bar.
struct StatusItemInfo {
    std::uint64_t id = 0;
    std::string owner;
    std::string title;
    // The image's accessibility description for the app's items.
    std::string description;
    std::string autosaveName;
    Rect frame;
    bool visible = false;
    bool laidOut = false;
    bool onScreen = false;
};

enum class RunEnd { running, terminated, crashed };

struct RunRecord {
    int run = 0;
    int processIdentifier = 0;
    Date launched;
    std::optional<Date> ended;
    RunEnd end = RunEnd::running;
    // The signal that killed a crashed run.
    int signal = 0;
    // The machine's log is one for all runs; this run's entries are numbered from this one on.
    std::size_t firstLogEntry = 0;
};

class SimulatedMac final : private AppCalls {
public:
    using Options = SimulatedMacOptions;

    explicit SimulatedMac(Options options = {});
    ~SimulatedMac() override;
    SimulatedMac(const SimulatedMac&) = delete;
    SimulatedMac& operator=(const SimulatedMac&) = delete;

    // The platform side: what the app's process reaches through the seam.
    Platform& platform() { return platform_; }

    // The machine's areas as tests and the simulator script and read them (the app reaches the same
    // ones through the platform side).
    SimulatedScreens& screens() { return screens_; }
    SimulatedAlerts& alerts() { return alerts_; }
    SimulatedTextSystem& textSystem() { return text_; }
    SimulatedWorkspace& workspace() { return workspace_; }
    SimulatedSystemCalls& systemCalls() { return systemCalls_; }
    SimulatedWindowList& windowList() { return windowList_; }
    // The apps' Accessibility trees, to script how each app answers and count the round trips.
    SimulatedAccessibility& accessibility() { return accessibility_; }
    // The screen's pictures, to script failures and read what was captured.
    SimulatedScreenCapture& screenCapture() { return capture_; }
    SimulatedPreferences& preferences() { return preferences_; }
    SimulatedPropertyListSerialization& propertyListSerialization() { return plists_; }
    SimulatedBookmarks& securityScopedBookmarks() { return bookmarks_; }
    SimulatedOpenPanels& openPanels() { return panels_; }

    // Runs of the app.
    // Starts a new run as a new process and calls its entry point (the app's main), which is
    // expected to call sharedApplication().run(); launching finishes on the next turn of the loop.
    void launch(std::function<void()> entryPoint);
    bool isRunning() const { return process_ != nullptr; }
    // How many runs have started; the current run's number while one is running.
    int runNumber() const { return runs_.empty() ? 0 : runs_.back().run; }
    // The last runs, oldest first: a long session keeps the last runsKept, so thousands of
    // launches keep the machine's memory flat (the numbers go on counting).
    static constexpr std::size_t runsKept = 64;
    const std::deque<RunRecord>& runs() const { return runs_; }
    // The running app's shared application; null between runs.
    SimulatedApplication* application();
    // The running app's windows; null between runs.
    SimulatedWindows* appWindows();
    // The app is asked to quit as the system asks (Quit from the Dock, logging out).
    void quitApp();
    // The person opens the app again (from the Finder or the Dock) while it runs.
    void reopenApp();
    // kill(pid, signal) on the running app.
    SignalOutcome sendSignal(int signalNumber);

    // The machine.
    VirtualClock& clock() { return clock_; }
    SimulatedLog& log() { return log_; }
    const SimulatedLog& log() const { return log_; }
    DefaultsStorage& storage() { return storage_; }
    // The app's preferences domain, between runs as well as during one.
    KeyValueStore& appDefaults() { return appDomain_; }
    const std::string& appBundleIdentifier() const { return bundleIdentifier_; }
    void advance(double seconds) { clock_.advance(seconds); }
    void runUntilIdle() { clock_.runUntilIdle(); }
    // The person sets the Mac's date and time by this many seconds (back when negative): the date
    // the app reads moves at once and in every later run; the schedule of what is due, the system's
    // uptime and the menu bar's clock do not.
    void moveWallClock(double seconds) { wallClockOffset_ += seconds; }
    void setScreens(std::vector<Screen> screens);

    // The menu bar and the other apps.
    MenuBar& menuBar() { return menuBar_; }
    // Another app starts (once per identifier), a regular app at "/Applications/<name>.app";
    // answers its process identifier. Other apps are scripted: they have no process of their own.
    int addApp(std::string bundleIdentifier, std::string name);
    // Another app as the workspace lists it: its items are owned by `owner` (its bundle identifier,
    // or the name its preferences go by when it has none); the process identifier is the machine's.
    int addApp(std::string owner, ProcessDescription app);
    // That process quits: another app's items leave the bar, their positions kept, and it leaves the
    // running apps. The app under test quits only through its own ways of ending.
    void quitOtherApp(int processIdentifier);
    // The other apps still running, in the order they started.
    std::vector<SimulatedRunningApplications::Process> otherApps() const;
    // The person brings another app to the front.
    void activateOtherApp(int processIdentifier);
    std::uint64_t addStatusItem(OtherStatusItem item);
    // Every status item on the bar, left to right, those not laid out yet last.
    std::vector<StatusItemInfo> statusItems() const;
    // The item whose title or image description is the text.
    std::optional<StatusItemInfo> findItem(std::string_view text) const;
    std::string menuBarText(const MenuBar::Legend& legend = {}) const { return menuBar_.text(legend); }
    // The menu another app opened when its item was pressed, while the person keeps it open.
    OtherAppsMenus& otherAppsMenus() { return otherAppsMenus_; }

    // Other copies of the app, and the machine's processes as the workspace and Accessibility see
    // them.
    int startOtherCopy(OtherCopy copy = {});
    SimulatedRunningApplications& processes() { return processes_; }
    // The machine's disk, and a crash report of the app's executable left in the person's
    // DiagnosticReports folder, dated now unless told (a bug_type other than "309" is another kind of
    // report). Answers the report's path.
    SimulatedFileSystem& fileSystem() { return files_; }
    std::string diagnosticReportsFolder() const;
    std::string leaveCrashReport(std::optional<Date> modified = std::nullopt,
                                 const std::string& bugType = "309");
    // Where the app's bundle is, and the next launch starts from.
    const std::string& bundlePath() const { return options_.bundlePath; }

    const OperatingSystemVersion& systemVersion() const { return options_.systemVersion; }
    // From macOS 27 on, the system's agents that serve the list of apps allowed in the menu bar;
    // they start with the machine.
    SystemAgents& systemAgents() { return agents_; }
    // The menu bar's agent reads the list again now (what it does when it starts or hears of a
    // write), and lays the bar out by it.
    void menuBarAgentReads();
    // Control Center's agent reads its icons' settings again now, and shows or leaves out each
    // icon by its own: an integer of flags per icon in "com.apple.controlcenter" for the current
    // host (8 set: not in the menu bar), and the keyboard's "visible" in "com.apple.TextInputMenu"
    // for any host (false: not shown). An icon without a setting shows.
    void controlCenterReads();

    // The privacy grants the person gave.
    SimulatedPrivacy& privacyGrants() { return privacy_; }

    // The person at the machine and what they answer.
    Person& person() { return person_; }
    SimulatedMenuTracking& menuTracking() { return menus_; }
    // The machine's services, for tests and the simulator to script and read.
    SimulatedWorkspace& workspaceRecord() { return workspace_; }
    SimulatedPasteboard& pasteboardRecord() { return pasteboard_; }
    SimulatedSharingServices& sharingRecord() { return sharing_; }
    SimulatedLoginItemService& loginItemsRecord() { return loginItems_; }
    SimulatedSystemCalls& systemCallsRecord() { return systemCalls_; }
    SimulatedTasks& tasksRecord() { return tasks_; }
    SimulatedHotKeys& hotKeysRecord() { return hotKeys_; }
    // The running app's event monitors; null between runs.
    SimulatedEventMonitors* eventMonitorsRecord();
    // The running app's update framework; null between runs.
    SimulatedUpdateFramework* updates();
    // Where the update framework reads its feed, for every run from now on; none: the simulated
    // feed, which offers nothing newer unless offerUpdate says otherwise.
    void setUpdateFeed(std::optional<std::filesystem::path> feed);
    // What the simulated feed offers, for every run from now on; none: nothing newer than the app.
    void offerUpdate(std::optional<SimulatedUpdateFramework::Offer> offer);
    void answerNextAlert(long response, double secondsToAnswer = 0) {
        alerts_.answerNextAlert(response, secondsToAnswer);
    }
    const std::vector<AlertRecord>& alertsShown() const { return alerts_.shown(); }
    std::vector<AlertRecord> unexpectedAlerts() const { return alerts_.unexpected(); }
    const std::deque<MenuRecord>& menusShown() const { return menus_.shown(); }
    std::vector<MenuRecord> unexpectedMenus() const { return menus_.unexpected(); }

private:
    class PersonSide;
    enum class End { terminated, crashed };

    AppProcess& process(const char* area);
    void callApp(int run, const std::function<void()>& call) override;
    void runNested(int run, RunLoopMode mode, const std::function<void()>& loop) override;
    void runLoopFor(double seconds) override;
    // Runs app code; an end of the process asked for meanwhile happens once it returns.
    void runAppCode(const std::function<void()>& call);
    // Ends the process: at once when the machine asked, else by unwinding the app's code (terminate
    // does not return on a Mac).
    void requestEnd(End end, int signal);
    void endPending();
    void endRun(End end, int signal);
    // A click, or performClick, on one of the running app's items.
    bool clickItem(BarItem& item, std::optional<Event> event);
    // An event the person made, handed to the running app's monitors; what its window gets.
    std::optional<Event> deliverToApp(const Event& event, EventTarget target);
    void relaunch(int pid, const std::string& path);
    // Launch Services opening an app; the completion hears the answer off the main thread.
    void openApp(const std::string& path, Workspace::OpenConfiguration configuration,
                 std::function<void(std::optional<std::string>)> onDone);
    void writeBundle();
    void launchFrom(const std::string& path);
    // The app's bundle as a process of it describes itself, under a policy.
    ProcessDescription appDescription(ActivationPolicy policy) const;
    Date personNow() const { return clock_.now().addingTimeInterval(wallClockOffset_); }
    // What Accessibility knows of the processes.
    SimulatedAccessibility::Machine accessibleMachine();
    std::vector<SystemCalls::ProcessRecord> processTable() const;
    void keepListOnDisk();
    void takeOffControlCenterItems(int pid);
    void putBackControlCenterItems();

    Options options_;
    VirtualClock clock_;
    // The person's setting of the date and time, as seconds away from the clock.
    double wallClockOffset_ = 0;
    SimulatedLog log_;
    DefaultsStorage storage_;
    std::string bundleIdentifier_;
    StoredDomain appDomain_;
    SimulatedScreens screens_;
    PositionsInDefaults positions_;
    MenuBar menuBar_;
    SimulatedAlerts alerts_;
    PopplerImageSupport images_;
    SimulatedPrivacy privacy_;
    SimulatedBackgroundQueue machineQueue_;
    SimulatedMenuTracking menus_;
    std::unique_ptr<PersonSide> personSide_;
    Person person_;
    SimulatedTextSystem text_;
    SimulatedLayout layout_;
    SimulatedWorkspace workspace_;
    SimulatedPasteboard pasteboard_;
    SimulatedSharingServices sharing_;
    SimulatedLoginItemService loginItems_;
    SimulatedSystemCalls systemCalls_;
    SimulatedTasks tasks_;
    SimulatedWindowList windowList_;
    OtherAppsMenus otherAppsMenus_;
    SimulatedScreenCapture capture_;
    SimulatedAccessibility accessibility_;
    std::optional<std::filesystem::path> feed_;
    std::optional<SimulatedUpdateFramework::Offer> offer_;
    // The app's entry point, for relaunches; and a relaunch waiting for its process to end.
    std::function<void()> entryPoint_;
    std::optional<int> relaunchWhenEnded_;
    std::deque<RunRecord> runs_;
    std::unique_ptr<AppProcess> process_;
    int nextPid_ = 501;
    int depth_ = 0;
    std::optional<std::pair<End, int>> pendingEnd_;
    bool ending_ = false;
    SimulatedFileSystem files_;
    SimulatedRunningApplications processes_;
    SimulatedHotKeys hotKeys_;
    SimulatedPreferences preferences_;
    SimulatedPropertyListSerialization plists_;
    SimulatedBookmarks bookmarks_;
    SimulatedOpenPanels panels_;
    SystemAgents agents_;
    // Control Center's items while its process is down, to be put back when it starts again.
    std::vector<std::pair<OtherStatusItem, ItemAccessibility>> controlCenterItems_;
    // The app's Info.plist as its bundle on the disk holds it, to know the app in a copy.
    Data appInfo_;
    std::string executable_;
    // The name the app's processes go by (its CFBundleName).
    std::string appName_;
    // A new instance opened while the app runs starts from here once the run has ended.
    std::optional<std::string> openWhenEnded_;
    // Last: it refers to the areas above.
    SimulatedPlatform platform_;
};

}  // namespace plataforma::simulada
