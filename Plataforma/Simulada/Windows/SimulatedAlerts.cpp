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
    AlertRecord registro{
        alert.messageText, alert.informativeText, alert.buttons, alertFirstButtonReturn, true, run_};
    registro.behindFrontApp = comesUpBehind(alert.level, ativo_);
    // Up until answered; an alert raised while another waits covers it, and uncovers it once done,
    // however the wait ends.
    struct Cobrir {
        std::optional<Alert>& aberto;
        std::optional<Alert> anterior;
        ~Cobrir() { aberto = std::move(anterior); }
    } cobrir{aberto_, std::exchange(aberto_, alert)};
    if (aoMostrar_) aoMostrar_(alert);
    auto responder = [&] {
        if (!respostas_.empty()) {
            auto [resposta, demora] = respostas_.front();
            respostas_.pop_front();
            // The caller is blocked while the person reads; the loop runs in the modal-panel mode.
            relogio_.advance(demora);
            registro.response = resposta;
        } else if (auto resposta = respondedor_ ? respondedor_(alert) : std::nullopt) {
            registro.response = *resposta;
        } else {
            registro.expected = false;
        }
    };
    if (modal_)
        modal_(responder);
    else
        responder();
    mostrados_.push_back(registro);
    return registro.response;
}

void SimulatedAlerts::answerNextAlert(long response, double secondsToAnswer) {
    respostas_.push_back({response, secondsToAnswer});
}

std::vector<AlertRecord> SimulatedAlerts::unexpected() const {
    std::vector<AlertRecord> lista;
    for (const auto& r : mostrados_)
        if (!r.expected) lista.push_back(r);
    return lista;
}

}  // namespace plataforma::simulada
