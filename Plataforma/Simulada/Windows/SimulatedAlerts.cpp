#include "Plataforma/Simulada/Windows/SimulatedAlerts.h"

#include <utility>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Windows.h"

namespace plataforma::simulada {

bool comesUpBehind(std::optional<long> level, const std::function<bool()>& appIsActive) {
    if (level && *level >= floatingWindowLevel) return false;
    return appIsActive && !appIsActive();
}

long SimulatedAlerts::runModal(const Alert& alert) {
    requireMainThread("-[NSAlert runModal]");
    AlertRecord record{
        alert.messageText, alert.informativeText, alert.buttons, alertFirstButtonReturn, true, run_};
    record.behindFrontApp = comesUpBehind(alert.level, active_);
    // Up until answered; an alert raised while another waits covers it, and uncovers it once done,
    // however the wait ends.
    struct Cover {
        std::optional<Alert>& open;
        std::optional<Alert> previous;
        ~Cover() { open = std::move(previous); }
    } cover{open_, std::exchange(open_, alert)};
    if (onShow_) onShow_(alert);
    auto responder = [&] {
        if (!answers_.empty()) {
            auto [answer, delay] = answers_.front();
            answers_.pop_front();
            // The caller is blocked while the person reads; the loop runs in the modal-panel mode.
            clock_.advance(delay);
            record.response = answer;
        } else if (auto answer = answerer_ ? answerer_(alert) : std::nullopt) {
            record.response = *answer;
        } else {
            record.expected = false;
        }
    };
    if (modal_)
        modal_(responder);
    else
        responder();
    shown_.push_back(record);
    return record.response;
}

void SimulatedAlerts::answerNextAlert(long response, double secondsToAnswer) {
    answers_.push_back({response, secondsToAnswer});
}

std::vector<AlertRecord> SimulatedAlerts::unexpected() const {
    std::vector<AlertRecord> list;
    for (const auto& r : shown_)
        if (!r.expected) list.push_back(r);
    return list;
}

}  // namespace plataforma::simulada
