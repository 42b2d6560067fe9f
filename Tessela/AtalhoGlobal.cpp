/*
 * Registers key combinations and routes their presses through one handler shared by the process.
 * The handler finds the object by its number in a shared map and queues its callback on the main
 * run loop. The same map decides whether a pending retry still goes ahead, so an object has to be
 * in it before its first attempt.
 */
#include "Tessela/AtalhoGlobal.h"

#include <map>

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"
#include "Tessela/Diario.h"

namespace tessela {

using namespace plataforma;

namespace {

constexpr int tentativas = 10;

// Counts up and does not go back when an object is destroyed, so a leftover retry does not find a
// newer object under its number.
ProcessWide<std::uint32_t> proximoNumero(1u);
// The live hot keys by number: which object a press belongs to, and whether a pending retry's
// object still wants to be registered. An object takes itself out when it goes.
ProcessWide<std::map<std::uint32_t, AtalhoGlobal*>> vivos;
ProcessWide<bool> tratadorInstalado(false);

}  // namespace

AtalhoGlobal::AtalhoGlobal(std::uint32_t tecla, std::uint32_t modificadores, std::string nome,
                           std::function<void()> aoApertar)
    : numero_((*proximoNumero)++),
      tecla_(tecla),
      modificadores_(modificadores),
      nome_(std::move(nome)),
      aoApertar_(std::move(aoApertar)) {
    primeiraResposta_ = instalarTratador();
    // Without the handler no press could arrive, so the object stays out of the map and no retry
    // is scheduled.
    if (primeiraResposta_ != noErr) return;
    (*vivos)[numero_] = this;
    tentarRegistrar(1);
}

AtalhoGlobal::~AtalhoGlobal() {
    if (referencia_) hotKeys().unregisterEventHotKey(*referencia_);
    if (auto achado = vivos->find(numero_); achado != vivos->end() && achado->second == this)
        vivos->erase(achado);
}

OSStatus AtalhoGlobal::instalarTratador() {
    if (*tratadorInstalado) return noErr;
    const OSStatus status =
        hotKeys().installHotKeyPressedHandler([](std::optional<EventHotKeyID> id) -> OSStatus {
            const EventHotKeyID lido = id.value_or(EventHotKeyID{});
            if (lido.signature != assinatura) return eventNotHandledErr;
            auto achado = vivos->find(lido.id);
            if (achado == vivos->end()) return eventNotHandledErr;
            // The callback is copied into the queued task, so a press already queued still runs it
            // after the object is gone.
            mainRunLoop().async([aoApertar = achado->second->aoApertar_] {
                if (aoApertar) aoApertar();
            });
            return noErr;
        });
    if (status != noErr) {
        diario().error("atalhos: não instalou o tratador (%{public}d)", status);
        return status;
    }
    *tratadorInstalado = true;
    return noErr;
}

void AtalhoGlobal::tentarRegistrar(int tentativa) {
    auto achado = vivos->find(numero_);
    // Unregistering and registering again within a second can leave two chains of retries; once
    // one succeeds, the other stops here.
    if (achado == vivos->end() || achado->second != this || referencia_) return;
    EventHotKeyRef referencia;
    const OSStatus status =
        hotKeys().registerEventHotKey(tecla_, modificadores_, EventHotKeyID{assinatura, numero_}, referencia);
    // Later retries leave this answer alone, even when one of them succeeds.
    if (tentativa == 1) primeiraResposta_ = status;
    if (status == noErr) {
        referencia_ = referencia;
        return;
    }
    // Attempts are numbered from 1 and spaced a second apart, so the tenth comes about nine
    // seconds after the first.
    if (tentativa >= tentativas) {
        diario().error("atalho %{public}s: não registrou (%{public}d)", nome_, status);
        return;
    }
    // Held through the registry, as a weak reference: a retry of an object gone does nothing.
    mainRunLoop().after(1, [numero = numero_, tentativa] {
        if (auto vivo = vivos->find(numero); vivo != vivos->end())
            vivo->second->tentarRegistrar(tentativa + 1);
    });
}

void AtalhoGlobal::registrarDeNovo() {
    if (referencia_) return;
    primeiraResposta_ = instalarTratador();
    if (primeiraResposta_ != noErr) return;
    (*vivos)[numero_] = this;
    tentarRegistrar(1);
}

void AtalhoGlobal::desregistrar() {
    if (referencia_) hotKeys().unregisterEventHotKey(*referencia_);
    // Cleared so that the destructor does not unregister the same reference again.
    referencia_.reset();
    vivos->erase(numero_);
}

}  // namespace tessela
