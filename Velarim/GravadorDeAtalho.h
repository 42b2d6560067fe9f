#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plataforma/EventMonitors.h"
#include "Plataforma/Notifications.h"
#include "Plataforma/Views.h"
#include "Plataforma/Windows.h"
#include "Tessela/FocoAnterior.h"
#include "Velarim/AtalhoDeMostrar.h"

namespace velarim {

// The small panel where the person records the shortcut: the next combination pressed with at
// least one of Command, Option and Control is offered to escolher, Escape cancels, Delete clears.
// A combination escolher refuses leaves the panel up with the reason; any other end closes it and
// hands the focus back to the app the person was in.
class GravadorDeAtalho {
public:
    struct Acoes {
        // Absent when taken; otherwise the text saying why not.
        std::function<std::optional<std::string>(AtalhoDeMostrar::Combinacao)> escolher;
        std::function<void()> apagar;
        // The panel went, however it went.
        std::function<void()> fechou;
    };

    GravadorDeAtalho() = default;
    GravadorDeAtalho(const GravadorDeAtalho&) = delete;
    GravadorDeAtalho& operator=(const GravadorDeAtalho&) = delete;
    ~GravadorDeAtalho();

    void abrir(const std::optional<AtalhoDeMostrar::Combinacao>& atual, Acoes acoes);
    void fechar();
    bool aberto() const { return painel_ != nullptr; }

private:
    // The key-down events aimed at the panel, swallowed.
    void tecla(const plataforma::Event& evento);
    void terminar();

    std::shared_ptr<plataforma::Panel> painel_;
    std::shared_ptr<plataforma::Label> aviso_;
    std::optional<plataforma::EventMonitor> monitor_;
    std::optional<plataforma::ObserverToken> aoFechar_;
    Acoes acoes_;
    tessela::FocoAnterior foco_;
};

}  // namespace velarim
