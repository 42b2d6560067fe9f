#include "Plataforma/Simulada/Machine/VirtualClock.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/Machine/MainThread.h"

namespace plataforma::simulada {

namespace {
// What the system takes for an interval of 0 or less.
constexpr double smallestInterval = 0.0001;
}  // namespace

// The clock's private timer. Its members are open to the clock, which alone can name the class.
class VirtualClock::SimulatedTimer final : public Timer {
public:
    SimulatedTimer(std::weak_ptr<Queue> queue, double effective, bool repeats,
                   std::function<void(Timer&)> block, ModeFilter filter)
        : queue_(std::move(queue)),
          interval_(effective),
          repeats_(repeats),
          block_(std::move(block)),
          filter_(std::move(filter)) {}

    void invalidate() override {
        if (!valid_) return;
        endRun();
        // The pending fire may hold the last reference to this timer: nothing of it is touched after.
        if (auto queue = queue_.lock()) queue->entries.erase(key_);
    }
    bool isValid() const override { return valid_; }

    // Lets go of the block (and what it captured) unless the block is running right now.
    void endRun() {
        valid_ = false;
        if (!firing_) block_ = nullptr;
    }

    std::weak_ptr<Queue> queue_;
    double interval_;
    bool repeats_;
    std::function<void(Timer&)> block_;
    ModeFilter filter_;
    Key key_{};
    bool valid_ = true;
    bool firing_ = false;
};

VirtualClock::VirtualClock(Date start) : now_(start), queue_(std::make_shared<Queue>()) {}

VirtualClock::~VirtualClock() { clear(); }

VirtualClock::Key VirtualClock::schedule(Date when, Entry entry) {
    Key key{when.secondsSince1970, queue_->nextOrder++};
    queue_->entries.emplace(key, std::move(entry));
    return key;
}

void VirtualClock::async(Task block) { after(0, std::move(block), {}); }

void VirtualClock::after(double seconds, Task block) { after(seconds, std::move(block), {}); }

void VirtualClock::after(double seconds, Task block, ModeFilter filter) {
    schedule(now_.addingTimeInterval(std::max(0.0, seconds)),
             Entry{std::move(block), nullptr, std::move(filter)});
}

std::shared_ptr<Timer> VirtualClock::scheduledTimer(double interval, bool repeats,
                                                    std::function<void(Timer&)> block) {
    return scheduledTimer(interval, repeats, std::move(block), {});
}

std::shared_ptr<Timer> VirtualClock::scheduledTimer(double interval, bool repeats,
                                                    std::function<void(Timer&)> block, ModeFilter filter) {
    double effective = interval > 0 ? interval : smallestInterval;
    auto timer = std::make_shared<SimulatedTimer>(queue_, effective, repeats, std::move(block), filter);
    timer->key_ = schedule(now_.addingTimeInterval(effective), Entry{nullptr, timer, std::move(filter)});
    return timer;
}

void VirtualClock::fire(const std::shared_ptr<SimulatedTimer>& timer, Date due) {
    auto cleanups = queue_->cleanups;
    if (timer->block_) {
        timer->firing_ = true;
        timer->block_(*timer);
        timer->firing_ = false;
    }
    // A clear() from inside the block ended the process the timer belonged to.
    if (!timer->repeats_ || cleanups != queue_->cleanups) timer->valid_ = false;
    if (!timer->valid_) {
        timer->endRun();
        return;
    }
    double effective = timer->interval_;
    double next = due.secondsSince1970 + effective;
    if (next <= now_.secondsSince1970) {
        // Fire dates missed while the loop did not run are skipped, not made up for.
        double lost = std::floor((now_.secondsSince1970 - due.secondsSince1970) / effective);
        next = due.secondsSince1970 + (lost + 1) * effective;
        if (next <= now_.secondsSince1970) next += effective;
    }
    timer->key_ = schedule(Date{next}, Entry{nullptr, timer, timer->filter_});
}

void VirtualClock::advance(double seconds) {
    const Date end = now_.addingTimeInterval(std::max(0.0, seconds));
    // The queue is looked at afresh after every task: a task may add, remove or clear, may change
    // its loop's mode, and may itself advance the clock.
    while (true) {
        auto next = firstThatMayRun(end);
        if (next == queue_->entries.end()) break;
        auto node = queue_->entries.extract(next);
        const Date due{node.key().first};
        now_ = std::max(now_, due);
        Entry& entry = node.mapped();
        if (entry.timer) {
            fire(entry.timer, due);
        } else if (entry.task) {
            entry.task();
        }
    }
    now_ = std::max(now_, end);
}

void VirtualClock::passTimeWithoutRunning(double seconds) {
    // Another thread's wait holds only that thread: the main loop's clock goes on as it would.
    if (!isMainThread()) {
        blockOffMainThread(seconds);
        return;
    }
    now_ = now_.addingTimeInterval(std::max(0.0, seconds));
}

void VirtualClock::clear() {
    ++queue_->cleanups;
    // Moved out first: the dropped tasks' captures may schedule again while they are destroyed.
    auto old = std::move(queue_->entries);
    queue_->entries.clear();
    for (auto& [key, entry] : old) {
        if (entry.timer) entry.timer->endRun();
    }
}

VirtualClock::Queue::Entries::iterator VirtualClock::firstThatMayRun(std::optional<Date> until) const {
    auto& entries = queue_->entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (until && it->first.first > until->secondsSince1970) break;
        if (it->second.filter.allows()) return it;
    }
    return entries.end();
}

std::optional<Date> VirtualClock::nextDueDate() const {
    auto next = firstThatMayRun(std::nullopt);
    if (next == queue_->entries.end()) return std::nullopt;
    return Date{next->first.first};
}

std::size_t VirtualClock::pendingCount() const { return queue_->entries.size(); }

}  // namespace plataforma::simulada
