#pragma once

#include <string>
#include <string_view>

#include "Plataforma/Valores/KeyValueStore.h"

// Where the system keeps a status item's place, for the maker's apps.
namespace tessela::PosicaoNaBarra {

// The stored position that puts an item next to the clock.
inline constexpr double pertoDoRelogio = 1;

// "NSStatusItem Preferred Position <name>": the key under which the system keeps an item's place.
std::string chave(std::string_view autosaveName);

// Puts the item next to the clock once, at its first launch; later moves by the user are kept.
void preparar(std::string_view item, std::string_view marca, plataforma::KeyValueStore& defaults);

}  // namespace tessela::PosicaoNaBarra
