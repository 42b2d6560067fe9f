#include "Plataforma/Mac/MacSignals.h"

#include <dispatch/dispatch.h>
#include <signal.h>

namespace plataforma::mac {

namespace {

// A dispatch source of one signal on the main queue, made inactive and activated at the first
// resume only. Dispatch forbids releasing an inactive source, so at release it is cancelled and,
// if it never was, activated.
class DispatchSignalSource final : public SignalSource {
public:
    explicit DispatchSignalSource(int signalNumber)
        : source_(dispatch_source_create(DISPATCH_SOURCE_TYPE_SIGNAL, static_cast<uintptr_t>(signalNumber), 0,
                                         dispatch_get_main_queue())) {}
    ~DispatchSignalSource() override {
        if (!source_) return;
        cancel();
        if (!activated_) dispatch_activate(source_);
    }
    DispatchSignalSource(const DispatchSignalSource&) = delete;
    DispatchSignalSource& operator=(const DispatchSignalSource&) = delete;

    void setEventHandler(std::function<void()> handler) override {
        if (!source_) return;
        auto shared = std::make_shared<std::function<void()>>(std::move(handler));
        dispatch_source_set_event_handler(source_, ^{
          if (*shared) (*shared)();
        });
    }
    void resume() override {
        if (!source_ || activated_) return;
        activated_ = true;
        dispatch_activate(source_);
    }
    void cancel() override {
        if (!source_ || cancelled_) return;
        cancelled_ = true;
        dispatch_source_cancel(source_);
    }

private:
    dispatch_source_t source_;
    bool activated_ = false;
    bool cancelled_ = false;
};

}  // namespace

void MacSignals::ignore(int signalNumber) { ::signal(signalNumber, SIG_IGN); }

std::shared_ptr<SignalSource> MacSignals::makeSignalSource(int signalNumber) {
    return std::make_shared<DispatchSignalSource>(signalNumber);
}

}  // namespace plataforma::mac
