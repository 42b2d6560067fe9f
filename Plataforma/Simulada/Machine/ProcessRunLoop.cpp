/*
 * Turns the calls of one process into entries on the machine's shared clock that go quiet once the
 * process ends. Queued blocks live in a shared state, and what the clock receives holds a weak
 * reference to it and does nothing when the state is gone or ended. A timer's block travels inside
 * the machine's own timer, so the state keeps a weak list of timers for end to invalidate. Each
 * entry also carries the shared mode pointer and a mask of the modes it may run in.
 */
#include "Plataforma/Simulada/Machine/ProcessRunLoop.h"

#include <utility>

namespace plataforma::simulada {

// The machine's loop holds only a number and a weak reference; the blocks themselves stay here, so
// ending the run lets go of them at once instead of when their due dates come.
struct ProcessRunLoop::State {
    Around around;
    std::map<std::uint64_t, Task> tasks;
    std::vector<std::weak_ptr<Timer>> timers;
    std::uint64_t next = 0;
    bool ended = false;
};

ProcessRunLoop::ProcessRunLoop(VirtualClock& machineLoop, Around around)
    : loop_(machineLoop), state_(std::make_shared<State>()) {
    state_->around = std::move(around);
}

ProcessRunLoop::~ProcessRunLoop() { end(); }

// With the machine's clock at 1000 and an offset of 3600 this answers 4600; with no offset
// followed, 1000. Delays given to after go to the machine's loop without the offset.
Date ProcessRunLoop::now() const {
    return loop_.now().addingTimeInterval(wallClockOffset_ ? *wallClockOffset_ : 0);
}

namespace {

template <typename State>
auto keptTask(const std::shared_ptr<State>& state, Task block) {
    auto number = state->next++;
    state->tasks.emplace(number, std::move(block));
    return [weak = std::weak_ptr<State>(state), number] {
        auto e = weak.lock();
        if (!e || e->ended) return;
        // Taken out of the map before it runs: if the block calls end, the map is emptied, but the
        // running block and its captures stay alive in this local node. An empty block is dropped
        // here.
        auto node = e->tasks.extract(number);
        if (!node || !node.mapped()) return;
        if (e->around)
            e->around(node.mapped());
        else
            node.mapped()();
    };
}

}  // namespace

void ProcessRunLoop::async(Task block) { after(0, std::move(block)); }

void ProcessRunLoop::after(double seconds, Task block) {
    if (state_->ended) return;
    loop_.after(seconds, keptTask(state_, std::move(block)), {mode_, VirtualClock::allModes});
}

void ProcessRunLoop::runInMode(RunLoopMode mode, const std::function<void()>& call) {
    // Puts back the mode found on entry, not the default one, so an alert opened while a menu is
    // tracked returns to the menu's mode. As a destructor it also runs when the call throws.
    struct Restore {
        RunLoopMode& mode;
        RunLoopMode before;
        ~Restore() { mode = before; }
    } restore{*mode_, *mode_};
    *mode_ = mode;
    call();
}

void ProcessRunLoop::runFor(double seconds) {
    // An ended process must not move the clock that the rest of the machine shares.
    if (hasEnded()) return;
    runInMode(RunLoopMode::defaultMode, [&] { loop_.advance(seconds); });
}

namespace {

// A timer that never fires, for a process that has already ended.
class DeadTimer final : public Timer {
public:
    void invalidate() override {}
    bool isValid() const override { return false; }
};

}  // namespace

std::shared_ptr<Timer> ProcessRunLoop::scheduledTimer(double interval, bool repeats,
                                                      std::function<void(Timer&)> block) {
    return scheduleTimer(interval, repeats, std::move(block),
                         VirtualClock::modeBit(RunLoopMode::defaultMode));
}

std::shared_ptr<Timer> ProcessRunLoop::scheduledTimerInCommonModes(double interval, bool repeats,
                                                                   std::function<void(Timer&)> block) {
    return scheduleTimer(interval, repeats, std::move(block), VirtualClock::allModes);
}

std::shared_ptr<Timer> ProcessRunLoop::scheduleTimer(double interval, bool repeats,
                                                     std::function<void(Timer&)> block, unsigned modes) {
    // The caller gets an invalid timer instead of null, so it can use the answer without a check.
    if (state_->ended) return std::make_shared<DeadTimer>();
    auto timer =
        loop_.scheduledTimer(interval, repeats,
                             [weak = std::weak_ptr<State>(state_), block = std::move(block)](Timer& t) {
                                 auto e = weak.lock();
                                 if (!e || e->ended) return;
                                 if (e->around)
                                     e->around([&] { block(t); });
                                 else
                                     block(t);
                             },
                             {mode_, modes});
    // Forget timers that are already gone, so a long run does not grow the list without bound.
    std::erase_if(state_->timers, [](const std::weak_ptr<Timer>& t) {
        auto alive = t.lock();
        return !alive || !alive->isValid();
    });
    state_->timers.push_back(timer);
    return timer;
}

void ProcessRunLoop::end() {
    if (state_->ended) return;
    // Set before anything is let go, so code that calls back from here on finds the loop ended:
    // new tasks are dropped and a second end returns at once.
    state_->ended = true;
    // Moved out first: destroying a block's captures may call back into this loop.
    auto tasks = std::move(state_->tasks);
    // A moved-from map or vector has unspecified contents, so both are emptied explicitly.
    state_->tasks.clear();
    auto timers = std::move(state_->timers);
    state_->timers.clear();
    for (auto& t : timers)
        if (auto alive = t.lock()) alive->invalidate();
    tasks.clear();
}

bool ProcessRunLoop::hasEnded() const { return state_->ended; }

}  // namespace plataforma::simulada
