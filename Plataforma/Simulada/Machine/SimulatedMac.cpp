/*
 * Joins the parts of a simulated machine and runs the app on it as one process at a time.
 * Launching builds a process with a new run number and identifier; calls into the app carry that
 * run number, so late ones from an earlier run are dropped. Nested calls are counted, and an end
 * requested while app code is on the stack unwinds to the outermost call before the process is
 * destroyed. Storage, files, the menu bar and other apps outlive a run, while whatever hangs from
 * process_ goes with it. The parts reach each other through callbacks set in the constructor,
 * among them those of the system agents that reread preferences and adjust the bar.
 */
#include "Plataforma/Simulada/Machine/SimulatedMac.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Plataforma/ProcessWide.h"
#include "Plataforma/Simulada/Machine/AppProcess.h"
#include "Plataforma/Simulada/Machine/Localizations.h"
#include "Plataforma/Simulada/Machine/ProcessRunLoop.h"
#include "Plataforma/Simulada/Machine/SimulatedBundle.h"
#include "Plataforma/Simulada/Machine/SimulatedNotificationCenter.h"
#include "Plataforma/Simulada/Machine/SimulatedProcessInfo.h"
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"
#include "Plataforma/Simulada/MenuBar/SimulatedApplication.h"
#include "Plataforma/Simulada/MenuBar/SimulatedStatusBar.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/SimulatedUserDefaults.h"

namespace plataforma::simulada {

namespace {

// The built-in display of a common laptop, until a test or the desktop says otherwise.
constexpr Rect defaultScreen = Rect::make(0, 0, 1440, 900);

// Builds a temporary bundle just to read its identifier, because the constructor needs that value
// in its initialiser list, where the app's storage domain is keyed by it.
std::string appIdentifier(const SimulatedMacOptions& options, LogSink& log) {
    return SimulatedBundle(options.bundlePath, log, options.systemLanguages, options.resources)
        .bundleIdentifier();
}

}  // namespace

// The machine as the person at it reaches it.
class SimulatedMac::PersonSide final : public PersonsMachine {
public:
    explicit PersonSide(SimulatedMac& mac) : mac_(mac) {}

    MenuBar& menuBar() override { return mac_.menuBar_; }
    SimulatedMenuTracking& menus() override { return mac_.menus_; }
    SimulatedHotKeys& hotKeys() override { return mac_.hotKeys_; }
    const std::vector<Screen>& screens() const override { return mac_.screens_.screens(); }
    std::vector<WindowDescription> windows() const override { return mac_.windowList_.windows(); }
    void advance(double seconds) override { mac_.advance(seconds); }
    bool mouseMovedInEnteredExitedAreas() const override {
        return mac_.options_.mouseMovedInEnteredExitedAreas;
    }

