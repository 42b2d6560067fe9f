#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Log.h"
#include "Plataforma/Valores/Geometry.h"

namespace velarim {

// The app's logger: its bundle identifier as subsystem, category "barra".
plataforma::Logger diario();

// A text of the app's localisation tables, in the language the app runs in.
std::string texto(std::string_view chave);

// How the log prints numbers and frames: 101.0, 12.5, nil for an absent value, (x, y, w, h).
std::string textoDoNumero(double valor);
std::string textoOuNil(const std::optional<double>& valor);
std::string textoDoQuadro(const std::optional<plataforma::Rect>& quadro);

// How the log prints a list: its parts with `entre` between them, nothing for none.
std::string juntar(const std::vector<std::string>& partes, const char* entre = ", ");

}  // namespace velarim
