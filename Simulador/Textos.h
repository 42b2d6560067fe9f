#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quandri_sim {

// What the person types is checked here before it reaches the machine: numbers, names that become
// file names, and the pieces of input that messages quote back.

// A finite decimal number written out in full ("12", "0.5", "1e3"); nothing else may follow it.
std::optional<double> lerNumero(std::string_view texto);

bool utf8Valido(std::string_view texto);

// The input as a message quotes it: in quotes, control characters and broken UTF-8 shown as '?',
// cut after `limite` characters with an ellipsis, so a huge or hostile line stays one short line.
constexpr std::size_t limiteDaCitacao = 80;
std::string citar(std::string_view texto, std::size_t limite = limiteDaCitacao);

// Why a picture's name can't be part of a file name, or nothing when it can.
constexpr std::size_t limiteDoNomeDeFoto = 40;
std::optional<std::string> problemaDoNomeDeFoto(std::string_view nome);

}  // namespace quandri_sim

namespace quandri_sim {

// A name as the person may type it: letters in either case (ASCII and Latin-1 accented ones), and
// "..." for the ellipsis the app's titles use.
std::string comoSeDigita(std::string_view nome);

// The name of the list the typed one means: the same, else the same as a person types it; nothing
// when none is.
std::optional<std::string> nomeDigitado(std::string_view digitado, const std::vector<std::string>& nomes);

// The name of the list nearest to the typed one, when one is near enough to be a slip of the hand.
std::optional<std::string> nomeMaisProximo(std::string_view digitado, const std::vector<std::string>& nomes);

}  // namespace quandri_sim
