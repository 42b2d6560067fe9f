#include "Plataforma/Simulada/Machine/SimulatedMac.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Plataforma/ProcessWide.h"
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
constexpr Rect telaPadrao = Rect::make(0, 0, 1440, 900);

std::string identificadorDoApp(const SimulatedMacOptions& opcoes, LogSink& log) {
    return SimulatedBundle(opcoes.bundlePath, log, opcoes.systemLanguages, opcoes.resources)
        .bundleIdentifier();
}

}  // namespace

// One run of the app: what a process has of its own. Declared in the order it is built; it is
// torn down in the reverse order.
struct SimulatedMac::Processo {
    Processo(SimulatedMac& mac, int numero, int pid, std::vector<std::string> idiomas)
        : run(numero),
          loop(mac.clock_, [&mac](const std::function<void()>& chamada) { mac.noApp(chamada); }),
          background(loop),
          center(&loop),
          defaults(mac.storage_, mac.bundleIdentifier_, center),
          bundle(mac.options_.bundlePath, mac.log_, std::move(idiomas), mac.options_.resources),
          windows(center, mac.screens_),
          app(loop, [&mac] { mac.pedirFim(Fim::terminated, 0); }),
          statusBar(mac.menuBar_, mac.bundleIdentifier_, numero,
                    [&mac, numero](BarItem& item) {
                        mac.callApp(numero, [&] { mac.clicar(item, std::nullopt); });
                    }),
          signals(loop),
          updates(bundle, mac.alerts_, mac.feed_, mac.oferta_),
          monitors(mac.person_.pointerLocation()) {
        loop.followWallClockOffset(mac.wallClockOffset_);
        info.setMachineClock(mac.clock_, mac.options_.start);
        info.setProcessIdentifier(pid);
        if (auto nome = bundle.objectForInfoDictionaryKey("CFBundleExecutable"); nome && nome->text())
            info.setProcessName(*nome->text());
        info.setOperatingSystemVersion(mac.options_.systemVersion);
        info.setEnvironment(mac.options_.environment);
        app.connect(pid, mac.workspace_, windows);
        app.setActivationMayBeDeclined(mac.options_.activationMayBeDeclined);
    }

    int run;
    ProcessRunLoop loop;
    SimulatedBackgroundQueue background;
    SimulatedNotificationCenter center;
    SimulatedUserDefaults defaults;
    SimulatedBundle bundle;
    SimulatedProcessInfo info;
    SimulatedWindows windows;
    SimulatedApplication app;
    SimulatedStatusBar statusBar;
    SimulatedSignals signals;
    SimulatedUpdateFramework updates;
    SimulatedEventMonitors monitors;
};

// The menu bar's reads and writes of positions, in the owners' preferences domains. AppKit writes
// an item's position inside the owning app, one setObject:forKey: per item, so in the running app
// each write posts its own defaults-changed notification, delivered at once; the other apps have no
// process here, and their writes reach only the storage.
class SimulatedMac::Posicoes final : public StatusItemPositions {
public:
    explicit Posicoes(SimulatedMac& mac) : mac_(mac) {}

    std::optional<double> storedPosition(std::string_view owner, std::string_view key) const override {
        auto valor = mac_.storage_.value(owner, key);
        return valor ? valor->number() : std::nullopt;
    }
    void storePositions(std::string_view owner, const std::map<std::string, double>& positions) override {
        for (const auto& entrada : positions) {
            // Named copies: clang 14 cannot capture structured bindings in the lambdas below.
            const std::string& chave = entrada.first;
            const double posicao = entrada.second;
            // An item the app removed while it heard of an earlier write has no position to write.
            if (!aindaNaBarra(owner, chave)) continue;
            noDono(
                owner, [&](UserDefaults& padroes) { padroes.setDouble(chave, posicao); },
                [&] { mac_.storage_.setValue(owner, chave, PropertyList(posicao)); });
        }
    }
    void removePosition(std::string_view owner, std::string_view key) override {
        noDono(
            owner, [&](UserDefaults& padroes) { padroes.removeObjectForKey(key); },
            [&] { mac_.storage_.removeValue(owner, key); });
    }

private:
    template <typename NoApp, typename Fora>
    void noDono(std::string_view dono, NoApp noApp, Fora fora) {
        auto& p = mac_.processo_;
        if (!p || dono != mac_.bundleIdentifier_) return fora();
        mac_.callApp(p->run, [&] { noApp(p->defaults); });
    }
    bool aindaNaBarra(std::string_view dono, std::string_view chave) const {
        for (const auto& item : mac_.menuBar_.items())
            if (item->owner == dono && item->onBar && preferredPositionKey(item->autosaveName) == chave)
                return true;
        return false;
    }

