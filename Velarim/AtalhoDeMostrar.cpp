/*
 * Keeps one global hot key in step with two integers in the user defaults. Launch reads and checks
 * the pair, then registers it; a change registers the new combination first and only on success
 * replaces the object in atalho_, the value in atual_ and the stored pair. Suspending and resuming
 * act on that same object and leave atual_ and the defaults alone. iniciar has to run before
 * trocar, since a registration is handed aoApertar_ as it stands at that moment.
 */
#include "Velarim/AtalhoDeMostrar.h"

#include <limits>

#include "Plataforma/Platform.h"
#include "Plataforma/Valores/KeyCodes.h"
#include "Velarim/Diario.h"

namespace velarim {

using namespace plataforma;

namespace {

// The system names the hot key by this in the kit's log lines.
constexpr auto nomeDoAtalho = "mostrar e esconder";

// An absent key gives nullopt rather than 0, because 0 is itself a valid key code.
std::optional<std::int64_t> inteiroGuardado(std::string_view chave) {
    auto valor = standardUserDefaults().objectForKey(chave);
    if (!valor) return std::nullopt;
    return valor->integer();
}

}  // namespace

bool AtalhoDeMostrar::aceitavel(Combinacao c) {
    constexpr auto principais = CarbonModifiers::command | CarbonModifiers::option | CarbonModifiers::control;
    return (c.modificadores & principais) != 0 && (c.modificadores & ~CarbonModifiers::all) == 0 &&
           keyGlyph(c.tecla).has_value();
}

std::optional<AtalhoDeMostrar::Combinacao> AtalhoDeMostrar::guardada() {
    const auto tecla = inteiroGuardado(chaveTecla);
    const auto modificadores = inteiroGuardado(chaveModificadores);
    if (!tecla || !modificadores) return std::nullopt;
    // Checked before the casts narrow the values: a stored 65536 would otherwise wrap to key code
    // 0 and pass for another key.
    if (*tecla < 0 || *tecla > std::numeric_limits<std::uint16_t>::max() || *modificadores < 0 ||
        *modificadores > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    const Combinacao c{static_cast<std::uint16_t>(*tecla), static_cast<std::uint32_t>(*modificadores)};
    if (!aceitavel(c)) return std::nullopt;
    return c;
}

std::string AtalhoDeMostrar::glifos(Combinacao c) { return combinationGlyphs(c.tecla, c.modificadores); }

std::unique_ptr<tessela::AtalhoGlobal> AtalhoDeMostrar::registrar(Combinacao c) const {
    return std::make_unique<tessela::AtalhoGlobal>(c.tecla, c.modificadores, nomeDoAtalho, aoApertar_);
}

void AtalhoDeMostrar::iniciar(std::function<void()> aoApertar) {
    aoApertar_ = std::move(aoApertar);
    atual_ = guardada();
    if (!atual_) return;
    atalho_ = registrar(*atual_);
    // A refused object is kept here, unlike in trocar, so that its retries can go on.
    if (atalho_->primeiraResposta() != noErr)
        diario().error("atalho %{public}s: o Mac recusou ao abrir (%{public}d), tentando de novo",
                       glifos(*atual_), atalho_->primeiraResposta());
}

// atual_ and the defaults stay, so the next launch registers the same combination.
void AtalhoDeMostrar::encerrar() { atalho_.reset(); }

std::optional<std::string> AtalhoDeMostrar::trocar(Combinacao c) {
    if (!aceitavel(c)) return texto("Use ⌘, ⌥ ou ⌃ com uma tecla.");
    // The same combination while unregistered, as after suspender, goes on and is registered anew.
    if (atual_ == c && registrado()) return std::nullopt;
    auto novo = registrar(c);
    if (const auto resposta = novo->primeiraResposta(); resposta != noErr) {
        // Let go at once: its retries would take the combination later, behind the person's back.
        novo.reset();
        diario().log("atalho %{public}s recusado (%{public}d)", glifos(c), resposta);
        return texto("Essa combinação já é usada por outro app ou pelo Mac. Escolha outra.");
    }
    // The earlier registration is destroyed only here, so the returns above leave it as it was.
    atalho_ = std::move(novo);
    atual_ = c;
    auto& defaults = standardUserDefaults();
    defaults.setInteger(chaveTecla, c.tecla);
    defaults.setInteger(chaveModificadores, c.modificadores);
    diario().log("atalho %{public}s guardado", glifos(c));
    return std::nullopt;
}

void AtalhoDeMostrar::apagar() {
    atalho_.reset();
    atual_.reset();
    auto& defaults = standardUserDefaults();
    defaults.removeObjectForKey(chaveTecla);
    defaults.removeObjectForKey(chaveModificadores);
    diario().log("atalho apagado");
}

void AtalhoDeMostrar::suspender() {
    if (atalho_) atalho_->desregistrar();
}

void AtalhoDeMostrar::retomar() {
    // After a successful trocar the new object is already registered, and nothing is done.
    if (atalho_ && !atalho_->registrado()) atalho_->registrarDeNovo();
}

}  // namespace velarim
