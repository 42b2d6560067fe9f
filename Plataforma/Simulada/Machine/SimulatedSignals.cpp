/*
 * A signal passes from deliver to the matching live sources, and each queues its handler on the
 * main loop instead of calling it directly. In a source, pending_ holds a signal that came before
 * resume, scheduled_ merges signals while a run is queued, and cancelled_ is final. The list holds
 * sources weakly, so a source lives only as long as someone else keeps it.
 */
#include "Plataforma/Simulada/Machine/SimulatedSignals.h"

#include <algorithm>
#include <functional>

namespace plataforma::simulada {

class SimulatedSignals::Source final : public SignalSource, public std::enable_shared_from_this<Source> {
public:
    Source(RunLoop& loop, int number) : loop_(loop), number_(number) {}

    void setEventHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
    void resume() override {
        if (cancelled_ || resumed_) return;
        resumed_ = true;
        if (pending_) {
            pending_ = false;
            deliver();
        }
    }
    void cancel() override {
        cancelled_ = true;
        handler_ = nullptr;
    }

    int number() const { return number_; }
    bool cancelled() const { return cancelled_; }

    // One signal arrived; several before the handler runs count as one, as dispatch merges them.
    void signal() {
        if (cancelled_) return;
        if (!resumed_) {
            pending_ = true;
            return;
        }
        deliver();
    }

private:
    void deliver() {
        if (scheduled_) return;
        scheduled_ = true;
        // The source may be gone by the time the block runs; the weak pointer lets the block
        // notice and do nothing.
        loop_.async([weak = weak_from_this()] {
            auto f = weak.lock();
            if (!f) return;
            // Cleared before the handler runs, so a signal raised inside it queues another run.
            f->scheduled_ = false;
            if (f->cancelled_ || !f->handler_) return;
            // The handler may cancel its own source, which empties handler_; running a copy keeps
            // the function alive meanwhile.
            auto handler = f->handler_;
            handler();
        });
    }

    RunLoop& loop_;
    int number_;
    std::function<void()> handler_;
    bool resumed_ = false;
    bool cancelled_ = false;
    bool pending_ = false;
    bool scheduled_ = false;
};

std::shared_ptr<SignalSource> SimulatedSignals::makeSignalSource(int signalNumber) {
    auto font = std::make_shared<Source>(loop_, signalNumber);
    // Without this, the list would keep an entry for every source ever made.
    std::erase_if(sources_, [](const std::weak_ptr<Source>& f) { return f.expired(); });
    sources_.push_back(font);
    return font;
}

SignalOutcome SimulatedSignals::deliver(int signalNumber) {
    if (!isIgnored(signalNumber)) return SignalOutcome::killed;
    bool heard = false;
    for (auto& weak : sources_) {
        auto font = weak.lock();
        if (!font || font->cancelled() || font->number() != signalNumber) continue;
        font->signal();
        heard = true;
    }
    return heard ? SignalOutcome::handled : SignalOutcome::ignored;
}

}  // namespace plataforma::simulada