    SimulatedMac& mac_;
};

SimulatedMac::SimulatedMac(Options options)
    : options_(std::move(options)),
      clock_(options_.start),
      log_(clock_),
      storage_(log_, options_.homeFolder, &clock_),
      bundleIdentifier_(identificadorDoApp(options_, log_)),
      appDomain_(storage_, bundleIdentifier_),
      posicoes_(std::make_unique<Posicoes>(*this)),
      menuBar_(clock_, screens_, *posicoes_, options_.statusItemLayoutLatency),
      alerts_(clock_),
      machineQueue_(clock_),
      menus_(*this),
      person_(*this),
      windowList_(*this),
      outrosMenus_(clock_),
      capture_(*this),
      accessibility_(clock_, menuBar_, screens_, privacy_, acessivel()),
      files_([this] { return agoraDaPessoa(); }),
      processes_(clock_, [this] { return agoraDaPessoa(); }),
      preferences_(storage_, files_),
      bookmarks_(files_),
      panels_(clock_),
      agents_(
          clock_, processes_, [this] { return nextPid_++; }, [this] { return agoraDaPessoa(); }) {
    tasks_.setRelaunch([this](int pid, std::string caminho) { relancar(pid, caminho); });
    tasks_.setFileSystem(&files_);
    accessibility_.setChildrenByPosition(options_.extrasMenuBarChildrenByPosition);
    if (options_.darkWallpaper) menuBar_.setAppearance(Appearance::darkAqua);
    tasks_.setWaiting([this] {
        if (processo_) processo_->loop.runFor(0);
    });
    workspace_.setRunningApplications(&processes_);
    workspace_.setOpenApplication([this](const std::string& caminho,
                                         Workspace::OpenConfiguration configuracao,
                                         std::function<void(std::optional<std::string>)> aoTerminar) {
        abrirApp(caminho, configuracao, std::move(aoTerminar));
    });
    processes_.setQuitApp([this] { quitApp(); });
    escreverOPacote();
    alerts_.setModalLoop([this](const std::function<void()>& responder) {
        runNested(processo_ ? processo_->run : 0, RunLoopMode::modalPanel, responder);
    });
    panels_.setModalLoop([this](const std::function<void()>& responder) {
        runNested(processo_ ? processo_->run : 0, RunLoopMode::modalPanel, responder);
    });
    auto ativo = [this] {
        return !processo_ || workspace_.frontmostProcessIdentifier() == processo_->info.processIdentifier();
    };
    alerts_.setAppIsActive(ativo);
    panels_.setAppIsActive(ativo);
    panels_.setExists([this](const std::string& caminho) { return files_.fileExists(caminho); });
    panels_.setChosen([this](const std::string& caminho) { bookmarks_.chosen(caminho); });
    preferences_.setFailedSynchronizeKeepsValues(options_.failedSynchronizeKeepsValues);
    preferences_.setChanged([this](const std::string&) {
        if (options_.agentsRead == SimulatedMacOptions::AgentsRead::atSynchronize) agents_.synchronized();
    });
    systemCalls_.setProcessTable([this] { return tabelaDeProcessos(); });
    systemCalls_.setKill([this](std::int32_t pid, int sinal) { return agents_.signal(pid, sinal); });
    agents_.setRead([this](const std::string& agente) {
        if (agente == SystemAgents::menuBarAgent) menuBarAgentReads();
        if (agente == SystemAgents::controlCenter) {
            devolverItensDaCentral();
            controlCenterReads();
        }
    });
    agents_.setEnded([this](const std::string& agente, int pid) {
        if (agente == SystemAgents::controlCenter) tirarItensDaCentral(pid);
    });
    if (options_.systemVersion.majorVersion >= 27) {
        guardarAListaNoDisco();
        agents_.start(600);
    }
    log_.setEcho(options_.echoLogToStandardError);
    screens_.setScreens({SimulatedScreens::withMenuBar(telaPadrao)});
}

