#include "Plataforma/Simulada/Machine/SimulatedSignals.h"

#include <algorithm>
#include <functional>

namespace plataforma::simulada {

class SimulatedSignals::Fonte final : public SignalSource, public std::enable_shared_from_this<Fonte> {
public:
    Fonte(RunLoop& loop, int numero) : loop_(loop), numero_(numero) {}

    void setEventHandler(std::function<void()> handler) override { tratador_ = std::move(handler); }
    void resume() override {
        if (cancelada_ || retomada_) return;
        retomada_ = true;
        if (pendente_) {
            pendente_ = false;
            entregar();
        }
    }
    void cancel() override {
        cancelada_ = true;
        tratador_ = nullptr;
    }

    int numero() const { return numero_; }
    bool cancelada() const { return cancelada_; }

    // One signal arrived; several before the handler runs count as one, as dispatch merges them.
    void sinal() {
        if (cancelada_) return;
        if (!retomada_) {
            pendente_ = true;
            return;
        }
        entregar();
    }

private:
    void entregar() {
        if (agendada_) return;
        agendada_ = true;
        loop_.async([fraca = weak_from_this()] {
            auto f = fraca.lock();
            if (!f) return;
            f->agendada_ = false;
            if (f->cancelada_ || !f->tratador_) return;
            auto tratador = f->tratador_;
            tratador();
        });
    }

    RunLoop& loop_;
    int numero_;
    std::function<void()> tratador_;
    bool retomada_ = false;
    bool cancelada_ = false;
    bool pendente_ = false;
    bool agendada_ = false;
};

std::shared_ptr<SignalSource> SimulatedSignals::makeSignalSource(int signalNumber) {
    auto fonte = std::make_shared<Fonte>(loop_, signalNumber);
    std::erase_if(fontes_, [](const std::weak_ptr<Fonte>& f) { return f.expired(); });
    fontes_.push_back(fonte);
    return fonte;
}

SignalOutcome SimulatedSignals::deliver(int signalNumber) {
    if (!isIgnored(signalNumber)) return SignalOutcome::killed;
    bool ouvida = false;
    for (auto& fraca : fontes_) {
        auto fonte = fraca.lock();
        if (!fonte || fonte->cancelada() || fonte->numero() != signalNumber) continue;
        fonte->sinal();
        ouvida = true;
    }
    return ouvida ? SignalOutcome::handled : SignalOutcome::ignored;
}

}  // namespace plataforma::simulada
