#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Plataforma/Valores/KeyValueStore.h"
#include "Plataforma/Valores/StringTable.h"

namespace velarim {

// The app's settings, kept in its standard user defaults. Every key may be missing: a missing key
// gives the field's default, so a first launch needs nothing stored.
struct Preferencias {
    static constexpr std::string_view chaveRecolherDepois = "recolherDepois";
    static constexpr std::string_view chaveJaExplicou = "jaExplicou";
    static constexpr std::string_view chaveMostrarAoPassar = "mostrarAoPassar";
    static constexpr std::string_view chaveMostrarAoRolar = "mostrarAoRolar";
    static constexpr std::string_view chaveSegundaBarra = "segundaBarra";

    // Seconds before the bar collapses again after an expand; absent means never (stored as 0).
    std::optional<long> recolherDepois = 10;
    // The welcome window has been shown once.
    bool jaExplicou = false;
    // Resting the mouse on the arrow shows the hidden icons.
    bool mostrarAoPassar = true;
    // Scrolling over the arrow shows the hidden icons in the bar itself.
    bool mostrarAoRolar = true;
    // The hidden icons are shown in the second bar.
    bool segundaBarra = true;

    static Preferencias load(const plataforma::KeyValueStore& defaults);
    // Writes every key, so a caller that changed one field saves the whole record.
    void save(plataforma::KeyValueStore& defaults) const;

    // The auto-collapse choices the status menu offers, never first.
    static constexpr std::array<std::optional<long>, 5> tempos() { return {std::nullopt, 5, 10, 30, 60}; }
    // The menu's text for a choice, localised.
    static std::string nome(std::optional<long> valor, const plataforma::StringTable& pacote);

    friend bool operator==(const Preferencias&, const Preferencias&) = default;
};

}  // namespace velarim