    bool appIsRunning() const override { return mac_.process_ != nullptr; }
    // The last run record outlives its process, so process_ is checked first and 0 stands for no
    // running app.
    int appProcessIdentifier() const override {
        return mac_.process_ ? mac_.runs_.back().processIdentifier : 0;
    }
    bool appIsActive() const override {
        return !mac_.runs_.empty() &&
               mac_.workspace_.frontmostProcessIdentifier() == mac_.runs_.back().processIdentifier;
    }
    void activateAppByClick() override {
        if (mac_.process_) mac_.workspace_.activate(mac_.runs_.back().processIdentifier);
    }
    // Stricter than appIsRunning: between the request to end and the end itself the process still
    // exists but takes no more events.
    bool appTakesEvents() const override { return mac_.process_ && !mac_.pendingEnd_; }
    SimulatedWindows* appWindows() override { return mac_.appWindows(); }
    int runNumber() const override { return mac_.runNumber(); }
    void callApp(int run, const std::function<void()>& call) override { mac_.callApp(run, call); }
    bool clickItem(BarItem& item, std::optional<Event> event) override { return mac_.clickItem(item, event); }
    std::optional<Event> deliverToApp(const Event& event, EventTarget target) override {
        return mac_.deliverToApp(event, target);
    }

private:
    SimulatedMac& mac_;
};

// Members are initialised in the order the class declares them, whatever the order here. The
// lambdas hold only this and look at process_ each time they are called, so they follow the app
// from one run to the next without being set again.
SimulatedMac::SimulatedMac(Options options)
    : options_(std::move(options)),
      clock_(options_.start),
      log_(clock_, options_.logCapacity),
      storage_(log_, options_.homeFolder, &clock_),
      bundleIdentifier_(appIdentifier(options_, log_)),
      appDomain_(storage_, bundleIdentifier_),
      positions_(storage_, menuBar_,
                 [this](std::string_view owner, const std::function<void(UserDefaults&)>& write) {
                     // While the app runs, a position in its own domain is written through the
                     // process's defaults, as a call into the app. False tells the caller that the
                     // write was not taken here, which is the answer for other owners and between
                     // runs.
                     if (!process_ || owner != bundleIdentifier_) return false;
                     callApp(process_->run, [&] { write(process_->defaults); });
                     return true;
                 }),
      menuBar_(clock_, screens_, positions_, options_.statusItemLayoutLatency),
      alerts_(clock_),
      machineQueue_(clock_),
      menus_(*this),
      personSide_(std::make_unique<PersonSide>(*this)),
      person_(*personSide_),
      windowList_({screens_, menuBar_, menus_, otherAppsMenus_, processes_, text_,
                   [this] { return process_ ? runs_.back().processIdentifier : 0; },
                   [this]() -> const SimulatedWindows* { return appWindows(); }}),
      otherAppsMenus_(clock_),
      capture_({windowList_, screens_, menuBar_, text_, privacy_, person_.pointerLocation(),
                [this]() -> RunLoop& { return platform_.mainRunLoop(); }}),
      accessibility_(clock_, menuBar_, screens_, privacy_, accessibleMachine()),
      files_([this] { return personNow(); }),
      processes_(clock_, [this] { return personNow(); }),
      preferences_(storage_, files_),
      bookmarks_(files_),
      panels_(clock_),
      agents_(
          clock_, processes_, [this] { return nextPid_++; }, [this] { return personNow(); }),
      platform_({clock_,      machineQueue_, log_,        screens_,       alerts_,
                 images_,     privacy_,      text_,       menus_,         workspace_,
                 pasteboard_, sharing_,      loginItems_, systemCalls_,   tasks_,
                 windowList_, files_,        hotKeys_,    accessibility_, layout_,
                 capture_,    preferences_,  plists_,     bookmarks_,     panels_}) {
    tasks_.setRelaunch([this](int pid, std::string path) { relaunch(pid, path); });
    tasks_.setFileSystem(&files_);
    accessibility_.setChildrenByPosition(options_.extrasMenuBarChildrenByPosition);
    if (options_.darkWallpaper) menuBar_.setAppearance(Appearance::darkAqua);
    tasks_.setWaiting([this] {
        if (process_) process_->loop.runFor(0);
    });
    workspace_.setRunningApplications(&processes_);
    workspace_.setOpenApplication([this](const std::string& path, Workspace::OpenConfiguration configuration,
                                         std::function<void(std::optional<std::string>)> onDone) {
        openApp(path, configuration, std::move(onDone));
    });
    processes_.setQuitApp([this] { quitApp(); });
    writeBundle();
    // Run 0 is passed when no app is running; runNested then runs the responder without a process
    // loop around it.
    alerts_.setModalLoop([this](const std::function<void()>& responder) {
        runNested(process_ ? process_->run : 0, RunLoopMode::modalPanel, responder);
    });
    panels_.setModalLoop([this](const std::function<void()>& responder) {
        runNested(process_ ? process_->run : 0, RunLoopMode::modalPanel, responder);
    });
    // With no process the answer is true; otherwise the app is active when its identifier is the
    // frontmost one. Alerts and panels share this test.
    auto active = [this] {
        return !process_ || workspace_.frontmostProcessIdentifier() == process_->info.processIdentifier();
    };
    alerts_.setAppIsActive(active);
    panels_.setAppIsActive(active);
    panels_.setExists([this](const std::string& path) { return files_.fileExists(path); });
    panels_.setChosen([this](const std::string& path) { bookmarks_.chosen(path); });
    preferences_.setFailedSynchronizeKeepsValues(options_.failedSynchronizeKeepsValues);
    preferences_.setChanged([this](const std::string&) {
        if (options_.agentsRead == SimulatedMacOptions::AgentsRead::atSynchronize) agents_.synchronized();
    });
    systemCalls_.setProcessTable([this] { return processTable(); });
    systemCalls_.setKill([this](std::int32_t pid, int signal) { return agents_.signal(pid, signal); });
    agents_.setRead([this](const std::string& agent) {
        if (agent == SystemAgents::menuBarAgent) menuBarAgentReads();
        // The items go back before the settings are read: controlCenterReads walks the items on
        // the bar, so one put back after it would not be considered for hiding.
        if (agent == SystemAgents::controlCenter) {
            putBackControlCenterItems();
            controlCenterReads();
        }
    });
    agents_.setEnded([this](const std::string& agent, int pid) {
        if (agent == SystemAgents::controlCenter) takeOffControlCenterItems(pid);
    });
    if (options_.systemVersion.majorVersion >= 27) {
        // The stored list is put in place before the agents start, so it is there whenever they
        // first read it.
        keepListOnDisk();
        agents_.start(600);
    }
    log_.setEcho(options_.echoLogToStandardError);
    screens_.setScreens({SimulatedScreens::withMenuBar(defaultScreen)});
}

SimulatedMac::~SimulatedMac() {
    if (!process_) return;
    // The app's objects go while the machine still stands; their destructors may reach the platform.
    std::optional<PlatformScope> scope;
    // A platform that is already installed is left alone. Otherwise this scope, declared before
    // endRun is called, keeps this machine's platform installed until the destructor is done.
    if (!Platform::isInstalled()) scope.emplace(platform_);
    // Calls endRun directly, because requestEnd may throw to unwind app code and a destructor must
    // not let that out.
    endRun(End::terminated, 0);
}

// Null between runs. The object belongs to the process and dies in endRun, so callers should ask
// again instead of keeping the pointer.
SimulatedWindows* SimulatedMac::appWindows() { return process_ ? &process_->windows : nullptr; }

SimulatedEventMonitors* SimulatedMac::eventMonitorsRecord() {
    return process_ ? &process_->monitors : nullptr;
}

SimulatedApplication* SimulatedMac::application() { return process_ ? &process_->app : nullptr; }

// Needs the previous run to be completely over: a second process, or a launch from inside the
// teardown, stops the program with a message. The delayed relaunches check process_ first for this
// reason.
void SimulatedMac::launch(std::function<void()> entryPoint) {
    if (process_ || ending_) {
        std::fputs("simulated Mac: launch while the app is still running\n", stderr);
        std::abort();
    }
    // A new process starts with every process-wide value at its initial value.
    resetProcessWideValues();
    const int number = runNumber() + 1;
    // The counter is shared with other apps and the system agents, so a relaunched app gets a new
    // identifier and late requests that name the old one can be told apart.
    const int pid = nextPid_++;
    // Read from the app's stored defaults at each launch, so a language choice the app saves while
    // running is picked up by its next run.
    auto languages =
        languagesForLaunch(storage_.value(bundleIdentifier_, "AppleLanguages"), options_.systemLanguages);
    text_.forgetRegisteredFonts();
    // The callbacks tie the process to this machine: app code goes through runAppCode, termination
    // through requestEnd. The click callback captures the run number, so callApp ignores a click
    // on an item whose run is over.
    process_ = std::make_unique<AppProcess>(ProcessStart{
        number, pid, std::move(languages), options_, clock_, wallClockOffset_, log_, storage_,
        bundleIdentifier_, screens_, menuBar_, alerts_, workspace_, feed_, offer_, person_.pointerLocation(),
        [this](const std::function<void()>& call) { runAppCode(call); },
        [this] { requestEnd(End::terminated, 0); },
        [this, number](BarItem& item) { callApp(number, [&] { clickItem(item, std::nullopt); }); }});
    platform_.setProcess(process_.get());
    alerts_.setRun(number);
    panels_.setRun(number);
    bookmarks_.newProcess();
    // From here on runs_.back() describes the current process, which the code that reads it after
    // checking process_ relies on. It must therefore be added before the entry point runs.
    runs_.push_back(
        RunRecord{number, pid, clock_.now(), std::nullopt, RunEnd::running, 0, log_.nextNumber()});
    // Each launch adds one record, so dropping the oldest one is enough to keep the list within
    // its bound.
    if (runs_.size() > runsKept) runs_.pop_front();
    SimulatedRunningApplications::Process thisProcess;
    thisProcess.kind = SimulatedRunningApplications::Kind::app;
    thisProcess.processIdentifier = pid;
    thisProcess.description = appDescription(ActivationPolicy::regular);
    thisProcess.owner = bundleIdentifier_;
    thisProcess.run = number;
    thisProcess.launched = personNow();
    // The callback dereferences process_ to report the current activation policy, so endRun ends
    // this entry before it destroys the process.
    processes_.add(std::move(thisProcess), [this] { return process_->app.activationPolicy(); });
    processes_.setAppLoop(&process_->loop);
    hotKeys_.beginRun(process_->loop, bundleIdentifier_);
    // Kept so that a relaunch can start the same app again. The call comes last because the entry
    // point may end the process: process_ can already be null when callApp returns.
    entryPoint_ = entryPoint;
    if (entryPoint) callApp(number, entryPoint);
}

// The relaunch script waits for the old process to end, then opens the bundle: a new run starts
// once that process is gone, if the path is the app's bundle.
void SimulatedMac::relaunch(int pid, const std::string& path) {
    // Ignored for another path, or if no entry point was ever given, since there would be nothing
    // to start.
    if (path != options_.bundlePath || !entryPoint_) return;
    // The old process is still there, so only its identifier is noted; endRun starts the timer
    // when that process ends.
    if (process_ && runs_.back().processIdentifier == pid) {
        relaunchWhenEnded_ = pid;
        return;
    }
    // Checked again when the timer fires: the app may have been launched some other way during the
    // 0.2 seconds, and launch aborts if a process exists.
    clock_.after(0.2, [this] {
        if (!process_ && entryPoint_) launch(entryPoint_);
    });
}

SimulatedUpdateFramework* SimulatedMac::updates() { return process_ ? &process_->updates : nullptr; }

void SimulatedMac::setUpdateFeed(std::optional<std::filesystem::path> feed) {
    // Kept for later launches, which hand it to the new process, and passed on at once if one is
    // running. offerUpdate works the same way.
    feed_ = feed;
    if (process_) process_->updates.setFeed(std::move(feed));
}

void SimulatedMac::offerUpdate(std::optional<SimulatedUpdateFramework::Offer> offer) {
    offer_ = offer;
    if (process_) process_->updates.offerUpdate(std::move(offer));
}

// Drops the call silently unless this very run is alive and not on its way out. A timer set by run
// 3 that fires during run 4 does nothing.
void SimulatedMac::callApp(int run, const std::function<void()>& call) {
    if (!process_ || process_->run != run || ending_ || pendingEnd_) return;
    runAppCode(call);
}

namespace {

// Thrown where the app's process ends while its code is on the stack (terminate, a fatal signal):
// on a Mac the code after that point never runs, so the stack is unwound to where the machine
// called into the app. Only the machine throws and catches it; it is no std::exception, so the
// app's own handlers of errors do not take it.
struct ProcessEnd {};

}  // namespace

// depth_ counts the calls into the app now on the stack. Say a menu action shows a modal panel
// whose responder calls in again: depth_ is 2. A quit there throws; the inner call lowers it to 1
// and rethrows, the outer one lowers it to 0 and ends the process, with no app frame left on the
// stack.
void SimulatedMac::runAppCode(const std::function<void()>& call) {
    ++depth_;
    try {
        call();
    } catch (const ProcessEnd&) {
        // Unwound to the outermost call into the app: the process ends here.
        if (--depth_ > 0) throw;
        endPending();
        return;
    } catch (...) {
        // The count is lowered for other exceptions too. If it stayed above 0, a later requestEnd
        // made from outside the app would throw ProcessEnd with nothing to catch it.
        --depth_;
        throw;
    }
    // A normal return can also find an end pending: an app handler written as catch (...) does
    // take ProcessEnd, and the process must still end once its code has returned.
    if (--depth_ == 0) endPending();
}

void SimulatedMac::endPending() {
    if (!pendingEnd_) return;
    // Copied and cleared before endRun, which may go on to open the app again: callApp refuses
    // calls for as long as pendingEnd_ is set, and that would include the new run's.
    auto [end, signal] = *pendingEnd_;
    pendingEnd_.reset();
    endRun(end, signal);
}

// Ends the process at once when no app code is on the stack. Otherwise it notes the end and
// throws, so it does not return to its caller.
void SimulatedMac::requestEnd(End end, int signal) {
    if (!process_ || ending_) return;
    if (depth_ == 0) {
        endRun(end, signal);
        return;
    }
    // The app's code is on the stack: it never gets control back. A crash meanwhile is what the
    // record keeps.
    if (!pendingEnd_ || end == End::crashed) pendingEnd_ = std::pair{end, signal};
    throw ProcessEnd{};
}

void SimulatedMac::endRun(End end, int signal) {
    if (!process_ || ending_) return;
    // While this is set, destructors and callbacks set off by the teardown cannot reenter: callApp
    // and requestEnd do nothing, and sendSignal answers that the app is not running.
    ending_ = true;
    AppProcess& p = *process_;
    p.loop.end();
    menus_.dropRun(p.run);
    processes_.setAppLoop(nullptr);
    processes_.end(runs_.back().processIdentifier, end == End::crashed
                                                       ? SimulatedRunningApplications::Ending::forced
                                                       : SimulatedRunningApplications::Ending::quit);
    hotKeys_.endRun();
    // Its items leave the bar; their positions stay in its defaults, as a quitting app's do.
    menuBar_.takeOffRun(p.run);
    // Releases what the app kept process-wide (its delegate among them) while the process's areas
    // still answer.
    resetProcessWideValues();
    RunRecord& record = runs_.back();
    record.ended = clock_.now();
    record.end = end == End::crashed ? RunEnd::crashed : RunEnd::terminated;
    record.signal = signal;
    // The platform lets go of the process before it is destroyed, so it is not left pointing at a
    // dead object.
    platform_.setProcess(nullptr);
    process_.reset();
    // A process that ended is in front no more.
    workspace_.hide(record.processIdentifier);
    // Cleared before anything is started again, because launch aborts while it is set.
    ending_ = false;
    // A request to open the app wins over a relaunch and cancels it, so one end leads to one new
    // run. The exchange empties the request first, or the next end would open the app again.
    if (auto path = std::exchange(openWhenEnded_, std::nullopt)) {
        relaunchWhenEnded_.reset();
        launchFrom(*path);
    } else if (relaunchWhenEnded_ && *relaunchWhenEnded_ == record.processIdentifier) {
        relaunchWhenEnded_.reset();
        // The wait runs on the machine's clock, so nothing starts until that clock is advanced.
        clock_.after(0.2, [this] {
            if (!process_ && entryPoint_) launch(entryPoint_);
        });
    }
}

// Goes through the app's own terminate, inside callApp, so the process is not destroyed while that
// method is still on the stack.
void SimulatedMac::quitApp() {
    if (!process_) return;
    callApp(process_->run, [this] { process_->app.terminate(); });
}

void SimulatedMac::reopenApp() {
    if (!process_) return;
    callApp(process_->run, [this] {
        if (auto delegate = process_->app.delegate()) delegate->applicationShouldHandleReopen(false);
    });
}

// A signal ends the run only when the process's signal handling reports it as killed; any other
// outcome is just passed back.
SignalOutcome SimulatedMac::sendSignal(int signalNumber) {
    if (!process_ || ending_) return SignalOutcome::notRunning;
    auto result = process_->signals.deliver(signalNumber);
    // With app code on the stack requestEnd throws, so the outcome reaches the caller only when
    // the signal comes from outside that code.
    if (result == SignalOutcome::killed) requestEnd(End::crashed, signalNumber);
    return result;
}

// The loop runs either way, because the alert or panel behind it is waiting for an answer. Only
// when the run is the current one is it nested in the process's loop, in the given mode.
void SimulatedMac::runNested(int run, RunLoopMode mode, const std::function<void()>& loop) {
    if (!process_ || process_->run != run) return loop();
    process_->loop.runInMode(mode, loop);
}

void SimulatedMac::runLoopFor(double seconds) { clock_.advance(seconds); }

// A menu wins over an action. Without a menu, a click with no event runs the action
// unconditionally, while one with an event must first pass the item's mask.
bool SimulatedMac::clickItem(BarItem& item, std::optional<Event> event) {
    if (item.menu) {
        // Held while it is tracked: the app detaches it from the item when it closes.
        auto menu = item.menu;
        menus_.track(std::move(menu), item.id, item.run);
        return true;
    }
    if (!event) {
        // The action is copied before it is called, so it stays alive if it replaces the item's
        // own action while running.
        if (auto action = item.action) action();
        return true;
    }
    // From here a running process is required; the two earlier branches do not use process_.
    SimulatedApplication& app = process_->app;
    // The earlier event is put back afterwards, so a click handled inside another event's handler
    // leaves the outer handler its own current event.
    auto previous = app.currentEvent();
    app.setCurrentEvent(event);
    // sendActionOn has one bit per event type. An item set for left mouse up alone ignores a right
    // mouse up, yet the result is still true.
    if ((item.sendActionOn & eventMask(event->type)) != 0) {
        if (auto action = item.action) action();
    }
    app.setCurrentEvent(previous);
    return true;
}

namespace {

bool fromKeyboard(EventType kind) {
    // Changes of modifier keys count as keyboard input, so they fall under the same Accessibility
    // rule as key presses.
    return kind == EventType::keyDown || kind == EventType::keyUp || kind == EventType::flagsChanged;
}

}  // namespace

std::optional<Event> SimulatedMac::deliverToApp(const Event& event, EventTarget target) {
    if (!process_) return event;
    // The keyboard is a key logger's way in: other apps' key events reach a global monitor only
    // when the process is trusted for Accessibility.
    if (target == EventTarget::otherApp && fromKeyboard(event.type) && !privacy_.accessibilityTrusted())
        return event;
    // Starts as the event itself, so if callApp turns the call away because the process is ending,
    // the event comes back unchanged. Otherwise the monitors' answer replaces it.
    std::optional<Event> dispatched = event;
    callApp(process_->run, [&] { dispatched = process_->monitors.deliver(event, target); });
    return dispatched;
}

void SimulatedMac::activateOtherApp(int processIdentifier) { workspace_.activate(processIdentifier); }

void SimulatedMac::setScreens(std::vector<Screen> screens) {
    // The screens are set first, since the bar is laid out again and the pointer is kept in bounds
    // according to the new ones.
    screens_.setScreens(std::move(screens));
    menuBar_.relayout();
    person_.keepPointerOnScreens();
}

int SimulatedMac::addApp(std::string bundleIdentifier, std::string name) {
    // An app already running under this identifier is reused, so adding it twice gives the same
    // process. One that has quit is not in the list and gets a new identifier.
    for (const auto& app : otherApps())
        if (app.owner == bundleIdentifier) return app.processIdentifier;
    // For the name Notes this gives /Applications/Notes.app, with its executable at
    // Contents/MacOS/Notes inside it. The file is written and the app installed before the process
    // is added.
    std::string path = "/Applications/" + name + ".app";
    std::string executable = path + "/Contents/MacOS/" + name;
    files_.writeFile(executable, dataFromText("executable"));
    workspace_.installApp(path, bundleIdentifier, executable);
    return addApp(bundleIdentifier,
                  ProcessDescription{bundleIdentifier, std::move(path), ActivationPolicy::regular,
                                     std::move(name), std::move(executable)});
}

// Makes no check for duplicates: each call adds another process, even for an owner that already
// has one.
int SimulatedMac::addApp(std::string owner, ProcessDescription app) {
    const int pid = nextPid_++;
    SimulatedRunningApplications::Process other;
    other.processIdentifier = pid;
    other.description = std::move(app);
    other.owner = std::move(owner);
    other.launched = personNow();
    processes_.add(std::move(other));
    return pid;
}

std::vector<SimulatedRunningApplications::Process> SimulatedMac::otherApps() const {
    auto list = processes_.all();
    std::erase_if(list, [](const SimulatedRunningApplications::Process& p) {
        return p.kind != SimulatedRunningApplications::Kind::otherApp || p.ended;
    });
    return list;
}

void SimulatedMac::quitOtherApp(int processIdentifier) {
    const auto* app = processes_.findRunning(processIdentifier);
    // Unknown or ended processes are ignored, and so is the app itself, which ends through quitApp
    // or a signal.
    if (!app || app->kind == SimulatedRunningApplications::Kind::app) return;
    // Copied before the process is ended, so that nothing below depends on the table entry that
    // app points to.
    const std::string owner = app->owner;
    const bool hasItems = app->kind == SimulatedRunningApplications::Kind::otherApp;
    processes_.end(processIdentifier, SimulatedRunningApplications::Ending::quit);
    otherAppsMenus_.closeMenusOf(processIdentifier);
    if (!hasItems) return;
    // Items are found by owner, not by process. Run 0 marks those that no run of the app made, so
    // the app's own items stay even if the identifier is the same.
    for (const auto& item : menuBar_.items())
        if (item->run == 0 && item->owner == owner)
            if (auto left = menuBar_.item(item->id)) menuBar_.takeOff(*left);
}

// Called while the constructor is still initialising members, so it only builds lambdas that hold
// this; the members they name are read when they are called.
SimulatedAccessibility::Machine SimulatedMac::accessibleMachine() {
    SimulatedAccessibility::Machine machine;
    machine.reader = [this] { return process_ ? runs_.back().processIdentifier : 0; };
    machine.process = [this](int pid) -> std::optional<AccessibleProcess> {
        const auto* process = processes_.findRunning(pid);
        if (!process) return std::nullopt;
        return AccessibleProcess{process->owner, process->run};
    };
    machine.quit = [this](int pid) { quitOtherApp(pid); };
    machine.openMenu = [this](int pid, const BarItem& item, double seconds, long level, double after) {
        otherAppsMenus_.open(pid, item.id, item.frame, seconds, menuBar_.screenFrame(), level, after);
    };
    machine.menuClosesIn = [this](int pid) -> std::optional<double> {
        const auto& open = otherAppsMenus_.openMenu();
        // Only a menu's tracking holds the app's main thread; a popover or a panel does not.
        if (!open || open->ownerPID != pid || open->level != OtherAppsMenus::menuLevel) return std::nullopt;
        // The seconds left on the machine's clock: a menu due to close at second 12, asked about
        // at second 10, gives 2.
        return open->closesAt.timeIntervalSince(clock_.now());
    };
    return machine;
}

std::uint64_t SimulatedMac::addStatusItem(OtherStatusItem item) {
    // The owner serves as both identifier and name. If it is already running it is reused, so
    // several items of one owner belong to one process.
    addApp(item.owner, item.owner);
    // A position already stored (a home folder kept from an earlier session, where the person
    // moved the item) wins over the scripted one, as the system keeps it.
    if (item.storedPosition && !item.autosaveName.empty() &&
        !storage_.value(item.owner, preferredPositionKey(item.autosaveName)))
        storage_.setValue(item.owner, preferredPositionKey(item.autosaveName),
                          PropertyList(*item.storedPosition));
    // The item is added only after its position is stored, so the bar can find it when it places
    // the item. Without an autosave name there is no key to store it under, and a scripted
    // position has no effect.
    return menuBar_
        .addLaidOutItem(std::move(item.owner), std::move(item.title), std::move(item.description),
                        item.length, std::move(item.autosaveName), item.pinned)
        ->id;
}

std::vector<StatusItemInfo> SimulatedMac::statusItems() const {
    std::vector<StatusItemInfo> list;
    for (const auto& i : menuBar_.items())
        list.push_back(StatusItemInfo{i->id, i->owner, i->title, i->shownDescription(), i->autosaveName,
                                      i->frame, i->isVisible(), i->laidOut, menuBar_.isOnScreen(*i)});
    return list;
}

std::optional<StatusItemInfo> SimulatedMac::findItem(std::string_view text) const {
    auto found = menuBar_.find(text);
    if (!found) return std::nullopt;
    // The bar decides which item the text matches; its description is then picked by identifier
    // from the same list that statusItems gives.
    for (auto& info : statusItems())
        if (info.id == found->id) return info;
    return std::nullopt;
}

}  // namespace plataforma::simulada

