#pragma once

#include "Plataforma/Signals.h"

namespace plataforma::mac {

// Signals ignored for the process (signal(2)) and dispatch sources of signals on the main queue.
class MacSignals final : public Signals {
public:
    void ignore(int signalNumber) override;
    std::shared_ptr<SignalSource> makeSignalSource(int signalNumber) override;
};

}  // namespace plataforma::mac
