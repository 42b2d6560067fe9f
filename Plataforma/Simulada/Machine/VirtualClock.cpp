#include "Plataforma/Simulada/Machine/VirtualClock.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

namespace {
// What the system takes for an interval of 0 or less.
constexpr double menorIntervalo = 0.0001;
}  // namespace

// The clock's private timer. Its members are open to the clock, which alone can name the class.
class VirtualClock::TimerSimulado final : public Timer {
public:
    TimerSimulado(std::weak_ptr<Fila> fila, double intervalo, bool repete, std::function<void(Timer&)> bloco,
                  ModeFilter filtro)
        : fila_(std::move(fila)),
          intervalo_(intervalo),
          repete_(repete),
          bloco_(std::move(bloco)),
          filtro_(std::move(filtro)) {}

    void invalidate() override {
        if (!valido_) return;
        encerrar();
        // The pending fire may hold the last reference to this timer: nothing of it is touched after.
        if (auto fila = fila_.lock()) fila->entradas.erase(chave_);
    }
    bool isValid() const override { return valido_; }

    // Lets go of the block (and what it captured) unless the block is running right now.
    void encerrar() {
        valido_ = false;
        if (!disparando_) bloco_ = nullptr;
    }

    std::weak_ptr<Fila> fila_;
    double intervalo_;
    bool repete_;
    std::function<void(Timer&)> bloco_;
    ModeFilter filtro_;
    Chave chave_{};
    bool valido_ = true;
    bool disparando_ = false;
};

VirtualClock::VirtualClock(Date start) : agora_(start), fila_(std::make_shared<Fila>()) {}

VirtualClock::~VirtualClock() { clear(); }

VirtualClock::Chave VirtualClock::agendar(Date quando, Entrada entrada) {
    Chave chave{quando.secondsSince1970, fila_->proximaOrdem++};
    fila_->entradas.emplace(chave, std::move(entrada));
    return chave;
}

void VirtualClock::async(Task block) { after(0, std::move(block), {}); }

void VirtualClock::after(double seconds, Task block) { after(seconds, std::move(block), {}); }

void VirtualClock::after(double seconds, Task block, ModeFilter filter) {
    agendar(agora_.addingTimeInterval(std::max(0.0, seconds)),
            Entrada{std::move(block), nullptr, std::move(filter)});
}

std::shared_ptr<Timer> VirtualClock::scheduledTimer(double interval, bool repeats,
                                                    std::function<void(Timer&)> block) {
    return scheduledTimer(interval, repeats, std::move(block), {});
}

std::shared_ptr<Timer> VirtualClock::scheduledTimer(double interval, bool repeats,
                                                    std::function<void(Timer&)> block, ModeFilter filter) {
    double intervalo = interval > 0 ? interval : menorIntervalo;
    auto timer = std::make_shared<TimerSimulado>(fila_, intervalo, repeats, std::move(block), filter);
    timer->chave_ = agendar(agora_.addingTimeInterval(intervalo), Entrada{nullptr, timer, std::move(filter)});
    return timer;
}

void VirtualClock::disparar(const std::shared_ptr<TimerSimulado>& timer, Date devido) {
    auto limpezas = fila_->limpezas;
    if (timer->bloco_) {
        timer->disparando_ = true;
        timer->bloco_(*timer);
        timer->disparando_ = false;
    }
    // A clear() from inside the block ended the process the timer belonged to.
    if (!timer->repete_ || limpezas != fila_->limpezas) timer->valido_ = false;
    if (!timer->valido_) {
        timer->encerrar();
        return;
    }
    double intervalo = timer->intervalo_;
    double proximo = devido.secondsSince1970 + intervalo;
    if (proximo <= agora_.secondsSince1970) {
        // Fire dates missed while the loop did not run are skipped, not made up for.
        double perdidos = std::floor((agora_.secondsSince1970 - devido.secondsSince1970) / intervalo);
        proximo = devido.secondsSince1970 + (perdidos + 1) * intervalo;
        if (proximo <= agora_.secondsSince1970) proximo += intervalo;
    }
    timer->chave_ = agendar(Date{proximo}, Entrada{nullptr, timer, timer->filtro_});
}

void VirtualClock::advance(double seconds) {
    const Date fim = agora_.addingTimeInterval(std::max(0.0, seconds));
    // The queue is looked at afresh after every task: a task may add, remove or clear, may change
    // its loop's mode, and may itself advance the clock.
    while (true) {
        auto proxima = primeiraQuePodeRodar(fim);
        if (proxima == fila_->entradas.end()) break;
        auto no = fila_->entradas.extract(proxima);
        const Date devido{no.key().first};
        agora_ = std::max(agora_, devido);
        Entrada& entrada = no.mapped();
        if (entrada.timer) {
            disparar(entrada.timer, devido);
        } else if (entrada.tarefa) {
            entrada.tarefa();
        }
    }
    agora_ = std::max(agora_, fim);
}

void VirtualClock::passTimeWithoutRunning(double seconds) {
    // Another thread's wait holds only that thread: the main loop's clock goes on as it would.
    if (!isMainThread()) {
        blockOffMainThread(seconds);
        return;
    }
    agora_ = agora_.addingTimeInterval(std::max(0.0, seconds));
}

void VirtualClock::clear() {
    ++fila_->limpezas;
    // Moved out first: the dropped tasks' captures may schedule again while they are destroyed.
    auto velhas = std::move(fila_->entradas);
    fila_->entradas.clear();
    for (auto& [chave, entrada] : velhas) {
        if (entrada.timer) entrada.timer->encerrar();
    }
}

VirtualClock::Fila::Entradas::iterator VirtualClock::primeiraQuePodeRodar(std::optional<Date> ate) const {
    auto& entradas = fila_->entradas;
    for (auto it = entradas.begin(); it != entradas.end(); ++it) {
        if (ate && it->first.first > ate->secondsSince1970) break;
        if (it->second.filtro.allows()) return it;
    }
    return entradas.end();
}

std::optional<Date> VirtualClock::nextDueDate() const {
    auto proxima = primeiraQuePodeRodar(std::nullopt);
    if (proxima == fila_->entradas.end()) return std::nullopt;
    return Date{proxima->first.first};
}

std::size_t VirtualClock::pendingCount() const { return fila_->entradas.size(); }

}  // namespace plataforma::simulada