SimulatedMac::~SimulatedMac() {
    if (!processo_) return;
    // The app's objects go while the machine still stands; their destructors may reach the platform.
    std::optional<PlatformScope> escopo;
    if (!Platform::isInstalled()) escopo.emplace(*this);
    encerrar(Fim::terminated, 0);
}

SimulatedMac::Processo& SimulatedMac::processo(const char* area) {
    if (!processo_) {
        std::fprintf(stderr, "simulated Mac: %s belongs to a process, and the app is not running\n", area);
        std::abort();
    }
    return *processo_;
}

RunLoop& SimulatedMac::mainRunLoop() {
    if (processo_) return processo_->loop;
    return clock_;
}

BackgroundQueue& SimulatedMac::backgroundQueue() {
    if (processo_) return processo_->background;
    return machineQueue_;
}

NotificationCenter& SimulatedMac::defaultCenter() { return processo("the default centre").center; }
UserDefaults& SimulatedMac::standardUserDefaults() { return processo("the standard user defaults").defaults; }
Bundle& SimulatedMac::mainBundle() { return processo("the main bundle").bundle; }
ProcessInfo& SimulatedMac::processInfo() { return processo("the process info").info; }
Application& SimulatedMac::sharedApplication() { return processo("the shared application").app; }
StatusBar& SimulatedMac::systemStatusBar() { return processo("the system status bar").statusBar; }
Signals& SimulatedMac::signals() { return processo("the signals").signals; }
WindowFactory& SimulatedMac::windowFactory() { return processo("the windows").windows; }

SimulatedWindows* SimulatedMac::appWindows() { return processo_ ? &processo_->windows : nullptr; }

EventMonitors& SimulatedMac::eventMonitors() { return processo("the event monitors").monitors; }

SimulatedEventMonitors* SimulatedMac::eventMonitorsRecord() {
    return processo_ ? &processo_->monitors : nullptr;
}

SimulatedApplication* SimulatedMac::application() { return processo_ ? &processo_->app : nullptr; }

void SimulatedMac::launch(std::function<void()> entryPoint) {
    if (processo_ || encerrando_) {
        std::fputs("simulated Mac: launch while the app is still running\n", stderr);
        std::abort();
    }
    // A new process starts with every process-wide value at its initial value.
    resetProcessWideValues();
    const int numero = runNumber() + 1;
    const int pid = nextPid_++;
    auto idiomas =
        languagesForLaunch(storage_.value(bundleIdentifier_, "AppleLanguages"), options_.systemLanguages);
    texto_.forgetRegisteredFonts();
    processo_ = std::make_unique<Processo>(*this, numero, pid, std::move(idiomas));
    alerts_.setRun(numero);
    panels_.setRun(numero);
    bookmarks_.newProcess();
    runs_.push_back(
        RunRecord{numero, pid, clock_.now(), std::nullopt, RunEnd::running, 0, log_.entries().size()});
    if (runs_.size() > runsKept) runs_.pop_front();
    SimulatedRunningApplications::Process esteProcesso;
    esteProcesso.kind = SimulatedRunningApplications::Kind::app;
    esteProcesso.processIdentifier = pid;
    esteProcesso.description = descricaoDoApp(ActivationPolicy::regular);
    esteProcesso.owner = bundleIdentifier_;
    esteProcesso.run = numero;
    esteProcesso.launched = agoraDaPessoa();
    processes_.add(std::move(esteProcesso), [this] { return processo_->app.activationPolicy(); });
    processes_.setAppLoop(&processo_->loop);
    hotKeys_.beginRun(processo_->loop, bundleIdentifier_);
    entrada_ = entryPoint;
    if (entryPoint) callApp(numero, entryPoint);
}

// The relaunch script waits for the old process to end, then opens the bundle: a new run starts
// once that process is gone, if the path is the app's bundle.
void SimulatedMac::relancar(int pid, const std::string& caminho) {
    if (caminho != options_.bundlePath || !entrada_) return;
    if (processo_ && runs_.back().processIdentifier == pid) {
        relancarQuandoAcabar_ = pid;
        return;
    }
    clock_.after(0.2, [this] {
        if (!processo_ && entrada_) launch(entrada_);
    });
}

