#pragma once

// Stands for modal alerts and the person who answers them. An alert blocks its caller until it is
// answered: runModal runs a nested loop in the modal-panel mode, where main-queue blocks and
// common-mode timers run and default-mode timers wait. The answer comes from a queue of answers
// the test scripted, in order, optionally after some seconds of the person reading (the loop runs
// meanwhile). An alert nobody scripted an answer for is answered with its first button and recorded
// as unexpected, so a test sees an alert it did not plan for. The simulator can answer instead,
// by asking the person at its terminal or window. While an alert waits for its answer it is the
// alert up on the screen, so whoever answers can show it (AlertWindow.h draws and describes it);
// once answered it is in the record.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Plataforma/Alert.h"

namespace plataforma::simulada {

class VirtualClock;

// Whether a modal window of that level comes up behind the front app's windows: only while the app
// is not active, and never at a level above theirs (a floating or modal-panel one).
bool comesUpBehind(std::optional<long> level, const std::function<bool()>& appIsActive);

struct AlertRecord {
    std::string messageText;
    std::string informativeText;
    std::vector<std::string> buttons;
    long response = alertFirstButtonReturn;
    // False when no answer was scripted for it.
    bool expected = true;
    // The run of the app that showed it.
    int run = 0;
    // It came up behind the front app's windows: the app was not active and the alert's window was
    // of no level above theirs. The person does not see it there.
    bool behindFrontApp = false;

    Alert alert() const { return {messageText, informativeText, buttons}; }
};

class SimulatedAlerts final : public AlertPresenter {
public:
    explicit SimulatedAlerts(VirtualClock& clock) : clock_(clock) {}

    long runModal(const Alert& alert) override;

    // The person's answer to the next alert, given after the seconds it took to read it.
    void answerNextAlert(long response, double secondsToAnswer = 0);
    // Asked for an answer when none is scripted (the simulator's person); absent means no answer.
    void setAnswerer(std::function<std::optional<long>(const Alert&)> answerer) {
        answerer_ = std::move(answerer);
    }
    // Told of each alert as it goes up, before anyone answers it, scripted or not (the simulator
    // prints and draws it there).
    void setShowHandler(std::function<void(const Alert&)> handler) { onShow_ = std::move(handler); }
    void setRun(int run) { run_ = run; }
    // Whether the app is the active one as an alert goes up (the machine sets it); active when unset.
    void setAppIsActive(std::function<bool()> isActive) { active_ = std::move(isActive); }
    // Runs the answering inside the running app's modal loop (the machine sets it).
    void setModalLoop(std::function<void(const std::function<void()>&)> modalLoop) {
        modal_ = std::move(modalLoop);
    }

    // The alert on the screen now, waiting for the person; null when none is up.
    const Alert* current() const { return open_ ? &*open_ : nullptr; }
    const std::vector<AlertRecord>& shown() const { return shown_; }
    std::vector<AlertRecord> unexpected() const;
    std::size_t pendingAnswers() const { return answers_.size(); }

private:
    struct Answer {
        long answer;
        double delay;
    };
    VirtualClock& clock_;
    std::deque<Answer> answers_;
    std::function<std::optional<long>(const Alert&)> answerer_;
    std::function<void(const std::function<void()>&)> modal_;
    std::function<void(const Alert&)> onShow_;
    std::function<bool()> active_;
    std::vector<AlertRecord> shown_;
    std::optional<Alert> open_;
    int run_ = 0;
};

}  // namespace plataforma::simulada
