#include "Plataforma/Simulada/MenuBar/SimulatedRunningApplications.h"

#include <algorithm>
#include <functional>

#include "Plataforma/Simulada/Windows/FinderIcons.h"

namespace plataforma::simulada {

struct SimulatedRunningApplications::Registro {
    Process processo;
    // The app under test's own policy while it runs.
    std::function<ActivationPolicy()> politicaViva;
    // What every handle given out reads as isTerminated: one flag for all of them, so listing the
    // processes again and again keeps nothing more; set on the app's loop once the process has ended.
    std::shared_ptr<bool> visto = std::make_shared<bool>(false);
};

namespace {

class Aberto final : public RunningApplication {
public:
    Aberto(std::shared_ptr<SimulatedRunningApplications::Registro> registro, std::shared_ptr<bool> terminado,
           std::function<bool(bool forcar)> pedir)
        : registro_(std::move(registro)), terminado_(std::move(terminado)), pedir_(std::move(pedir)) {}

    int processIdentifier() const override;
    std::optional<std::string> bundleIdentifier() const override;
    std::optional<std::string> bundleURL() const override;
    std::optional<std::string> executableURL() const override;
    ActivationPolicy activationPolicy() const override;
    std::string localizedName() const override;
    std::shared_ptr<Image> icon() const override;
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
std::optional<std::string> Aberto::bundleIdentifier() const {
    return registro_->processo.description.bundleIdentifier;
}
std::optional<std::string> Aberto::bundleURL() const { return registro_->processo.description.bundleURL; }
std::optional<std::string> Aberto::executableURL() const {
    return registro_->processo.description.executable;
}
ActivationPolicy Aberto::activationPolicy() const {
    if (registro_->politicaViva) return registro_->politicaViva();
    return registro_->processo.description.activationPolicy;
}
std::string Aberto::localizedName() const { return registro_->processo.description.localizedName; }
std::optional<Date> Aberto::launchDate() const { return registro_->processo.launched; }

// The Finder's icon of its bundle; a process without a bundle has none.
std::shared_ptr<Image> Aberto::icon() const {
    if (!registro_->processo.description.bundleURL) return nullptr;
    return appIconImage(*registro_->processo.description.bundleURL);
}

SimulatedRunningApplications::SimulatedRunningApplications(VirtualClock& clock, std::function<Date()> now)
    : relogio_(clock), agora_(std::move(now)) {}

SimulatedRunningApplications::~SimulatedRunningApplications() = default;

void SimulatedRunningApplications::add(Process process, std::function<ActivationPolicy()> livePolicy) {
    auto registro = std::make_shared<Registro>();
    registro->processo = std::move(process);
    registro->politicaViva = std::move(livePolicy);
    const int pid = registro->processo.processIdentifier;
    auto depois = std::find_if(processos_.begin(), processos_.end(),
                               [pid](const auto& outro) { return outro->processo.processIdentifier > pid; });
    processos_.insert(depois, std::move(registro));
    esquecerOsMaisAntigos();
}

// The oldest ended processes go first; the list stays in the order of the process identifiers.
void SimulatedRunningApplications::esquecerOsMaisAntigos() {
    std::size_t terminados = 0;
    for (const auto& registro : processos_) terminados += registro->processo.ended ? 1 : 0;
    if (terminados <= endedKept) return;
    std::size_t demais = terminados - endedKept;
    std::erase_if(processos_, [&demais](const auto& registro) {
        if (demais == 0 || !registro->processo.ended) return false;
        --demais;
        return true;
    });
}

void SimulatedRunningApplications::end(int processIdentifier, Ending how) {
    for (auto& registro : processos_)
        if (registro->processo.processIdentifier == processIdentifier && !registro->processo.ended)
            acabar(*registro, how);
}

void SimulatedRunningApplications::acabar(Registro& registro, Ending como) {
    registro.processo.ended = agora_();
    registro.processo.ending = como;
    // The policy it ended with stays readable once its application is gone.
    if (registro.politicaViva) {
        registro.processo.description.activationPolicy = registro.politicaViva();
        registro.politicaViva = nullptr;
    }
    // Only handles still held hear of it.
    if (loopDoApp_ && registro.visto.use_count() > 1)
        loopDoApp_->async([visto = registro.visto] { *visto = true; });
}

std::shared_ptr<RunningApplication> SimulatedRunningApplications::aberto(
    const std::shared_ptr<Registro>& registro) {
    std::weak_ptr<Registro> fraco = registro;
    auto pedir = [this, fraco](bool forcar) {
        auto r = fraco.lock();
        if (!r || r->processo.ended) return false;
        Process& p = r->processo;
        if (p.kind == Kind::app) {
            // Its own handle: the request reaches the app on a later turn, as an Apple event.
            if (sairDoApp_) relogio_.after(0, sairDoApp_);
            return true;
        }
        if (p.kind == Kind::otherApp) return !forcar;
        if (forcar) {
            acabar(*r, Ending::forced);
            return true;
        }
        p.askedToQuit.push_back(agora_());
        if (p.quitsAfter)
            relogio_.after(*p.quitsAfter, [this, fraco] {
                if (auto vivo = fraco.lock(); vivo && !vivo->processo.ended) acabar(*vivo, Ending::quit);
            });
        return true;
    };
    return std::make_shared<Aberto>(registro, registro->visto, std::move(pedir));
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedRunningApplications::running() {
    std::vector<std::shared_ptr<RunningApplication>> lista;
    for (auto& registro : processos_)
        if (!registro->processo.ended && registro->processo.kind != Kind::agent)
            lista.push_back(aberto(registro));
    return lista;
}

std::vector<std::shared_ptr<RunningApplication>> SimulatedRunningApplications::withBundleIdentifier(
    const std::string& bundleIdentifier) {
    std::vector<std::shared_ptr<RunningApplication>> lista;
    for (auto& registro : processos_)
        if (!registro->processo.ended && registro->processo.kind != Kind::agent &&
            registro->processo.description.bundleIdentifier == bundleIdentifier)
            lista.push_back(aberto(registro));
    return lista;
}

const SimulatedRunningApplications::Process* SimulatedRunningApplications::find(int processIdentifier) const {
    for (const auto& registro : processos_)
        if (registro->processo.processIdentifier == processIdentifier) return &registro->processo;
    return nullptr;
}

const SimulatedRunningApplications::Process* SimulatedRunningApplications::findRunning(
    int processIdentifier) const {
    const auto* processo = find(processIdentifier);
    return processo && !processo->ended ? processo : nullptr;
}

const SimulatedRunningApplications::Process* SimulatedRunningApplications::findRunningOtherApp(
    const std::string& owner) const {
    for (const auto& registro : processos_) {
        const Process& p = registro->processo;
        if (p.kind == Kind::otherApp && !p.ended && p.owner == owner) return &p;
    }
    return nullptr;
}

std::vector<SimulatedRunningApplications::Process> SimulatedRunningApplications::all() const {
    std::vector<Process> lista;
    for (const auto& registro : processos_) lista.push_back(registro->processo);
    return lista;
}

}  // namespace plataforma::simulada
