#pragma once

#include <cstdint>
#include <optional>

// A system icon's show-in-the-menu-bar setting, an integer of flags: 2 shown in the menu bar, 8 not
// shown; the other flags belong to Control Center and are kept as found.
namespace velarim::Barra {

inline constexpr std::int64_t naBarraDeMenus = 2;
inline constexpr std::int64_t foraDaBarraDeMenus = 8;

// Stored as an icon's earlier value: its key was missing before the app changed it.
inline constexpr std::int64_t semAjuste = -1;

bool estaNaBarra(std::int64_t valor);

// The same flags with the icon taken out of the menu bar: 2 becomes 8, 18 becomes 24.
std::int64_t valorEscondido(std::int64_t valor);

// What hiding an icon writes, and the value to remember for giving it back.
struct Ajuste {
    std::int64_t novo;
    std::int64_t original;
    friend bool operator==(const Ajuste&, const Ajuste&) = default;
};

// A missing setting is hidden by writing 8 and remembered as missing; one shown in the menu bar by
// its hidden flags. An icon the person switched off is left alone, and so is the one value that
// could not be remembered apart from a missing key.
std::optional<Ajuste> planoParaEsconder(std::optional<std::int64_t> atual);

// The value that gives an icon back: none, the key removed, when it was missing before.
std::optional<std::int64_t> valorParaDevolver(std::int64_t anterior);

}  // namespace velarim::Barra
