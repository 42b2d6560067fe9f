/*
 * Loads and saves the settings record through a key-value store and words the auto-collapse
 * choices for the menu. An absent delay and a stored 0 stand for each other, so a saved "never"
 * survives the next load.
 */
#include "VelarimCore/Preferencias.h"

#include <cstdint>

#include "Plataforma/Valores/Format.h"

namespace velarim {

namespace {

// Tests for presence first, so that a stored false stays false and just a missing key becomes
// true.
bool ligadoSenaoVerdadeiro(const plataforma::KeyValueStore& defaults, std::string_view chave) {
    return defaults.objectForKey(chave) ? defaults.boolForKey(chave) : true;
}

}  // namespace

Preferencias Preferencias::load(const plataforma::KeyValueStore& defaults) {
    Preferencias p;
    if (defaults.objectForKey(chaveRecolherDepois)) {
        const auto segundos = defaults.integerForKey(chaveRecolherDepois);
        // "Never" is stored as 0; anything below 1 is read the same way.
        p.recolherDepois = segundos < 1 ? std::nullopt : std::optional<long>(static_cast<long>(segundos));
    }
    // No presence test here: the default is false, which is what user defaults answer for a
    // missing key.
    p.jaExplicou = defaults.boolForKey(chaveJaExplicou);
    p.mostrarAoPassar = ligadoSenaoVerdadeiro(defaults, chaveMostrarAoPassar);
    p.mostrarAoRolar = ligadoSenaoVerdadeiro(defaults, chaveMostrarAoRolar);
    p.segundaBarra = ligadoSenaoVerdadeiro(defaults, chaveSegundaBarra);
    return p;
}

void Preferencias::save(plataforma::KeyValueStore& defaults) const {
    defaults.setInteger(chaveRecolherDepois, recolherDepois.value_or(0));
    defaults.setBool(chaveJaExplicou, jaExplicou);
    defaults.setBool(chaveMostrarAoPassar, mostrarAoPassar);
    defaults.setBool(chaveMostrarAoRolar, mostrarAoRolar);
    defaults.setBool(chaveSegundaBarra, segundaBarra);
}

std::string Preferencias::nome(std::optional<long> valor, const plataforma::StringTable& pacote) {
    if (!valor) return pacote.localizedString("Nunca");
    // Whole minutes are worded as minutes, the rest as seconds: 60 gives 1 min, 30 gives 30 s, and
    // 90 would stay 90 s.
    if (*valor % 60 == 0)
        return plataforma::format(pacote.localizedString("Depois de %lld min"),
                                  static_cast<std::int64_t>(*valor / 60));
    return plataforma::format(pacote.localizedString("Depois de %lld s"), static_cast<std::int64_t>(*valor));
}

}  // namespace velarim