UpdateFramework& SimulatedMac::updateFramework() { return processo("the update framework").updates; }

SimulatedUpdateFramework* SimulatedMac::updates() { return processo_ ? &processo_->updates : nullptr; }

void SimulatedMac::setUpdateFeed(std::optional<std::filesystem::path> feed) {
    feed_ = feed;
    if (processo_) processo_->updates.setFeed(std::move(feed));
}

void SimulatedMac::offerUpdate(std::optional<SimulatedUpdateFramework::Offer> offer) {
    oferta_ = offer;
    if (processo_) processo_->updates.offerUpdate(std::move(offer));
}

void SimulatedMac::callApp(int run, const std::function<void()>& call) {
    if (!processo_ || processo_->run != run || encerrando_ || fimPendente_) return;
    noApp(call);
}

namespace {

// Thrown where the app's process ends while its code is on the stack (terminate, a fatal signal):
// on a Mac the code after that point never runs, so the stack is unwound to where the machine
// called into the app. Only the machine throws and catches it; it is no std::exception, so the
// app's own handlers of errors do not take it.
struct FimDoProcesso {};

}  // namespace

void SimulatedMac::noApp(const std::function<void()>& call) {
    ++profundidade_;
    try {
        call();
    } catch (const FimDoProcesso&) {
        // Unwound to the outermost call into the app: the process ends here.
        if (--profundidade_ > 0) throw;
        acabarPendente();
        return;
    } catch (...) {
        --profundidade_;
        throw;
    }
    if (--profundidade_ == 0) acabarPendente();
}

void SimulatedMac::acabarPendente() {
    if (!fimPendente_) return;
    auto [fim, sinal] = *fimPendente_;
    fimPendente_.reset();
    encerrar(fim, sinal);
}

void SimulatedMac::pedirFim(Fim fim, int signal) {
    if (!processo_ || encerrando_) return;
    if (profundidade_ == 0) {
        encerrar(fim, signal);
        return;
    }
    // The app's code is on the stack: it never gets control back. A crash meanwhile is what the
    // record keeps.
    if (!fimPendente_ || fim == Fim::crashed) fimPendente_ = std::pair{fim, signal};
    throw FimDoProcesso{};
}

void SimulatedMac::encerrar(Fim fim, int signal) {
    if (!processo_ || encerrando_) return;
    encerrando_ = true;
    Processo& p = *processo_;
    p.loop.end();
    menus_.dropRun(p.run);
    processes_.setAppLoop(nullptr);
    processes_.end(runs_.back().processIdentifier, fim == Fim::crashed
                                                       ? SimulatedRunningApplications::Ending::forced
                                                       : SimulatedRunningApplications::Ending::quit);
    hotKeys_.endRun();
    // Its items leave the bar; their positions stay in its defaults, as a quitting app's do.
    menuBar_.takeOffRun(p.run);
    // Releases what the app kept process-wide (its delegate among them) while the process's areas
    // still answer.
    resetProcessWideValues();
    RunRecord& registro = runs_.back();
    registro.ended = clock_.now();
    registro.end = fim == Fim::crashed ? RunEnd::crashed : RunEnd::terminated;
    registro.signal = signal;
    processo_.reset();
    // A process that ended is in front no more.
    workspace_.hide(registro.processIdentifier);
    encerrando_ = false;
    if (auto caminho = std::exchange(abrirQuandoAcabar_, std::nullopt)) {
        relancarQuandoAcabar_.reset();
        lancarDe(*caminho);
    } else if (relancarQuandoAcabar_ && *relancarQuandoAcabar_ == registro.processIdentifier) {
        relancarQuandoAcabar_.reset();
        clock_.after(0.2, [this] {
            if (!processo_ && entrada_) launch(entrada_);
        });
    }
}

void SimulatedMac::quitApp() {
    if (!processo_) return;
    callApp(processo_->run, [this] { processo_->app.terminate(); });
}

void SimulatedMac::reopenApp() {
    if (!processo_) return;
    callApp(processo_->run, [this] {
        if (auto delegado = processo_->app.delegate()) delegado->applicationShouldHandleReopen(false);
    });
}

