#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tessela/AtalhoGlobal.h"

namespace velarim {

// The person's shortcut that shows and hides the icons: a key combination kept in the user
// defaults (key code and Carbon modifier mask, as integers) and registered with the system while
// the app runs. Off until the person sets one.
class AtalhoDeMostrar {
public:
    struct Combinacao {
        std::uint16_t tecla = 0;
        std::uint32_t modificadores = 0;
        friend bool operator==(const Combinacao&, const Combinacao&) = default;
    };
    static constexpr auto chaveTecla = "atalhoTecla";
    static constexpr auto chaveModificadores = "atalhoModificadores";

    // A combination a person may choose: at least one of Command, Option and Control, with a key
    // of the keyboard's table, and no other modifier.
    static bool aceitavel(Combinacao combinacao);
    // The kept combination; absent when none is kept or what is kept is not one.
    static std::optional<Combinacao> guardada();
    // "⌃⌥⌘H".
    static std::string glifos(Combinacao combinacao);

    // At launch: registers the kept combination, the system's refusals tried again for a while;
    // aoApertar runs at every press of the one registered.
    void iniciar(std::function<void()> aoApertar);
    // At quit: the system lets go of it.
    void encerrar();
    // The person chose a combination: it is registered and kept, the earlier one let go, and absent
    // is answered; when the system refuses it, the earlier one stays and the answer says why.
    std::optional<std::string> trocar(Combinacao combinacao);
    // The person cleared it: off, and nothing kept.
    void apagar();
    // While the person records one, the current one is let go so that pressing it records it.
    void suspender();
    void retomar();

    const std::optional<Combinacao>& atual() const { return atual_; }
    bool registrado() const { return atalho_ && atalho_->registrado(); }

private:
    std::unique_ptr<tessela::AtalhoGlobal> registrar(Combinacao combinacao) const;

    std::function<void()> aoApertar_;
    std::optional<Combinacao> atual_;
    std::unique_ptr<tessela::AtalhoGlobal> atalho_;
};

}  // namespace velarim
