#pragma once

// Stands for one process's signal dispositions and its dispatch signal sources. As on a Mac, a
// source does not change what the signal does to the process: a signal left at its default action
// ends the process (no applicationWillTerminate) even when a source watches it, which is why an app
// ignores the signal and lets a source handle it. For an ignored signal every resumed source of it
// queues its handler on the main queue; a suspended source remembers the signal and hands it on
// when resumed; a cancelled one hears nothing more. Only the signals whose default action ends the
// process are sent by the machine (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1 and the like).

#include <memory>
#include <set>
#include <vector>

#include "Plataforma/RunLoop.h"
#include "Plataforma/Signals.h"

namespace plataforma::simulada {

enum class SignalOutcome {
    notRunning,  // no process to send it to
    handled,     // ignored by the process and handed to its sources
    ignored,     // ignored, and no source watches it
    killed,      // the default action: the process ended at once
};

class SimulatedSignals final : public Signals {
public:
    explicit SimulatedSignals(RunLoop& mainLoop) : loop_(mainLoop) {}

    void ignore(int signalNumber) override { ignored_.insert(signalNumber); }
    std::shared_ptr<SignalSource> makeSignalSource(int signalNumber) override;

    bool isIgnored(int signalNumber) const { return ignored_.contains(signalNumber); }
    // What the signal does to this process; for killed the caller ends the process.
    SignalOutcome deliver(int signalNumber);

private:
    class Source;
    RunLoop& loop_;
    std::set<int> ignored_;
    std::vector<std::weak_ptr<Source>> sources_;
};

}  // namespace plataforma::simulada