namespace plataforma::simulada {

// Lists the processes still running. The name is the command if there is one, then the last part
// of the executable's path, then the display name for other apps or the app's own name for the
// rest.
std::vector<SystemCalls::ProcessRecord> SimulatedMac::processTable() const {
    std::vector<SystemCalls::ProcessRecord> table;
    for (const auto& p : processes_.all()) {
        if (p.ended) continue;
        SystemCalls::ProcessRecord record;
        record.pid = p.processIdentifier;
        std::string name = p.command;
        // A path without a slash is taken whole: find_last_of gives npos, and adding 1 wraps it
        // round to 0.
        if (name.empty() && p.description.executable)
            name = p.description.executable->substr(p.description.executable->find_last_of('/') + 1);
        if (name.empty())
            name = p.kind == SimulatedRunningApplications::Kind::otherApp ? p.description.localizedName
                                                                          : appName_;
        // Copies at most 16 characters and adds no terminating zero: ControlCenterHelper becomes
        // ControlCenterHel.
        name.copy(record.command, 16);
        const double seconds = p.launched.secondsSince1970;
        // Splits the launch time into whole seconds and the rest in microseconds: 1000.25 gives
        // 1000 and 250000.
        record.startSeconds = static_cast<std::int64_t>(seconds);
        record.startMicroseconds =
            static_cast<std::int32_t>((seconds - static_cast<double>(record.startSeconds)) * 1e6);
        table.push_back(record);
    }
    return table;
}

namespace {

// The settings of the system's icons the simulated bar can show, by their menu extra's identifier
// or their app's bundle identifier.
struct IconSetting {
    const char* id;
    const char* key;
};
constexpr IconSetting iconSettings[] = {
    {"com.apple.menuextra.wifi", "WiFi"},           {"com.apple.menuextra.battery", "Battery"},
    {"com.apple.menuextra.bluetooth", "Bluetooth"}, {"com.apple.menuextra.sound", "Sound"},
    {"com.apple.menuextra.spotlight", "Spotlight"}, {"com.apple.menuextra.focusmode", "FocusModes"},
    {"com.apple.menuextra.display", "Display"},     {"com.apple.menuextra.now-playing", "NowPlaying"},
};

}  // namespace

// Works out the hidden items afresh at each read and replaces the earlier set, so an item whose
// setting has changed back is shown again. The app's own items are passed over.
void SimulatedMac::controlCenterReads() {
    const auto byHost =
        SimulatedPreferences::storedName("com.apple.controlcenter", PreferencesHost::currentHost);
    std::set<std::uint64_t> outside;
    for (const auto& item : menuBar_.items()) {
        if (item->run != 0) continue;
        if (item->owner == "com.apple.TextInputMenuAgent") {
            auto visible = storage_.value("com.apple.TextInputMenu", "visible");
            // Only a stored false hides the input menu; with no value, or one that is not a
            // boolean, it stays.
            if (visible && visible->boolean() == false) outside.insert(item->id);
            continue;
        }
        const auto& children = accessibility_.item(item->id).children;
        // The icon is known by its first accessible child. Without one the text is empty and
        // matches none of the settings, so the item stays shown.
        const std::string extra = !children.empty() && children.front() ? *children.front() : std::string();
        for (const auto& setting : iconSettings) {
            if (extra != setting.id) continue;
            auto value = storage_.value(byHost, setting.key);
            // Only the bit worth 8 counts: 8 and 24 hide the icon, 18 does not. With no value
            // stored, or one that is not an integer, it stays shown.
            if (value && value->integer() && (*value->integer() & 8)) outside.insert(item->id);
        }
    }
    menuBar_.setItemsNotShown(std::move(outside));
}

// Control Center's items leave the bar with its process, their positions kept, and what they are
// is kept for the process that starts again: new items, so whatever referred to the old ones
// (Accessibility elements among them) no longer reaches anything.
void SimulatedMac::takeOffControlCenterItems(int pid) {
    // The identifiers are gathered first and the items taken off in a second loop, so the bar is
    // not changed while its list is being walked.
    std::vector<std::uint64_t> theirIds;
    for (const auto& item : menuBar_.items()) {
        if (item->run != 0 || item->owner != SystemAgents::controlCenterOwner) continue;
        theirIds.push_back(item->id);
        // Each item is saved with its accessible description while it is still on the bar. No
        // scripted position is saved, so when it returns the position kept in storage applies.
        controlCenterItems_.push_back(
            {OtherStatusItem{item->owner, item->title, item->length, item->autosaveName, std::nullopt,
                             item->description, item->pinned},
             accessibility_.item(item->id)});
    }
    for (auto id : theirIds)
        if (auto item = menuBar_.item(id)) menuBar_.takeOff(*item);
    otherAppsMenus_.closeMenusOf(pid);
}

void SimulatedMac::putBackControlCenterItems() {
    // The list is emptied before the loop, so a later read by the same process does not add the
    // items twice. On a first start it is empty and nothing happens.
    for (auto& [item, accessibleMachine] : std::exchange(controlCenterItems_, {})) {
        const auto id = addStatusItem(std::move(item));
        // The item comes back under a new identifier, so its accessible description has to be
        // attached to that one.
        accessibility_.item(id) = std::move(accessibleMachine);
    }
}

// With a home folder, the Control Center file lives there beside the other preferences: what an
// earlier session (or one killed mid-way) left is what this one starts with, and every write of it
// reaches the disk at once, through the daemon's own checks, turns and confinement.
void SimulatedMac::keepListOnDisk() {
    // Without a home folder the list lives only in the simulated files and ends with this machine.
    if (!options_.homeFolder) return;
    const auto path = controlCenterFilePath();
    if (auto stored = storage_.readFileInHome(controlCenterFile)) {
        files_.writeFile(path, binaryPropertyList(PropertyList(std::move(*stored))));
        files_.protectInGroupContainer(path);
    }
    // Set up after the stored list has been loaded, so that loading does not pass through the hook
    // that writes to disk.
    files_.keepOnDisk(path,
                      [this](const Data& bytes) { storage_.writeFileInHome(controlCenterFile, bytes); });
}

void SimulatedMac::menuBarAgentReads() {
    auto bytes = files_.contentsAt(std::string(SimulatedFileSystem::home) + "/" + controlCenterFile);
    auto read = bytes ? readTrackedApplications(*bytes) : std::nullopt;
    // If the file is absent or cannot be read, nobody is refused: the empty set gives a slot back
    // to owners refused by an earlier read.
    if (!read) return menuBar_.setOwnersWithoutSlot({});
    std::vector<AppOnBar> apps;
    for (const auto& item : menuBar_.items()) {
        if (item->run != 0) continue;
        AppOnBar app{item->owner, std::nullopt};
        // The executable comes from a running process of the same owner; if there are several, the
        // last in the table counts, and with none it stays empty. An owner with two items is
        // listed twice.
        for (const auto& p : processes_.all())
            if (!p.ended && p.owner == item->owner) app.executable = p.description.executable;
        apps.push_back(std::move(app));
    }
    menuBar_.setOwnersWithoutSlot(appsNotAllowed(read->list, apps));
}

}  // namespace plataforma::simulada
