#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Plataforma/HotKeys.h"

namespace tessela {

// A system-wide keyboard shortcut: one key combination registered with the system's hot-key
// service, whose callback runs on the main thread at every press, whatever app is in front. A
// combination the system refuses (another app holds it) is tried again every second, ten times in
// all. The registration ends with the object or with desregistrar. Neither copied nor moved: the
// process's registry of live hot keys points at it.
class AtalhoGlobal {
public:
    // The hot keys' signature, 'VOSK'.
    static constexpr std::uint32_t assinatura = plataforma::fourCharCode("VOSK");

    AtalhoGlobal(std::uint32_t tecla, std::uint32_t modificadores, std::string nome,
                 std::function<void()> aoApertar);
    ~AtalhoGlobal();
    AtalhoGlobal(const AtalhoGlobal&) = delete;
    AtalhoGlobal& operator=(const AtalhoGlobal&) = delete;

    // When not registered: registers again, from the first attempt.
    void registrarDeNovo();
    void desregistrar();

    std::uint32_t numero() const { return numero_; }
    bool registrado() const { return referencia_.has_value(); }
    // What the system answered the latest first attempt (noErr, or why it refused): a caller that
    // must tell the person at once reads it after creating, and lets go of a refused object to end
    // its retries.
    plataforma::OSStatus primeiraResposta() const { return primeiraResposta_; }

private:
    static plataforma::OSStatus instalarTratador();
    void tentarRegistrar(int tentativa);

    std::uint32_t numero_;
    std::uint32_t tecla_;
    std::uint32_t modificadores_;
    std::string nome_;
    std::function<void()> aoApertar_;
    std::optional<plataforma::EventHotKeyRef> referencia_;
    plataforma::OSStatus primeiraResposta_ = plataforma::noErr;
};

}  // namespace tessela
