#include "Plataforma/Simulada/Machine/ProcessRunLoop.h"

#include <utility>

namespace plataforma::simulada {

// The machine's loop holds only a number and a weak reference; the blocks themselves stay here, so
// ending the run lets go of them at once instead of when their due dates come.
struct ProcessRunLoop::Estado {
    Around around;
    std::map<std::uint64_t, Task> tarefas;
    std::vector<std::weak_ptr<Timer>> timers;
    std::uint64_t proxima = 0;
    bool terminou = false;
};

ProcessRunLoop::ProcessRunLoop(VirtualClock& machineLoop, Around around)
    : loop_(machineLoop), estado_(std::make_shared<Estado>()) {
    estado_->around = std::move(around);
}

ProcessRunLoop::~ProcessRunLoop() { end(); }

Date ProcessRunLoop::now() const {
    return loop_.now().addingTimeInterval(wallClockOffset_ ? *wallClockOffset_ : 0);
}

namespace {

template <typename Estado>
auto tarefaGuardada(const std::shared_ptr<Estado>& estado, Task block) {
    auto numero = estado->proxima++;
    estado->tarefas.emplace(numero, std::move(block));
    return [fraco = std::weak_ptr<Estado>(estado), numero] {
        auto e = fraco.lock();
        if (!e || e->terminou) return;
        auto no = e->tarefas.extract(numero);
        if (!no || !no.mapped()) return;
        if (e->around)
            e->around(no.mapped());
        else
            no.mapped()();
    };
}

}  // namespace

void ProcessRunLoop::async(Task block) { after(0, std::move(block)); }

void ProcessRunLoop::after(double seconds, Task block) {
    if (estado_->terminou) return;
    loop_.after(seconds, tarefaGuardada(estado_, std::move(block)), {modo_, VirtualClock::allModes});
}

void ProcessRunLoop::runInMode(RunLoopMode mode, const std::function<void()>& call) {
    struct Restaurar {
        RunLoopMode& modo;
        RunLoopMode antes;
        ~Restaurar() { modo = antes; }
    } restaurar{*modo_, *modo_};
    *modo_ = mode;
    call();
}

void ProcessRunLoop::runFor(double seconds) {
    if (hasEnded()) return;
    runInMode(RunLoopMode::defaultMode, [&] { loop_.advance(seconds); });
}

namespace {

// A timer that never fires, for a process that has already ended.
class TimerMorto final : public Timer {
public:
    void invalidate() override {}
    bool isValid() const override { return false; }
};

}  // namespace

std::shared_ptr<Timer> ProcessRunLoop::scheduledTimer(double interval, bool repeats,
                                                      std::function<void(Timer&)> block) {
    return agendarTimer(interval, repeats, std::move(block), VirtualClock::modeBit(RunLoopMode::defaultMode));
}

std::shared_ptr<Timer> ProcessRunLoop::scheduledTimerInCommonModes(double interval, bool repeats,
                                                                   std::function<void(Timer&)> block) {
    return agendarTimer(interval, repeats, std::move(block), VirtualClock::allModes);
}

std::shared_ptr<Timer> ProcessRunLoop::agendarTimer(double interval, bool repeats,
                                                    std::function<void(Timer&)> block, unsigned modes) {
    if (estado_->terminou) return std::make_shared<TimerMorto>();
    auto timer =
        loop_.scheduledTimer(interval, repeats,
                             [fraco = std::weak_ptr<Estado>(estado_), block = std::move(block)](Timer& t) {
                                 auto e = fraco.lock();
                                 if (!e || e->terminou) return;
                                 if (e->around)
                                     e->around([&] { block(t); });
                                 else
                                     block(t);
                             },
                             {modo_, modes});
    // Forget timers that are already gone, so a long run does not grow the list without bound.
    std::erase_if(estado_->timers, [](const std::weak_ptr<Timer>& t) {
        auto vivo = t.lock();
        return !vivo || !vivo->isValid();
    });
    estado_->timers.push_back(timer);
    return timer;
}

void ProcessRunLoop::end() {
    if (estado_->terminou) return;
    estado_->terminou = true;
    // Moved out first: destroying a block's captures may call back into this loop.
    auto tarefas = std::move(estado_->tarefas);
    estado_->tarefas.clear();
    auto timers = std::move(estado_->timers);
    estado_->timers.clear();
    for (auto& t : timers)
        if (auto vivo = t.lock()) vivo->invalidate();
    tarefas.clear();
}

bool ProcessRunLoop::hasEnded() const { return estado_->terminou; }

}  // namespace plataforma::simulada
