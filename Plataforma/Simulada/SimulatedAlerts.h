#pragma once

// Stands for modal alerts and the person who answers them. An alert blocks its caller until it is
// answered: runModal runs a nested loop in the modal-panel mode, where main-queue blocks and
// common-mode timers run and default-mode timers wait. The answer comes from a queue of answers
// the test scripted, in order, optionally after some seconds of the person reading (the loop runs
// meanwhile). An alert nobody scripted an answer for is answered with its first button and recorded
// as unexpected, so a test sees an alert it did not plan for. The simulator can answer instead,
// by asking the person at its terminal or window.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Alert.h"

namespace plataforma::simulada {

class VirtualClock;

struct AlertRecord {
    std::string messageText;
    std::string informativeText;
    std::vector<std::string> buttons;
    long response = alertFirstButtonReturn;
    // False when no answer was scripted for it.
    bool expected = true;
    // The run of the app that showed it.
    int run = 0;
};

class SimulatedAlerts final : public AlertPresenter {
public:
    explicit SimulatedAlerts(VirtualClock& clock) : relogio_(clock) {}

    long runModal(const Alert& alert) override;

    // The person's answer to the next alert, given after the seconds it took to read it.
    void answerNextAlert(long response, double secondsToAnswer = 0);
    // Asked for an answer when none is scripted (the simulator's person); absent means no answer.
    void setAnswerer(std::function<std::optional<long>(const Alert&)> answerer) {
        respondedor_ = std::move(answerer);
    }
    void setRun(int run) { run_ = run; }
    // Runs the answering inside the running app's modal loop (the machine sets it).
    void setModalLoop(std::function<void(const std::function<void()>&)> modalLoop) {
        modal_ = std::move(modalLoop);
    }

    const std::vector<AlertRecord>& shown() const { return mostrados_; }
    std::vector<AlertRecord> unexpected() const;
    std::size_t pendingAnswers() const { return respostas_.size(); }

private:
    struct Resposta {
        long resposta;
        double demora;
    };
    VirtualClock& relogio_;
    std::deque<Resposta> respostas_;
    std::function<std::optional<long>(const Alert&)> respondedor_;
    std::function<void(const std::function<void()>&)> modal_;
    std::vector<AlertRecord> mostrados_;
    int run_ = 0;
};

}  // namespace plataforma::simulada
