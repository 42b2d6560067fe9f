#pragma once

// Stands for the main thread's run loop and main dispatch queue, on a clock that moves only when
// told to. Tests move it with advance; the simulator moves the same clock from the wall clock by
// calling advance with the wall time that passed since its last call, so a person sees things
// happen in real time while every rule below still holds.
//
// Rules, as the real loop behaves:
// - tasks run in the order of their due dates, and in the order they were added for equal dates;
// - a task may add tasks, and those due within the running window run in the same advance;
// - a blocking call lets time pass without running anything (passTimeWithoutRunning); what fell due
//   meanwhile runs at the next turn, in order, and the date never goes backwards;
// - a wait may run the loop for a slice from inside a task (advance is re-entrant);
// - a repeating timer is rescheduled from its fire date, not from when it ran; fire dates missed
//   during a blocking call give one late fire, not a burst;
// - a timer's interval of 0 or less is taken as 0.1 ms, as the system does, so a repeating timer
//   can never spin the loop without letting time pass.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Plataforma/RunLoop.h"

namespace plataforma::simulada {

class VirtualClock final : public RunLoop {
public:
    // Monday 5 January 2026, 09:00:00 UTC: a fixed start, so every run sees the same dates.
    static constexpr Date defaultStart = Date{1767603600};

    explicit VirtualClock(Date start = defaultStart);
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    Date now() const override { return agora_; }
    void async(Task block) override;
    void after(double seconds, Task block) override;
    std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats,
                                          std::function<void(Timer&)> block) override;

    // Runs, in order, everything due up to now + seconds (including what those tasks add within the
    // window), with now() at each task's due date while it runs; ends with now() at now + seconds.
    void advance(double seconds);
    // Runs everything due now, including what those tasks add for now.
    void runUntilIdle() { advance(0); }
    // A blocking call: the date moves on and nothing runs.
    void passTimeWithoutRunning(double seconds);
    // Drops every pending task and invalidates every timer: the process has ended.
    void clear();

    // The due date of the earliest pending task; after a blocking call it may lie before now().
    std::optional<Date> nextDueDate() const;
    std::size_t pendingCount() const;

private:
    class TimerSimulado;
    using Chave = std::pair<double, std::uint64_t>;  // due date, then the order of adding
    struct Entrada {
        Task tarefa;
        std::shared_ptr<TimerSimulado> timer;  // set for a timer's next fire instead of a task
    };
    // Shared with the timers, so a timer that outlives the clock can still be invalidated safely.
    struct Fila {
        std::map<Chave, Entrada> entradas;
        std::uint64_t proximaOrdem = 0;
        std::uint64_t limpezas = 0;  // how many times clear() ran
    };

    Chave agendar(Date quando, Entrada entrada);
    void disparar(const std::shared_ptr<TimerSimulado>& timer, Date devido);

    Date agora_;
    std::shared_ptr<Fila> fila_;
};

}  // namespace plataforma::simulada
