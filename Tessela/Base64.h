#pragma once

#include <optional>
#include <string_view>

#include "Plataforma/Valores/Data.h"

namespace tessela {

// The bytes of a base64 text (the standard alphabet, padded); absent when the text is not one.
std::optional<plataforma::Data> decodificarBase64(std::string_view texto);

}  // namespace tessela
