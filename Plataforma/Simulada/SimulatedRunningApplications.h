#pragma once

// Stands for the processes of the machine as NSRunningApplication shows them: the running app
// under test, the machine's other apps, and other copies of the app (same bundle identifier, their
// own process identifiers and launch dates). The real app runs one process at a time here, so the
// other copies are scripted processes: asked to quit, a copy quits after its scripted while, or
// never when it refuses; forced, it ends at once. The machine's other apps ignore requests to quit
// (not modelled: their items leaving the bar). Listing includes the calling app itself, as on a
// Mac. A handle's isTerminated turns true only on a turn of the running app's loop after the end,
// as AppKit tells the process on its main thread: a wait that does not run the loop never sees it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/RunLoop.h"
#include "Plataforma/RunningApplication.h"
#include "Plataforma/Simulada/VirtualClock.h"

namespace plataforma::simulada {

class SimulatedRunningApplications {
public:
    enum class Kind { app, otherApp, copy };
    enum class Ending { none, quit, forced };
    struct Process {
        Kind kind = Kind::otherApp;
        int processIdentifier = 0;
        std::string bundleIdentifier;
        Date launched;
        // A copy quits this long after it is asked; none when it refuses.
        std::optional<double> quitsAfter;
        std::vector<Date> askedToQuit;
        std::optional<Date> ended;
        Ending ending = Ending::none;
    };

    // now() is the date launches and ends are recorded with.
    SimulatedRunningApplications(VirtualClock& clock, std::function<Date()> now);
    ~SimulatedRunningApplications();

    // The running app's loop, which hears of ends; none between runs.
    void setAppLoop(RunLoop* loop) { loopDoApp_ = loop; }
    // Asked of the running app itself: what terminate on its own handle does.
    void setQuitApp(std::function<void()> quit) { sairDoApp_ = std::move(quit); }

    void add(Kind kind, int processIdentifier, std::string bundleIdentifier, Date launched,
             std::optional<double> quitsAfter = std::nullopt);
    // The process has ended by itself (the app's run ended).
    void end(int processIdentifier, Ending how);

    std::vector<std::shared_ptr<RunningApplication>> withBundleIdentifier(
        const std::string& bundleIdentifier);
    const Process* find(int processIdentifier) const;
    std::vector<Process> all() const;

    struct Registro;

private:
    void acabar(Registro& registro, Ending como);

    VirtualClock& relogio_;
    std::function<Date()> agora_;
    RunLoop* loopDoApp_ = nullptr;
    std::function<void()> sairDoApp_;
    std::vector<std::shared_ptr<Registro>> processos_;
};

}  // namespace plataforma::simulada