SignalOutcome SimulatedMac::sendSignal(int signalNumber) {
    if (!processo_ || encerrando_) return SignalOutcome::notRunning;
    auto resultado = processo_->signals.deliver(signalNumber);
    if (resultado == SignalOutcome::killed) pedirFim(Fim::crashed, signalNumber);
    return resultado;
}

void SimulatedMac::runNested(int run, RunLoopMode mode, const std::function<void()>& loop) {
    if (!processo_ || processo_->run != run) return loop();
    processo_->loop.runInMode(mode, loop);
}

void SimulatedMac::runLoopFor(double seconds) { clock_.advance(seconds); }

bool SimulatedMac::clicar(BarItem& item, std::optional<Event> event) {
    if (item.menu) {
        // Held while it is tracked: the app detaches it from the item when it closes.
        auto menu = item.menu;
        menus_.track(std::move(menu), item.id, item.run);
        return true;
    }
    if (!event) {
        if (auto acao = item.action) acao();
        return true;
    }
    SimulatedApplication& app = processo_->app;
    auto anterior = app.currentEvent();
    app.setCurrentEvent(event);
    if ((item.sendActionOn & eventMask(event->type)) != 0) {
        if (auto acao = item.action) acao();
    }
    app.setCurrentEvent(anterior);
    return true;
}

namespace {

bool deTeclado(EventType tipo) {
    return tipo == EventType::keyDown || tipo == EventType::keyUp || tipo == EventType::flagsChanged;
}

}  // namespace

std::optional<Event> SimulatedMac::entregarAoApp(const Event& event, EventTarget target) {
    if (!processo_) return event;
    // The keyboard is a key logger's way in: other apps' key events reach a global monitor only
    // when the process is trusted for Accessibility.
    if (target == EventTarget::otherApp && deTeclado(event.type) && !privacy_.accessibilityTrusted())
        return event;
    std::optional<Event> despachado = event;
    callApp(processo_->run, [&] { despachado = processo_->monitors.deliver(event, target); });
    return despachado;
}

void SimulatedMac::activateOtherApp(int processIdentifier) { workspace_.activate(processIdentifier); }

void SimulatedMac::setScreens(std::vector<Screen> screens) {
    screens_.setScreens(std::move(screens));
    menuBar_.relayout();
    person_.keepPointerOnScreens();
}

int SimulatedMac::addApp(std::string bundleIdentifier, std::string name) {
    for (const auto& app : otherApps())
        if (app.owner == bundleIdentifier) return app.processIdentifier;
    std::string caminho = "/Applications/" + name + ".app";
    std::string executavel = caminho + "/Contents/MacOS/" + name;
    files_.writeFile(executavel, dataFromText("executable"));
    workspace_.installApp(caminho, bundleIdentifier, executavel);
    return addApp(bundleIdentifier,
                  ProcessDescription{bundleIdentifier, std::move(caminho), ActivationPolicy::regular,
                                     std::move(name), std::move(executavel)});
}

int SimulatedMac::addApp(std::string owner, ProcessDescription app) {
    const int pid = nextPid_++;
    SimulatedRunningApplications::Process outro;
    outro.processIdentifier = pid;
    outro.description = std::move(app);
    outro.owner = std::move(owner);
    outro.launched = agoraDaPessoa();
    processes_.add(std::move(outro));
    return pid;
}

std::vector<SimulatedRunningApplications::Process> SimulatedMac::otherApps() const {
    auto lista = processes_.all();
    std::erase_if(lista, [](const SimulatedRunningApplications::Process& p) {
        return p.kind != SimulatedRunningApplications::Kind::otherApp || p.ended;
    });
    return lista;
}

void SimulatedMac::quitOtherApp(int processIdentifier) {
    const auto* app = processes_.findRunning(processIdentifier);
    if (!app || app->kind == SimulatedRunningApplications::Kind::app) return;
    const std::string dono = app->owner;
    const bool temItens = app->kind == SimulatedRunningApplications::Kind::otherApp;
    processes_.end(processIdentifier, SimulatedRunningApplications::Ending::quit);
    outrosMenus_.closeMenusOf(processIdentifier);
    if (!temItens) return;
    for (const auto& item : menuBar_.items())
        if (item->run == 0 && item->owner == dono)
            if (auto deixado = menuBar_.item(item->id)) menuBar_.takeOff(*deixado);
}

