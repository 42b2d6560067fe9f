#pragma once

#include <functional>
#include <memory>

namespace plataforma {

// A dispatch source for one signal, delivering on the main queue. Created suspended.
class SignalSource {
public:
    virtual ~SignalSource() = default;
    virtual void setEventHandler(std::function<void()> handler) = 0;
    virtual void resume() = 0;
    virtual void cancel() = 0;
};

class Signals {
public:
    virtual ~Signals() = default;
    // signal(number, SIG_IGN) for the process.
    virtual void ignore(int signalNumber) = 0;
    virtual std::shared_ptr<SignalSource> makeSignalSource(int signalNumber) = 0;
};

}  // namespace plataforma
