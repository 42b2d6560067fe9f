/*
 * Keeps the machine's processes as shared records sorted by process identifier, and gives out
 * handles that read those records when asked. add inserts a process and trims old ended ones; end,
 * or a quit request made through a handle, leads to endRecord, which stamps the end and tells held
 * handles on the app's loop. Lookups that return handles skip ended processes and agents, while
 * find and all also see both. Delayed quits run on the virtual clock, so they happen only as that
 * clock advances.
 */
#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"

#include <algorithm>
#include <functional>

#include "Plataforma/Simulada/Windows/FinderIcons.h"

namespace plataforma::simulada {

// Shared between the registry and its handles, so a handle can still read a process that
// forgetOldest has dropped from the list.
struct SimulatedRunningApplications::Record {
    Process process;
    // The app under test's own policy while it runs.
    std::function<ActivationPolicy()> livePolicy;
    // What every handle given out reads as isTerminated: one flag for all of them, so listing the
    // processes again and again keeps nothing more; set on the app's loop once the process has ended.
    std::shared_ptr<bool> seen = std::make_shared<bool>(false);
};

namespace {

// Holds no copy of the process: getters read the record at the time of the call, and both quit
// requests go to the function that open built for the process's kind.
class OpenedApplication final : public RunningApplication {
public:
    OpenedApplication(std::shared_ptr<SimulatedRunningApplications::Record> record,
                      std::shared_ptr<bool> terminated, std::function<bool(bool force)> ask)
        : record_(std::move(record)), terminated_(std::move(terminated)), ask_(std::move(ask)) {}

