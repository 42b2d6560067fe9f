/*
 * Hands out signal sources that drop their handler.
 */
#pragma once

#include "Plataforma/Signals.h"

namespace plataforma::nula {

// No signal ever arrives.
class NullSignalSource final : public SignalSource {
public:
    void setEventHandler(std::function<void()>) override {}
    void resume() override {}
    void cancel() override {}
};

class NullSignals final : public Signals {
public:
    // Makes no system call, so the signal keeps whatever disposition the process already has for
    // it.
    void ignore(int) override {}
    std::shared_ptr<SignalSource> makeSignalSource(int) override {
        return std::make_shared<NullSignalSource>();
    }
};

}  // namespace plataforma::nula