SimulatedAccessibility::Machine SimulatedMac::acessivel() {
    SimulatedAccessibility::Machine maquina;
    maquina.reader = [this] { return processo_ ? runs_.back().processIdentifier : 0; };
    maquina.process = [this](int pid) -> std::optional<AccessibleProcess> {
        const auto* processo = processes_.findRunning(pid);
        if (!processo) return std::nullopt;
        return AccessibleProcess{processo->owner, processo->run};
    };
    maquina.quit = [this](int pid) { quitOtherApp(pid); };
    maquina.openMenu = [this](int pid, const BarItem& item, double segundos, long nivel, double depois) {
        outrosMenus_.open(pid, item.id, item.frame, segundos, menuBar_.screenFrame(), nivel, depois);
    };
    maquina.menuClosesIn = [this](int pid) -> std::optional<double> {
        const auto& aberto = outrosMenus_.openMenu();
        // Only a menu's tracking holds the app's main thread; a popover or a panel does not.
        if (!aberto || aberto->ownerPID != pid || aberto->level != OtherAppsMenus::menuLevel)
            return std::nullopt;
        return aberto->closesAt.timeIntervalSince(clock_.now());
    };
    return maquina;
}

std::uint64_t SimulatedMac::addStatusItem(OtherStatusItem item) {
    addApp(item.owner, item.owner);
    // A position already stored (a home folder kept from an earlier session, where the person
    // moved the item) wins over the scripted one, as the system keeps it.
    if (item.storedPosition && !item.autosaveName.empty() &&
        !storage_.value(item.owner, preferredPositionKey(item.autosaveName)))
        storage_.setValue(item.owner, preferredPositionKey(item.autosaveName),
                          PropertyList(*item.storedPosition));
    return menuBar_
        .addLaidOutItem(std::move(item.owner), std::move(item.title), std::move(item.description),
                        item.length, std::move(item.autosaveName), item.pinned)
        ->id;
}

std::vector<StatusItemInfo> SimulatedMac::statusItems() const {
    std::vector<StatusItemInfo> lista;
    for (const auto& i : menuBar_.items())
        lista.push_back(StatusItemInfo{i->id, i->owner, i->title, i->shownDescription(), i->autosaveName,
                                       i->frame, i->isVisible(), i->laidOut, menuBar_.isOnScreen(*i)});
    return lista;
}

std::optional<StatusItemInfo> SimulatedMac::findItem(std::string_view text) const {
    auto achado = menuBar_.find(text);
    if (!achado) return std::nullopt;
    for (auto& info : statusItems())
        if (info.id == achado->id) return info;
    return std::nullopt;
}

}  // namespace plataforma::simulada