    int processIdentifier() const override;
    std::optional<std::string> bundleIdentifier() const override;
    std::optional<std::string> bundleURL() const override;
    std::optional<std::string> executableURL() const override;
    ActivationPolicy activationPolicy() const override;
    std::string localizedName() const override;
    std::shared_ptr<Image> icon() const override;
    std::optional<Date> launchDate() const override;
    // Reads the shared flag, not the record's end date. Between the end and the app loop's next
    // turn it is still false, although the process is no longer listed.
    bool isTerminated() const override { return *terminated_; }
    bool terminate() override { return ask_(false); }
    bool forceTerminate() override { return ask_(true); }

private:
    std::shared_ptr<SimulatedRunningApplications::Record> record_;
    std::shared_ptr<bool> terminated_;
    std::function<bool(bool)> ask_;
};

}  // namespace

int OpenedApplication::processIdentifier() const { return record_->process.processIdentifier; }
std::optional<std::string> OpenedApplication::bundleIdentifier() const {
    return record_->process.description.bundleIdentifier;
}
std::optional<std::string> OpenedApplication::bundleURL() const {
    return record_->process.description.bundleURL;
}
std::optional<std::string> OpenedApplication::executableURL() const {
    return record_->process.description.executable;
}
ActivationPolicy OpenedApplication::activationPolicy() const {
    // Set only while the app under test runs; after its end the policy saved by endRecord is
    // returned.
    if (record_->livePolicy) return record_->livePolicy();
    return record_->process.description.activationPolicy;
}
std::string OpenedApplication::localizedName() const { return record_->process.description.localizedName; }
std::optional<Date> OpenedApplication::launchDate() const { return record_->process.launched; }

// The Finder's icon of its bundle; a process without a bundle has none.
std::shared_ptr<Image> OpenedApplication::icon() const {
    if (!record_->process.description.bundleURL) return nullptr;
    return appIconImage(*record_->process.description.bundleURL);
}

SimulatedRunningApplications::SimulatedRunningApplications(VirtualClock& clock, std::function<Date()> now)
    : clock_(clock), now_(std::move(now)) {}

SimulatedRunningApplications::~SimulatedRunningApplications() = default;

void SimulatedRunningApplications::add(Process process, std::function<ActivationPolicy()> livePolicy) {
    auto record = std::make_shared<Record>();
    record->process = std::move(process);
    record->livePolicy = std::move(livePolicy);
    const int pid = record->process.processIdentifier;
    // Finds the first larger identifier: adding 30 to 10, 20, 40 puts it before 40. With no larger
    // one the process goes last.
    auto after = std::find_if(processes_.begin(), processes_.end(),
                              [pid](const auto& other) { return other->process.processIdentifier > pid; });
    processes_.insert(after, std::move(record));
    // Ended processes are trimmed only here, when another starts, so the list can hold more than
    // endedKept of them until then.
    forgetOldest();
}

// The oldest ended processes go first; the list stays in the order of the process identifiers.
void SimulatedRunningApplications::forgetOldest() {
    std::size_t terminated = 0;
    for (const auto& record : processes_) terminated += record->process.ended ? 1 : 0;
    // Also keeps the unsigned subtraction below from wrapping around.
    if (terminated <= endedKept) return;
    std::size_t others = terminated - endedKept;
    // With 66 ended and 64 kept, others starts at 2, and the two ended records with the lowest
    // identifiers go. The count is captured by reference so that copies of the predicate share it.
    std::erase_if(processes_, [&others](const auto& record) {
        if (others == 0 || !record->process.ended) return false;
        --others;
        return true;
    });
}

// A process that has already ended is skipped, so its first end date and manner stay. An unknown
// identifier does nothing.
void SimulatedRunningApplications::end(int processIdentifier, Ending how) {
    for (auto& record : processes_)
        if (record->process.processIdentifier == processIdentifier && !record->process.ended)
            endRecord(*record, how);
}

// Callers check that the process is still running. The record owns one reference to seen and each
// handle adds one, so a count above 1 means that someone holds a handle. The queued block owns the
// flag itself and works even if the record is dropped before that turn; without an app loop
// nothing is queued.
void SimulatedRunningApplications::endRecord(Record& record, Ending as) {
    record.process.ended = now_();
    record.process.ending = as;
    // The policy it ended with stays readable once its application is gone.
    if (record.livePolicy) {
        record.process.description.activationPolicy = record.livePolicy();
        record.livePolicy = nullptr;
    }
    // Only handles still held hear of it.
    if (appLoop_ && record.seen.use_count() > 1) appLoop_->async([seen = record.seen] { *seen = true; });
}

// Builds a new handle with a request function suited to the process's kind. That function and the
// delayed quit use this registry, so it must outlive their calls. They hold the record weakly, so
// a pending quit doesn't keep a forgotten process alive.
std::shared_ptr<RunningApplication> SimulatedRunningApplications::open(
    const std::shared_ptr<Record>& record) {
    std::weak_ptr<Record> weak = record;
    auto ask = [this, weak](bool force) {
        auto r = weak.lock();
        if (!r || r->process.ended) return false;
        Process& p = r->process;
        // A forced request takes the same path as a polite one. The record isn't ended here; that
        // waits for end, once the app's run is over.
        if (p.kind == Kind::app) {
            // Its own handle: the request reaches the app on a later turn, as an Apple event.
            if (quitApp_) clock_.after(0, quitApp_);
            return true;
        }
        // A polite request returns true but ends nothing; a forced one is refused with false.
        if (p.kind == Kind::otherApp) return !force;
        if (force) {
            endRecord(*r, Ending::forced);
            return true;
        }
        // Noted even for a copy that refuses, which has no quitsAfter: it returns true and keeps
        // running.
        p.askedToQuit.push_back(now_());
        if (p.quitsAfter)
            clock_.after(*p.quitsAfter, [this, weak] {
                // Checked again because the copy may have ended while waiting. Asked at 10 and 11
                // with quitsAfter 2, it ends at 12, and the call at 13 finds it ended and does
                // nothing.
                if (auto alive = weak.lock(); alive && !alive->process.ended) endRecord(*alive, Ending::quit);
            });
        return true;
    };
    return std::make_shared<OpenedApplication>(record, record->seen, std::move(ask));
}

// Each call makes new handle objects, but those for one process share its record and flag, so they
// agree on isTerminated.
std::vector<std::shared_ptr<RunningApplication>> SimulatedRunningApplications::running() {
    std::vector<std::shared_ptr<RunningApplication>> list;
    for (auto& record : processes_)
        if (!record->process.ended && record->process.kind != Kind::agent) list.push_back(open(record));
    return list;
}

// A process without a bundle identifier never matches, since an empty optional isn't equal to any
// string.
std::vector<std::shared_ptr<RunningApplication>> SimulatedRunningApplications::withBundleIdentifier(
    const std::string& bundleIdentifier) {
    std::vector<std::shared_ptr<RunningApplication>> list;
    for (auto& record : processes_)
        if (!record->process.ended && record->process.kind != Kind::agent &&
            record->process.description.bundleIdentifier == bundleIdentifier)
            list.push_back(open(record));
    return list;
}

// Finds agents and ended processes too. The pointer leads into the record, so don't keep it across
// add, which may drop an ended one.
const SimulatedRunningApplications::Process* SimulatedRunningApplications::find(int processIdentifier) const {
    for (const auto& record : processes_)
        if (record->process.processIdentifier == processIdentifier) return &record->process;
    return nullptr;
}

const SimulatedRunningApplications::Process* SimulatedRunningApplications::findRunning(
    int processIdentifier) const {
    const auto* process = find(processIdentifier);
    return process && !process->ended ? process : nullptr;
}

// The kind is checked because the app and its copies carry an owner too, and they must not be
// taken for another app.
const SimulatedRunningApplications::Process* SimulatedRunningApplications::findRunningOtherApp(
    const std::string& owner) const {
    for (const auto& record : processes_) {
        const Process& p = record->process;
        if (p.kind == Kind::otherApp && !p.ended && p.owner == owner) return &p;
    }
    return nullptr;
}

// Snapshots, ended processes and agents included. For the app under test while it runs, the policy
// here is the one given to add, as livePolicy isn't asked.
std::vector<SimulatedRunningApplications::Process> SimulatedRunningApplications::all() const {
    std::vector<Process> list;
    for (const auto& record : processes_) list.push_back(record->process);
    return list;
}

}  // namespace plataforma::simulada
