/*
 * Keeps a table of scripted processes and hands out handles that read a record and ask its process
 * to end. add appends a record, and withBundleIdentifier gives each handle its own termination
 * flag and a closure for requests. acabar, reached from end, from a forced request or from the
 * clock, stamps the record at once but sets the flags later, through the app's loop. find and all
 * may therefore show a process as ended while its handles still say it runs.
 */
#include "Plataforma/Simulada/SimulatedRunningApplications.h"

namespace plataforma::simulada {

struct SimulatedRunningApplications::Registro {
    Process processo;
    // The flags of the handles given out, set on the app's loop once the process has ended.
    std::vector<std::weak_ptr<bool>> vistos;
};

namespace {

class Aberto final : public RunningApplication {
public:
    Aberto(std::shared_ptr<SimulatedRunningApplications::Registro> registro, std::shared_ptr<bool> terminado,
           std::function<bool(bool forcar)> pedir)
        : registro_(std::move(registro)), terminado_(std::move(terminado)), pedir_(std::move(pedir)) {}

    int processIdentifier() const override;
    std::optional<std::string> bundleIdentifier() const override;
    std::optional<Date> launchDate() const override;
    bool isTerminated() const override { return *terminado_; }
    bool terminate() override { return pedir_(false); }
    bool forceTerminate() override { return pedir_(true); }

private:
    std::shared_ptr<SimulatedRunningApplications::Registro> registro_;
    std::shared_ptr<bool> terminado_;
    std::function<bool(bool)> pedir_;
};

}  // namespace

int Aberto::processIdentifier() const { return registro_->processo.processIdentifier; }
std::optional<std::string> Aberto::bundleIdentifier() const { return registro_->processo.bundleIdentifier; }
std::optional<Date> Aberto::launchDate() const { return registro_->processo.launched; }

SimulatedRunningApplications::SimulatedRunningApplications(VirtualClock& clock, std::function<Date()> now)
    : relogio_(clock), agora_(std::move(now)) {}

SimulatedRunningApplications::~SimulatedRunningApplications() = default;

void SimulatedRunningApplications::add(Kind kind, int processIdentifier, std::string bundleIdentifier,
                                       Date launched, std::optional<double> quitsAfter) {
    auto registro = std::make_shared<Registro>();
    registro->processo.kind = kind;
    registro->processo.processIdentifier = processIdentifier;
    registro->processo.bundleIdentifier = std::move(bundleIdentifier);
    registro->processo.launched = launched;
    registro->processo.quitsAfter = quitsAfter;
    processos_.push_back(std::move(registro));
}

// Records already ended are skipped, so the first ending and its date stand however often this is
// called.
void SimulatedRunningApplications::end(int processIdentifier, Ending how) {
    for (auto& registro : processos_)
        if (registro->processo.processIdentifier == processIdentifier && !registro->processo.ended)
            acabar(*registro, how);
}

void SimulatedRunningApplications::acabar(Registro& registro, Ending como) {
    registro.processo.ended = agora_();
    registro.processo.ending = como;
    // A flag whose handle is gone fails to lock and is skipped. The queued task shares ownership
    // of the flag, so it can still write to it if the handle goes first. With no loop set, the
    // flags stay false for good, since the list is cleared below.
    for (auto& fraco : registro.vistos) {
        auto visto = fraco.lock();
        if (visto && loopDoApp_) loopDoApp_->async([visto] { *visto = true; });
    }
    registro.vistos.clear();
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedRunningApplications::withBundleIdentifier(
    const std::string& bundleIdentifier) {
    std::vector<std::shared_ptr<RunningApplication>> lista;
    for (auto& registro : processos_) {
        if (registro->processo.ended || registro->processo.bundleIdentifier != bundleIdentifier) continue;
        auto terminado = std::make_shared<bool>(false);
        registro->vistos.push_back(terminado);
        std::weak_ptr<Registro> fraco = registro;
        auto pedir = [this, fraco](bool forcar) {
            auto r = fraco.lock();
            // An ended process refuses requests at once, even while the handle's isTerminated is
            // still false.
            if (!r || r->processo.ended) return false;
            Process& p = r->processo;
            if (p.kind == Kind::app) {
                // Its own handle: the request reaches the app on a later turn, as an Apple event.
                if (sairDoApp_) relogio_.after(0, sairDoApp_);
                return true;
            }
            // Another app accepts a polite request without acting on it and refuses a forced one;
            // its record never changes here.
            if (p.kind == Kind::otherApp) return !forcar;
            if (forcar) {
                acabar(*r, Ending::forced);
                return true;
            }
            // Each polite request is recorded and starts its own timer. With quitsAfter 5,
            // requests at 0 and 2 end the copy at 5, and the timer due at 7 finds it ended and
            // does nothing.
            p.askedToQuit.push_back(agora_());
            if (p.quitsAfter)
                relogio_.after(*p.quitsAfter, [this, fraco] {
                    if (auto vivo = fraco.lock(); vivo && !vivo->processo.ended) acabar(*vivo, Ending::quit);
                });
            return true;
        };
        lista.push_back(std::make_shared<Aberto>(registro, std::move(terminado), std::move(pedir)));
    }
    return lista;
}

// The first match wins, ended or not. Records live on the heap behind shared pointers, so the
// returned pointer survives later calls to add.
const SimulatedRunningApplications::Process* SimulatedRunningApplications::find(int processIdentifier) const {
    for (const auto& registro : processos_)
        if (registro->processo.processIdentifier == processIdentifier) return &registro->processo;
    return nullptr;
}

std::vector<SimulatedRunningApplications::Process> SimulatedRunningApplications::all() const {
    std::vector<Process> lista;
    for (const auto& registro : processos_) lista.push_back(registro->processo);
    return lista;
}

}  // namespace plataforma::simulada