namespace plataforma::simulada {

std::vector<SystemCalls::ProcessRecord> SimulatedMac::tabelaDeProcessos() const {
    std::vector<SystemCalls::ProcessRecord> tabela;
    for (const auto& p : processes_.all()) {
        if (p.ended) continue;
        SystemCalls::ProcessRecord registro;
        registro.pid = p.processIdentifier;
        std::string nome = p.command;
        if (nome.empty() && p.description.executable)
            nome = p.description.executable->substr(p.description.executable->find_last_of('/') + 1);
        if (nome.empty())
            nome = p.kind == SimulatedRunningApplications::Kind::otherApp ? p.description.localizedName
                                                                          : nomeDoApp_;
        nome.copy(registro.command, 16);
        const double segundos = p.launched.secondsSince1970;
        registro.startSeconds = static_cast<std::int64_t>(segundos);
        registro.startMicroseconds =
            static_cast<std::int32_t>((segundos - static_cast<double>(registro.startSeconds)) * 1e6);
        tabela.push_back(registro);
    }
    return tabela;
}

namespace {

// The settings of the system's icons the simulated bar can show, by their menu extra's identifier
// or their app's bundle identifier.
struct AjusteDoIcone {
    const char* id;
    const char* chave;
};
constexpr AjusteDoIcone ajustesDosIcones[] = {
    {"com.apple.menuextra.wifi", "WiFi"},           {"com.apple.menuextra.battery", "Battery"},
    {"com.apple.menuextra.bluetooth", "Bluetooth"}, {"com.apple.menuextra.sound", "Sound"},
    {"com.apple.menuextra.spotlight", "Spotlight"}, {"com.apple.menuextra.focusmode", "FocusModes"},
    {"com.apple.menuextra.display", "Display"},     {"com.apple.menuextra.now-playing", "NowPlaying"},
};

}  // namespace

void SimulatedMac::controlCenterReads() {
    const auto porHost =
        SimulatedPreferences::storedName("com.apple.controlcenter", PreferencesHost::currentHost);
    std::set<std::uint64_t> fora;
    for (const auto& item : menuBar_.items()) {
        if (item->run != 0) continue;
        if (item->owner == "com.apple.TextInputMenuAgent") {
            auto visivel = storage_.value("com.apple.TextInputMenu", "visible");
            if (visivel && visivel->boolean() == false) fora.insert(item->id);
            continue;
        }
        const auto& filhos = accessibility_.item(item->id).children;
        const std::string extra = !filhos.empty() && filhos.front() ? *filhos.front() : std::string();
        for (const auto& ajuste : ajustesDosIcones) {
            if (extra != ajuste.id) continue;
            auto valor = storage_.value(porHost, ajuste.chave);
            if (valor && valor->integer() && (*valor->integer() & 8)) fora.insert(item->id);
        }
    }
    menuBar_.setItemsNotShown(std::move(fora));
}

// Control Center's items leave the bar with its process, their positions kept, and what they are
// is kept for the process that starts again: new items, so whatever referred to the old ones
// (Accessibility elements among them) no longer reaches anything.
void SimulatedMac::tirarItensDaCentral(int pid) {
    std::vector<std::uint64_t> seus;
    for (const auto& item : menuBar_.items()) {
        if (item->run != 0 || item->owner != SystemAgents::controlCenterOwner) continue;
        seus.push_back(item->id);
        itensDaCentral_.push_back({OtherStatusItem{item->owner, item->title, item->length, item->autosaveName,
                                                   std::nullopt, item->description, item->pinned},
                                   accessibility_.item(item->id)});
    }
    for (auto id : seus)
        if (auto item = menuBar_.item(id)) menuBar_.takeOff(*item);
    outrosMenus_.closeMenusOf(pid);
}

void SimulatedMac::devolverItensDaCentral() {
    for (auto& [item, acessivel] : std::exchange(itensDaCentral_, {})) {
        const auto id = addStatusItem(std::move(item));
        accessibility_.item(id) = std::move(acessivel);
    }
}

// With a home folder, the Control Center file lives there beside the other preferences: what an
// earlier session (or one killed mid-way) left is what this one starts with, and every write of it
// reaches the disk at once, through the daemon's own checks, turns and confinement.
void SimulatedMac::guardarAListaNoDisco() {
    if (!options_.homeFolder) return;
    const auto caminho = controlCenterFilePath();
    if (auto guardado = storage_.readFileInHome(controlCenterFile)) {
        files_.writeFile(caminho, binaryPropertyList(PropertyList(std::move(*guardado))));
        files_.protectInGroupContainer(caminho);
    }
    files_.keepOnDisk(caminho,
                      [this](const Data& bytes) { storage_.writeFileInHome(controlCenterFile, bytes); });
}

void SimulatedMac::menuBarAgentReads() {
    auto bytes = files_.contentsAt(std::string(SimulatedFileSystem::home) + "/" + controlCenterFile);
    auto lido = bytes ? readTrackedApplications(*bytes) : std::nullopt;
    if (!lido) return menuBar_.setOwnersWithoutSlot({});
    std::vector<AppOnBar> apps;
    for (const auto& item : menuBar_.items()) {
        if (item->run != 0) continue;
        AppOnBar app{item->owner, std::nullopt};
        for (const auto& p : processes_.all())
            if (!p.ended && p.owner == item->owner) app.executable = p.description.executable;
        apps.push_back(std::move(app));
    }
    menuBar_.setOwnersWithoutSlot(appsNotAllowed(lido->list, apps));
}

}  // namespace plataforma::simulada
